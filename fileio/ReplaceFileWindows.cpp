// The steps of a file replacement on Windows: the ANSI entry points, so Shift-JIS names work.
#ifdef _WIN32

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <cerrno>
#include <vector>

#include "ReplaceFile.h"
#include "ReplaceFileOs.h"

namespace fileio {

bool IsReadOnly(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
           (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

namespace os {

namespace {

// The callers report errno values, as the C library's file functions give them.
int ErrnoOf(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return ENOENT;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return EACCES;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return ENOSPC;
        case ERROR_INVALID_NAME:
        case ERROR_BAD_PATHNAME:
            return EINVAL;
        case ERROR_FILENAME_EXCED_RANGE:
            return ENAMETOOLONG;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return EEXIST;
        default:
            return EIO;
    }
}

class FileHandle {
  public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle() {
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    HANDLE get() const { return handle_; }

  private:
    HANDLE handle_;
};

// The final path the system reports in its long form ("\\?\C:\..." or "\\?\UNC\server\...")
// turned back into the ordinary one.
std::string OrdinaryPath(const std::string& path) {
    if (path.rfind("\\\\?\\UNC\\", 0) == 0) return "\\\\" + path.substr(8);
    if (path.rfind("\\\\?\\", 0) == 0) return path.substr(4);
    return path;
}

int Move(const std::string& from, const std::string& to) {
    if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return 0;
    return ErrnoOf(GetLastError());
}

// The names the system gives its devices in every folder (NUL, CON, COM1...), with any extension,
// and the device namespace "\\.\": the attributes do not always tell them (Wine shows NUL as
// a file).
bool NamesDevice(const std::string& path) {
    if (path.rfind("\\\\.\\", 0) == 0 || path.rfind("//./", 0) == 0) return true;
    std::string name = path.substr(FolderOf(path).size());
    name = name.substr(0, name.find('.'));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    for (char& ch : name) {
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    }
    static const char* const kDevices[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    for (const char* device : kDevices) {
        if (name == device) return true;
    }
    return name.size() == 4 && (name.compare(0, 3, "COM") == 0 || name.compare(0, 3, "LPT") == 0) &&
           name[3] >= '1' && name[3] <= '9';
}

}  // namespace

Kind KindOf(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return NamesDevice(path) ? Kind::Other : Kind::None;
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return Kind::Directory;
    const bool device = (attributes & FILE_ATTRIBUTE_DEVICE) != 0 || NamesDevice(path);
    return device ? Kind::Other : Kind::File;
}

// Every existing file is asked for its final path: Wine shows the links of the Unix file system
// under it without the link attribute, and ReplaceFileA under Wine fails on a bare name. Where
// the system cannot tell, the path stays as written.
std::string FollowLinks(const std::string& path, int&) {
    const FileHandle file(CreateFileA(path.c_str(), 0,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE) return path;
    std::vector<char> buffer(MAX_PATH);
    for (;;) {
        const DWORD size =
            GetFinalPathNameByHandleA(file.get(), buffer.data(), static_cast<DWORD>(buffer.size()),
                                      FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (size == 0) return path;
        if (size < buffer.size()) return OrdinaryPath(std::string(buffer.data(), size));
        buffer.resize(size + 1);
    }
}

// A backslash may be the second byte of a double-byte character, so the path is walked by
// characters of the ANSI code page.
std::string FolderOf(const std::string& path) {
    std::size_t end = 0;
    for (std::size_t at = 0; at < path.size();) {
        const char ch = path[at];
        const bool lead = IsDBCSLeadByte(static_cast<BYTE>(ch)) && at + 1 < path.size();
        at += lead ? 2 : 1;
        if (!lead && (ch == '\\' || ch == '/' || ch == ':')) end = at;
    }
    return path.substr(0, end);
}

// A replacement takes the replaced file's security in PutInPlace, so every new file starts alike.
// Others may delete it while it is open (FILE_SHARE_DELETE): an interrupt removes it that way.
std::FILE* CreateExclusive(const std::string& path, bool) {
    const HANDLE handle =
        CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                    CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        errno = ErrnoOf(GetLastError());
        return nullptr;
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(handle);
        DeleteFileA(path.c_str());
        errno = EIO;
        return nullptr;
    }
    std::FILE* file = _fdopen(fd, "wb");
    if (file == nullptr) {
        const int error = errno;
        _close(fd);
        _unlink(path.c_str());
        errno = error;
    }
    return file;
}

int FlushToDisk(std::FILE* file) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
    return FlushFileBuffers(handle) ? 0 : ErrnoOf(GetLastError());
}

// The move is made with write-through, and Windows offers no flush of a folder.
void FlushFolder(const std::string&) {}

// ReplaceFileA keeps the replaced file's attributes, security and owner; a copy takes its
// source's read-only attribute, as CopyFileA gives it.
int PutInPlace(const std::string& temporary, const std::string& target,
               const std::string& modeFrom) {
    if (!modeFrom.empty()) {
        if (IsReadOnly(modeFrom)) {
            SetFileAttributesA(temporary.c_str(),
                               GetFileAttributesA(temporary.c_str()) | FILE_ATTRIBUTE_READONLY);
        }
        return Move(temporary, target);
    }
    if (KindOf(target) == Kind::None) return Move(temporary, target);
    if (ReplaceFileA(target.c_str(), temporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                     nullptr, nullptr)) {
        return 0;
    }
    return ErrnoOf(GetLastError());
}

}  // namespace os
}  // namespace fileio

#endif  // _WIN32
