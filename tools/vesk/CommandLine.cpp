#include "CommandLine.h"

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h>
#endif

#include <string>
#include <vector>

namespace vesk {

#ifdef _WIN32

namespace {

constexpr UINT kShiftJis = 932;

// The argument vector CommandLineToArgvW allocates, freed with it.
class WideArguments {
  public:
    WideArguments() : args_(CommandLineToArgvW(GetCommandLineW(), &count_)) {}
    ~WideArguments() { LocalFree(args_); }
    WideArguments(const WideArguments&) = delete;
    WideArguments& operator=(const WideArguments&) = delete;

    int Count() const { return args_ == nullptr ? 0 : count_; }
    const wchar_t* operator[](int index) const { return args_[index]; }

  private:
    int count_ = 0;
    LPWSTR* args_;
};

std::string InCodePage(const wchar_t* text, UINT codePage) {
    const int size = WideCharToMultiByte(codePage, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) return std::string();
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(codePage, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    bytes.pop_back();  // the terminating zero
    return bytes;
}

// The arguments after the program name, in one code page.
std::vector<std::string> Arguments(UINT codePage) {
    const WideArguments wide;
    std::vector<std::string> args;
    for (int index = 1; index < wide.Count(); ++index) {
        args.push_back(InCodePage(wide[index], codePage));
    }
    return args;
}

}  // namespace

// The narrow argv is in the ANSI code page, which cannot carry the UTF-8 that --utf8 promises;
// the wide command line carries every character. Texts (-e, --reply, --window) are taken in
// UTF-8 under --utf8 and in Shift-JIS otherwise, file names in the ANSI code page that the C
// library's file functions take.
VeskOptions OptionsFromCommandLine(int, char**) {
    const VeskOptions names = ParseOptions(Arguments(CP_ACP));
    VeskOptions options = ParseOptions(Arguments(names.utf8 ? CP_UTF8 : kShiftJis));
    options.file = names.file;
    options.iniPath = names.iniPath;
    options.traceFile = names.traceFile;
    return options;
}

#else

VeskOptions OptionsFromCommandLine(int argc, char** argv) {
    return ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
}

#endif

}  // namespace vesk
