#include "WindowSettle.h"

#include <windows.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "Timing.h"
#include "WindowsLookup.h"

namespace tdriver {

namespace {

constexpr int kDefaultQuietMs = 300;
constexpr int kDefaultTimeoutMs = 5000;

// Device contexts released on every way out: the screen's is released, a memory one deleted.
struct ReleaseScreenDc {
    void operator()(HDC dc) const { ReleaseDC(nullptr, dc); }
};
struct DeleteMemoryDc {
    void operator()(HDC dc) const { DeleteDC(dc); }
};
using ScreenDc = std::unique_ptr<std::remove_pointer_t<HDC>, ReleaseScreenDc>;
using MemoryDc = std::unique_ptr<std::remove_pointer_t<HDC>, DeleteMemoryDc>;

// A 32-bit top-down bitmap whose pixels the driver reads directly, selected into a DC for its
// lifetime.
class PixelBuffer {
  public:
    PixelBuffer(HDC dc, int width, int height) : dc_(dc) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        bitmap_ = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
        if (!bitmap_) throw std::runtime_error("CreateDIBSection failed");
        previous_ = SelectObject(dc, bitmap_);
        size_ = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    }
    ~PixelBuffer() {
        SelectObject(dc_, previous_);
        DeleteObject(bitmap_);
    }
    PixelBuffer(const PixelBuffer&) = delete;
    PixelBuffer& operator=(const PixelBuffer&) = delete;
    const unsigned char* Bits() const { return static_cast<const unsigned char*>(bits_); }
    size_t Size() const { return size_; }

  private:
    HDC dc_;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    void* bits_ = nullptr;
    size_t size_ = 0;
};

// FNV-1a: enough to tell one painted state from the next.
uint64_t Fingerprint(const unsigned char* bytes, size_t size) {
    uint64_t hash = 14695981039346656037ull;
    for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

// The pixels the screen shows inside the rectangle (the window and whatever covers it).
uint64_t ScreenFingerprint(const RECT& rect) {
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0) return 0;
    const ScreenDc screen(GetDC(nullptr));
    if (!screen) throw std::runtime_error("GetDC of the screen failed");
    const MemoryDc memory(CreateCompatibleDC(screen.get()));
    if (!memory) throw std::runtime_error("CreateCompatibleDC failed");
    PixelBuffer pixels(memory.get(), width, height);
    if (!BitBlt(memory.get(), 0, 0, width, height, screen.get(), rect.left, rect.top, SRCCOPY)) {
        throw std::runtime_error("BitBlt from the screen failed");
    }
    GdiFlush();
    return Fingerprint(pixels.Bits(), pixels.Size());
}

bool RepaintPending(HWND hwnd) {
    return GetUpdateRect(hwnd, nullptr, FALSE) != 0;
}

void AddRect(std::vector<LONG>& shape, const RECT& rect) {
    shape.insert(shape.end(), {rect.left, rect.top, rect.right, rect.bottom});
}

// What the driver compares between two looks at the window: its rectangle, each control's
// rectangle and visibility (so also their count), and its pixels on the screen.
struct WindowLook {
    std::vector<LONG> shape;
    uint64_t pixels = 0;
    bool repaintPending = false;

    // Pending repaints are not compared: a look with one never counts as settled.
    bool SameShapeAndPixels(const WindowLook& other) const {
        return shape == other.shape && pixels == other.pixels;
    }
};

WindowLook LookAt(HWND hwnd) {
    WindowLook look;
    RECT rect{};
    if (!GetWindowRect(hwnd, &rect)) throw std::runtime_error("the window is gone");
    AddRect(look.shape, rect);
    look.repaintPending = RepaintPending(hwnd);
    for (const ControlInfo& control : ListControls(hwnd, ControlTexts::Skip)) {
        RECT controlRect{};
        GetWindowRect(control.hwnd, &controlRect);
        AddRect(look.shape, controlRect);
        look.shape.push_back(IsWindowVisible(control.hwnd) ? 1 : 0);
        look.repaintPending = look.repaintPending || RepaintPending(control.hwnd);
    }
    look.pixels = ScreenFingerprint(rect);
    return look;
}

}  // namespace

void RunSettle(const Args& args) {
    args.ExpectPositionals(1, 1);
    const int quietMs = args.IntOption("ms", kDefaultQuietMs);
    const int timeout = args.IntOption("timeout", kDefaultTimeoutMs);
    const WindowQuery query{args.Positional(0, "TITLE"), args.Option("class", ""),
                            args.Flag("any")};
    HWND hwnd = WaitForTopWindow(query, timeout);
    WindowLook last = LookAt(hwnd);
    ULONGLONG stableSince = GetTickCount64();
    const bool settled = PollUntil(timeout, [&] {
        WindowLook now = LookAt(hwnd);
        if (!now.SameShapeAndPixels(last) || now.repaintPending) {
            last = now;
            stableSince = GetTickCount64();
            return false;
        }
        return GetTickCount64() - stableSince >= static_cast<ULONGLONG>(quietMs);
    });
    if (!settled) {
        throw std::runtime_error(DescribeQuery(query) + " was still changing after " +
                                 std::to_string(timeout) + " ms");
    }
}

}  // namespace tdriver
