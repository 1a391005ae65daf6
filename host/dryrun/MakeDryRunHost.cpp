#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>

#include "DryRunHost.h"
#include "Encoding.h"
#include "Terminal.h"

namespace host {
namespace {

// The error names the option by its place, since a text that is not UTF-8 cannot be shown.
std::vector<std::string> FromUtf8(const std::vector<std::string>& texts, const char* option) {
    std::vector<std::string> converted;
    for (const auto& text : texts) {
        try {
            converted.push_back(encoding::Utf8ToCp932(text));
        } catch (const encoding::EncodingError& error) {
            throw DryRunOptionError(std::string(option) + " number " +
                                    std::to_string(converted.size() + 1) + ": " + error.what());
        }
    }
    return converted;
}

// A person at a terminal sees each action as it happens; elsewhere lines are written in pieces.
Trace::Writing WritingFor(bool terminal) {
    return terminal ? Trace::Writing::kEveryLine : Trace::Writing::kBuffered;
}

Trace OpenTrace(const DryRunOptions& options) {
    if (options.traceFile.empty()) {
        return Trace(std::cerr, options.utf8, WritingFor(StandardErrorIsTerminal()));
    }
    auto file = std::make_unique<std::ofstream>(options.traceFile, std::ios::binary);
    if (!*file) {
        throw DryRunOptionError("--trace \"" + options.traceFile +
                                "\": cannot open for writing: " + std::strerror(errno));
    }
    return Trace(std::move(file), options.utf8, WritingFor(PathIsTerminal(options.traceFile)));
}

}  // namespace

std::unique_ptr<DryRunHost> MakeDryRunHost(const DryRunOptions& options) {
    auto replies = options.utf8 ? FromUtf8(options.replies, "--reply") : options.replies;
    std::vector<WindowDecl> windows;
    for (const auto& window :
         options.utf8 ? FromUtf8(options.windows, "--window") : options.windows) {
        windows.push_back(ParseWindowDecl(window));
    }
    return std::make_unique<DryRunHost>(OpenTrace(options), std::move(replies), std::move(windows));
}

}  // namespace host
