#include "FuzzFile.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace fuzz {
namespace {

struct TempFolder {
    TempFolder() {
        char pattern[] = "/tmp/tolvex-fuzz-XXXXXX";
        if (mkdtemp(pattern) == nullptr) std::abort();
        path = pattern;
    }
    ~TempFolder() {
        std::remove(InputPath().c_str());
        std::remove(OutputPath().c_str());
        rmdir(path.c_str());
    }
    std::string InputPath() const { return path + "/input"; }
    std::string OutputPath() const { return path + "/output"; }
    std::string path;
};

TempFolder& Folder() {
    static TempFolder folder;
    return folder;
}

}  // namespace

const std::string& WriteInputFile(const std::uint8_t* data, std::size_t size) {
    static const std::string path = Folder().InputPath();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

const std::string& OutputFilePath() {
    static const std::string path = Folder().OutputPath();
    return path;
}

}  // namespace fuzz
