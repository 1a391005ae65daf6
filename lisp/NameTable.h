// NameTable: every distinct name the interpreter has met gets a small integer, so symbol
// lookup compares integers and folds and hashes each name once. Internal to the interpreter.
// Entries live as long as the interpreter (re-initialisation keeps them: they are only
// spellings, no state of the language).
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Text.h"

namespace lisp {

struct BuiltinEntry;

class NameTable {
  public:
    NameTable();

    // Index of the bytes (0 is the empty name).
    std::int32_t IndexOf(std::string_view bytes);
    std::int32_t IndexOf(const Text& text) {
        const Text::NameCache* cache = text.Cache();
        if (cache == nullptr) return 0;
        return cache->owner == this ? cache->exact : Remember(text).exact;
    }
    // Index of the bytes folded to lower case (the platform's ANSI lower-casing).
    std::int32_t FoldedIndexOf(const Text& text) {
        const Text::NameCache* cache = text.Cache();
        if (cache == nullptr) return 0;
        return cache->owner == this ? cache->folded : Remember(text).folded;
    }
    std::int32_t Folded(std::int32_t index);
    // One text per name with its indices already cached: every token of a name shares it, so
    // reading a name allocates nothing after its first time.
    Text SharedText(std::int32_t index);
    std::string_view Bytes(std::int32_t index) const { return spellings_[Slot(index)]; }
    // SymbolHash of the bytes: bucket 1 to 128 (the empty name, which has no hash, uses 1).
    int Bucket(std::int32_t index) const { return entries_[Slot(index)].bucket; }

    // The newest symbol in the hash index whose stored name is exactly this (0: none); the
    // symbols link on to older ones of the same name (Symbol::older).
    std::int32_t& Newest(std::int32_t index) { return entries_[Slot(index)].newest; }
    std::int32_t Newest(std::int32_t index) const { return entries_[Slot(index)].newest; }
    void ClearNewest();

    // What Apply found for this spelling last time, valid while the attribute is the same.
    struct Dispatch {
        std::int32_t attribute = 0;
        const BuiltinEntry* builtin = nullptr;
        int specialForm = -1;
    };
    Dispatch& DispatchOf(std::int32_t index) { return entries_[Slot(index)].dispatch; }

  private:
    // Works out a text's indices and keeps them with the text.
    const Text::NameCache& Remember(const Text& text);

    struct Entry {
        std::int32_t folded = -1;
        int bucket = 0;
        std::int32_t newest = 0;
        Dispatch dispatch;
        Text text;  // SharedText, made on first use
    };
    std::size_t Slot(std::int32_t index) const { return static_cast<std::size_t>(index); }

    std::vector<Entry> entries_;
    std::deque<std::string> spellings_;  // a deque keeps the strings the index points into
    std::unordered_map<std::string_view, std::int32_t> index_;
};

// The symbol hash: bucket 1 to 128 of a non-empty name.
int SymbolHash(std::string_view name);

}  // namespace lisp
