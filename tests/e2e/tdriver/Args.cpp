#include "Args.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace tdriver {

static bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

Args::Args(const std::vector<std::string>& words, const std::vector<std::string>& flagOptions,
           const std::vector<std::string>& valueOptions) {
    bool optionsEnded = false;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (optionsEnded || word.size() < 2 || word.compare(0, 2, "--") != 0) {
            positionals_.push_back(DecodeEscapes(word));
            continue;
        }
        const std::string name = word.substr(2);
        if (name.empty()) {
            optionsEnded = true;
        } else if (Contains(flagOptions, name)) {
            options_[name] = "";
        } else if (!Contains(valueOptions, name)) {
            throw std::runtime_error("unknown option " + word);
        } else if (i + 1 >= words.size()) {
            throw std::runtime_error("option " + word + " needs a value");
        } else {
            options_[name] = DecodeEscapes(words[++i]);
        }
    }
}

std::string Args::Positional(size_t n, const char* what) const {
    if (n >= positionals_.size()) throw std::runtime_error(std::string("missing ") + what);
    return positionals_[n];
}

void Args::ExpectPositionals(size_t min, size_t max) const {
    if (positionals_.size() < min) throw std::runtime_error("too few arguments");
    if (positionals_.size() > max) throw std::runtime_error("too many arguments");
}

bool Args::Flag(const std::string& name) const {
    return options_.count(name) != 0;
}

std::string Args::Option(const std::string& name, const std::string& fallback) const {
    auto found = options_.find(name);
    return found == options_.end() ? fallback : found->second;
}

int Args::IntOption(const std::string& name, int fallback) const {
    auto found = options_.find(name);
    if (found == options_.end()) return fallback;
    int value = ParseInt(found->second, ("--" + name).c_str());
    if (value < 0) throw std::runtime_error("--" + name + " must not be negative");
    return value;
}

static int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string DecodeEscapes(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '\\') {
            out += '\\';
            ++i;
            continue;
        }
        int high = i + 3 < text.size() && text[i + 1] == 'x' ? HexDigit(text[i + 2]) : -1;
        int low = high >= 0 ? HexDigit(text[i + 3]) : -1;
        if (low < 0) {
            throw std::runtime_error("bad escape in \"" + text + "\" (use \\xNN or \\\\)");
        }
        out += static_cast<char>(high * 16 + low);
        i += 3;
    }
    return out;
}

int ParseInt(const std::string& text, const char* what) {
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const char* digits = text.c_str() + (hex ? 2 : 0);
    char* end = nullptr;
    long value = std::strtol(digits, &end, hex ? 16 : 10);
    const bool signOk =
        hex ? HexDigit(*digits) >= 0 : (*digits == '-' || (*digits >= '0' && *digits <= '9'));
    const bool clean = *digits != '\0' && *end == '\0' && signOk;
    if (!clean || value < -2147483647L - 1 || value > 2147483647L) {
        throw std::runtime_error(std::string("bad number for ") + what + ": \"" + text + "\"");
    }
    return static_cast<int>(value);
}

}  // namespace tdriver
