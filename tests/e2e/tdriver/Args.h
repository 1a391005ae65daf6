// Command-line reading for tdriver: positional words plus --options, with \xNN escapes decoded.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace tdriver {

class Args {
  public:
    // words: everything after the subcommand. flagOptions take no value, valueOptions take the
    // next word; any other --option is an error. After "--" every word is positional.
    Args(const std::vector<std::string>& words, const std::vector<std::string>& flagOptions,
         const std::vector<std::string>& valueOptions);

    // Positional word n (0-based), escapes decoded; throws when missing.
    std::string Positional(size_t n, const char* what) const;
    size_t PositionalCount() const { return positionals_.size(); }
    // Throws unless the count of positionals is within [min, max].
    void ExpectPositionals(size_t min, size_t max) const;

    bool Flag(const std::string& name) const;
    std::string Option(const std::string& name, const std::string& fallback) const;
    int IntOption(const std::string& name, int fallback) const;

  private:
    std::vector<std::string> positionals_;
    std::map<std::string, std::string> options_;
};

// Decodes \xNN (one byte, two hex digits) and \\ ; any other backslash use is an error.
std::string DecodeEscapes(const std::string& text);

// A decimal or 0x-prefixed hexadecimal integer; throws on anything else.
int ParseInt(const std::string& text, const char* what);

}  // namespace tdriver
