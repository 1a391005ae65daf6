#include "ReplaceFile.h"

#include <cerrno>
#include <cstdint>
#include <mutex>
#include <random>
#include <set>

#include "ReplaceFileOs.h"

namespace fileio {

// Asked of the system, never by opening: a pipe with no writer would block the open.
bool Exists(const std::string& path) {
    return os::KindOf(path) != os::Kind::None;
}

bool ExistsAsFile(const std::string& path) {
    const os::Kind kind = os::KindOf(path);
    return kind == os::Kind::File || kind == os::Kind::Other;
}

bool IsRegularFile(const std::string& path) {
    return os::KindOf(path) == os::Kind::File;
}

namespace {

// The new files of the replacements under way, for RemoveUnfinishedFiles. Never destroyed: an
// interrupt may need it while the process ends.
std::mutex unfinishedLock;
std::set<std::string>& Unfinished() {
    static auto* names = new std::set<std::string>;
    return *names;
}

void NoteUnfinished(const std::string& name) {
    const std::lock_guard<std::mutex> lock(unfinishedLock);
    Unfinished().insert(name);
}

void ForgetUnfinished(const std::string& name) {
    const std::lock_guard<std::mutex> lock(unfinishedLock);
    Unfinished().erase(name);
}

// Names taken by other files (left over or made by someone else) are skipped; this many in a row
// means something else is wrong.
constexpr int kNameTries = 100;

// Short, because the target's own name may already be as long as the system allows; 50 random
// bits, so that nobody can place a file or link under it beforehand.
std::string RandomName() {
    static constexpr char kSymbols[] = "abcdefghijklmnopqrstuvwxyz012345";
    std::random_device source;
    std::string name = "~";
    for (int half = 0; half < 2; ++half) {
        std::uint32_t bits = source();
        for (int symbol = 0; symbol < 5; ++symbol, bits >>= 5) name += kSymbols[bits & 31];
    }
    return name + ".tmp";
}

}  // namespace

void RemoveUnfinishedFiles() {
    const std::lock_guard<std::mutex> lock(unfinishedLock);
    for (const std::string& name : Unfinished()) std::remove(name.c_str());
    Unfinished().clear();
}

FileReplacement::FileReplacement(const std::string& target) {
    target_ = os::FollowLinks(target, error_);
    if (error_ != 0) return;
    switch (os::KindOf(target_)) {
        case os::Kind::Directory:
            error_ = EISDIR;
            return;
        case os::Kind::Other:
            error_ = EACCES;
            return;
        case os::Kind::File:
            if (IsReadOnly(target_)) {
                error_ = EACCES;
                return;
            }
            Create(true);
            return;
        case os::Kind::None:
            Create(false);
            return;
    }
}

FileReplacement::~FileReplacement() {
    Discard();
}

void FileReplacement::Create(bool replacing) {
    const std::string folder = os::FolderOf(target_);
    for (int attempt = 0; attempt < kNameTries; ++attempt) {
        const std::string name = folder + RandomName();
        errno = 0;
        file_ = os::CreateExclusive(name, replacing);
        if (file_ != nullptr) {
            temporary_ = name;
            NoteUnfinished(name);
            return;
        }
        if (errno != EEXIST) break;
    }
    error_ = errno != 0 ? errno : EIO;
}

int FileReplacement::Commit() {
    if (file_ == nullptr) return error_ != 0 ? error_ : EINVAL;
    errno = 0;
    const bool written = std::ferror(file_) == 0 && std::fflush(file_) == 0;
    int error = written ? os::FlushToDisk(file_) : errno != 0 ? errno : EIO;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (error == 0 && !closed) error = errno != 0 ? errno : EIO;
    // The new file's bytes are on the disk before its name takes the target's place, and the
    // folder's entry after it: a power cut leaves the old file or the new one, whole.
    if (error == 0) error = os::PutInPlace(temporary_, target_, modeFrom_);
    if (error != 0) {
        Discard();
        return error;
    }
    ForgetUnfinished(temporary_);
    temporary_.clear();
    os::FlushFolder(os::FolderOf(target_));
    return 0;
}

void FileReplacement::Discard() {
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
    if (!temporary_.empty()) {
        std::remove(temporary_.c_str());
        ForgetUnfinished(temporary_);
    }
    temporary_.clear();
}

}  // namespace fileio
