#include "ReadFile.h"

#include <cerrno>

#include "ReadFileOs.h"

namespace fileio {

ReadResult ReadRegularFile(const std::string& path, std::string& bytes) {
    bytes.clear();
    os::ReadingFile file(path);
    if (const int error = file.Error()) {
        return {error == ENOENT ? ReadOutcome::kMissing : ReadOutcome::kFailed, error};
    }
    std::uint64_t size = 0;
    int error = 0;
    if (!file.IsRegular(size, error)) {
        return error != 0 ? ReadResult{ReadOutcome::kFailed, error}
                          : ReadResult{ReadOutcome::kNotRegular, 0};
    }
    if (size > kMaxFileBytes) return {ReadOutcome::kTooLarge, 0};
    bytes.reserve(static_cast<std::size_t>(size));
    char buffer[65536];
    for (;;) {
        errno = 0;
        const long long got = file.Read(buffer, sizeof buffer);
        if (got == 0) return {ReadOutcome::kRead, 0};
        if (got < 0) {
            if (errno == EINTR) continue;
            return {ReadOutcome::kFailed, errno != 0 ? errno : EIO};
        }
        // The file may grow while it is read.
        if (bytes.size() + static_cast<std::size_t>(got) > kMaxFileBytes) {
            bytes.clear();
            return {ReadOutcome::kTooLarge, 0};
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

}  // namespace fileio
