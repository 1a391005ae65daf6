#include "Font.h"

#include <stdexcept>
#include <utility>

#include "DpiScale.h"

namespace gui {

Font::Font(const LOGFONTA& request) : name_(request.lfFaceName), height_(request.lfHeight) {
    handle_ = CreateFontIndirectA(&request);
    if (!handle_) throw std::runtime_error("CreateFontIndirect failed for " + name_);
}

Font Font::Scaled(HFONT font, int toDpi, int fromDpi) {
    LOGFONTA request = {};
    GetObjectA(font, sizeof request, &request);
    request.lfHeight = DpiScaled(request.lfHeight, toDpi, fromDpi);
    request.lfWidth = DpiScaled(request.lfWidth, toDpi, fromDpi);
    return Font(request);
}

Font::Font(const std::string& name, int height) : name_(name), height_(height) {
    LOGFONTA request = {};
    request.lfHeight = height;
    request.lfWeight = FW_NORMAL;
    request.lfCharSet = SHIFTJIS_CHARSET;
    request.lfOutPrecision = OUT_DEFAULT_PRECIS;
    request.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    request.lfQuality = DEFAULT_QUALITY;
    request.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    lstrcpynA(request.lfFaceName, name.c_str(), LF_FACESIZE);
    handle_ = CreateFontIndirectA(&request);
    if (!handle_) throw std::runtime_error("CreateFontIndirect failed for " + name);
}

Font Font::FromHeight(const std::string& name, int height) {
    return Font(name, height);
}

Font Font::FromPoints(const std::string& name, int points) {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return Font(name, -MulDiv(points, dpi, 72));
}

Font::Font(Font&& other) noexcept
    : name_(std::move(other.name_)),
      height_(other.height_),
      handle_(std::exchange(other.handle_, nullptr)) {}

Font& Font::operator=(Font&& other) noexcept {
    if (this != &other) {
        if (handle_) DeleteObject(handle_);
        name_ = std::move(other.name_);
        height_ = other.height_;
        handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
}

Font::~Font() {
    if (handle_) DeleteObject(handle_);
}

}  // namespace gui
