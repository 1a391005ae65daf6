// A fresh folder for a test's files (native paths), removed with everything in it at the end.
#pragma once

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>

namespace test_support {

class TempFolder {
  public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tolvex-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        dir_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }
    // A named pipe with no writer: a reader that opens it the ordinary way waits forever.
    std::string Fifo(const std::string& name) const {
        if (mkfifo(Path(name).c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed");
        return Path(name);
    }
    // A file of size bytes that takes no room on the disk (it reads as zeros).
    std::string Sparse(const std::string& name, std::uintmax_t size) const {
        std::ofstream(Path(name), std::ios::binary).flush();
        std::filesystem::resize_file(Path(name), size);
        return Path(name);
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The names in the folder (or in a folder inside it), sorted, each followed by "|": a
    // leftover temporary shows here.
    std::string Names(const std::string& folder = "") const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir_ / folder)) {
            names.insert(entry.path().filename().string());
        }
        std::string joined;
        for (const std::string& name : names) joined += name + "|";
        return joined;
    }

  private:
    std::filesystem::path dir_;
};

}  // namespace test_support
