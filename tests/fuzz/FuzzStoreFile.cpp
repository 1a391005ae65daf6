// The string-store file reader on any file, and the rewrite of what it read.
#include <string>
#include <vector>

#include "FuzzFile.h"
#include "LispError.h"
#include "StoreFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> lines;
    try {
        lisp::ReadStoreFile(fuzz::WriteInputFile(data, size), lines, {});
        lisp::RewriteStoreFile(fuzz::OutputFilePath(), lines);
        lisp::AppendStoreFile(fuzz::OutputFilePath(), lines);
    } catch (const lisp::LispError&) {
    }
    return 0;
}
