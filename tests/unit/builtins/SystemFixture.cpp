#include "SystemFixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "JString.h"

namespace system_test {

std::string Literal(const std::string& text) {
    std::string out = "\"";
    for (const char* pos = text.c_str(); *pos != '\0';) {
        const char ch = *pos;
        if (jstr::JNextChar(pos) == 2) {
            out.append(pos - 2, 2);
        } else if (ch == '\\' || ch == '"') {
            out += '\\';
            out += ch;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

// The printer writes every atom followed by a blank, and a list of n atoms as "(" + the atoms
// + ")" + n blanks.
std::string PrintedDetail(const std::string& detail) {
    if (detail.empty() || detail.front() != '(') return detail + " ";
    std::istringstream atoms(detail.substr(1, detail.size() - 2));
    std::string printed = "(";
    std::size_t count = 0;
    for (std::string atom; atoms >> atom; ++count) printed += atom + " ";
    return printed + ")" + std::string(count, ' ');
}

std::string LineOneError(const std::string& routine, const std::string& message,
                         const std::string& detail) {
    return "line  1：( " + routine + " ) " + message + "：" + detail;
}

std::string ArgumentError(const std::string& routine, const std::string& message,
                          const std::string& detail) {
    return LineOneError(routine, message, PrintedDetail(detail));
}

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tolvex-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    native_ = pattern + "/";
    path_ = lisp::paths::WindowsPathText(native_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(native_, ignored);
}

void TempFolder::WriteFile(const std::string& name, const std::string& bytes) const {
    std::ofstream out(lisp::NativePath(*this / name), std::ios::binary);
    out << bytes;
}

void TempFolder::MakeFolder(const std::string& name) const {
    mkdir(lisp::NativePath(*this / name).c_str(), 0777);
}

std::string TempFolder::Contents(const std::string& name) const {
    const std::string native = lisp::NativePath(*this / name);
    struct stat info {};
    if (stat(native.c_str(), &info) != 0) return "<none>";
    if (S_ISDIR(info.st_mode)) return "<dir>";
    std::ifstream in(native, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

CurrentDirectoryScope::CurrentDirectoryScope(const std::string& native) {
    char buffer[4096];
    if (getcwd(buffer, sizeof buffer) != nullptr) previous_ = buffer;
    if (chdir(native.c_str()) != 0) throw std::runtime_error("chdir failed: " + native);
}

CurrentDirectoryScope::~CurrentDirectoryScope() {
    if (!previous_.empty()) (void)!chdir(previous_.c_str());
}

}  // namespace system_test
