#include "Terminal.h"

#ifdef _WIN32
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#else
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#endif

namespace host {

namespace {

#ifdef _WIN32
// A console, not merely a character device (NUL is one too).
bool IsTerminal(int fd) {
    DWORD mode = 0;
    return GetConsoleMode(reinterpret_cast<HANDLE>(_get_osfhandle(fd)), &mode) != 0;
}
#else
bool IsTerminal(int fd) {
    return isatty(fd) != 0;
}
#endif

}  // namespace

bool StandardErrorIsTerminal() {
#ifdef _WIN32
    return IsTerminal(_fileno(stderr));
#else
    return IsTerminal(fileno(stderr));
#endif
}

bool PathIsTerminal(const std::string& path) {
#ifdef _WIN32
    const int fd = _open(path.c_str(), _O_WRONLY | _O_NOINHERIT);
    if (fd < 0) return false;
    const bool terminal = IsTerminal(fd);
    _close(fd);
#else
    const int fd = open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    const bool terminal = IsTerminal(fd);
    close(fd);
#endif
    return terminal;
}

}  // namespace host
