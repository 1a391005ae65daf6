#include "RegexCache.h"

#include <algorithm>

#include "RegexCompiler.h"

namespace jstr {

std::shared_ptr<const RegexProgram> RegexCache::Program(std::string_view pattern) {
    auto kept = std::find_if(entries_.begin(), entries_.end(),
                             [&pattern](const Entry& entry) { return entry.pattern == pattern; });
    if (kept == entries_.end()) {
        auto program = std::make_shared<const RegexProgram>(CompileRegex(std::string(pattern)));
        if (entries_.size() == kCapacity) entries_.pop_back();
        entries_.insert(entries_.begin(), Entry{std::string(pattern), std::move(program)});
    } else {
        std::rotate(entries_.begin(), kept, kept + 1);
    }
    return entries_.front().program;
}

}  // namespace jstr
