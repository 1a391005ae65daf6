// What the end-to-end DPI test reads of a program:
//   dpi_check.exe manifest EXE     the program's application manifest (resource type 24, id 1)
//   dpi_check.exe window TITLE     "awareness A dpi D" of the visible top-level window TITLE:
//                                  A 0 unaware, 1 system, 2 per monitor; D its DPI
// The DPI functions are looked up at run time: a system without them answers "none".
#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

int PrintManifest(const char* program) {
    HMODULE module = LoadLibraryExA(program, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!module) {
        std::fprintf(stderr, "cannot load %s\n", program);
        return 1;
    }
    HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));
    if (!found) {
        std::printf("none\n");
        FreeLibrary(module);
        return 0;
    }
    const char* text = static_cast<const char*>(LockResource(LoadResource(module, found)));
    std::fwrite(text, 1, SizeofResource(module, found), stdout);
    FreeLibrary(module);
    return 0;
}

using GetContext = HANDLE(WINAPI*)(HWND);
using GetAwareness = int(WINAPI*)(HANDLE);
using GetDpi = UINT(WINAPI*)(HWND);

int PrintWindowDpi(const char* title) {
    HWND window = FindWindowA(nullptr, title);
    if (!window) {
        std::fprintf(stderr, "no window titled %s\n", title);
        return 1;
    }
    HMODULE user32 = GetModuleHandleA("user32.dll");
    auto context = reinterpret_cast<GetContext>(
        reinterpret_cast<void*>(GetProcAddress(user32, "GetWindowDpiAwarenessContext")));
    auto awareness = reinterpret_cast<GetAwareness>(
        reinterpret_cast<void*>(GetProcAddress(user32, "GetAwarenessFromDpiAwarenessContext")));
    auto dpi = reinterpret_cast<GetDpi>(
        reinterpret_cast<void*>(GetProcAddress(user32, "GetDpiForWindow")));
    if (!context || !awareness || !dpi) {
        std::printf("none\n");
        return 0;
    }
    std::printf("awareness %d dpi %u\n", awareness(context(window)), dpi(window));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "manifest") == 0) return PrintManifest(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "window") == 0) return PrintWindowDpi(argv[2]);
    std::fprintf(stderr, "usage: dpi_check manifest EXE | window TITLE\n");
    return 2;
}
