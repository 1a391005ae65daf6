#include "ScratchFolder.h"

#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {
namespace {

int RemoveEntry(const char* path, const struct stat*, int, struct FTW*) {
    return std::remove(path);
}

// Everything below the folder, depth first; the folder itself too at exit.
void RemoveTree(const std::string& path) {
    nftw(path.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

struct Folder {
    Folder() {
        const char* const tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp != nullptr ? tmp : "/tmp") + "/tolvex-fuzz-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr || chdir(pattern.c_str()) != 0) std::abort();
        path = pattern;
    }
    ~Folder() {
        if (chdir("/") == 0) RemoveTree(path);
    }
    std::string path;
};

}  // namespace

void EnterEmptyScratchFolder() {
    static Folder folder;
    RemoveTree(folder.path);
    if (mkdir(folder.path.c_str(), 0700) != 0 || chdir(folder.path.c_str()) != 0) std::abort();
}

}  // namespace fuzz
