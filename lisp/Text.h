// Text: the byte string held by cells and symbols (Shift-JIS bytes, any length, NUL allowed).
//
// Values are copied by value all the time (cell records are passed around whole), so a
// text is a pointer to an immutable shared block with a reference count: copying never copies
// the bytes and never allocates. The block also caches the name indices the interpreter computes
// for symbol names, so looking a name up again costs no folding or hashing.
// A Text belongs to the thread that uses its interpreter (the count is not atomic).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "LispError.h"

namespace lisp {

// The longest text, in bytes: far beyond any script's needs, and a few such texts still fit in
// a desktop's memory. Files read whole are held to the same size.
constexpr std::size_t kMaxTextLength = 64 * 1024 * 1024;

// An operation would have made a text longer than kMaxTextLength. A built-in's call turns it
// into its own report with the function's name.
class TextTooLong : public LispError {
  public:
    TextTooLong();
    static std::string Detail();  // the maximum, for the report
};
inline constexpr std::string_view kTextTooLongMessage = "文字列が最大の長さを超えます";

// Throws TextTooLong when a text of `bytes` bytes would be too long.
inline void CheckTextLength(std::size_t bytes) {
    if (bytes > kMaxTextLength) throw TextTooLong();
}

class Text {
  public:
    Text() noexcept = default;
    Text(std::string_view bytes);  // NOLINT(google-explicit-constructor): texts come from strings
    Text(const std::string& bytes) : Text(std::string_view(bytes)) {}  // NOLINT
    Text(const char* bytes) : Text(std::string_view(bytes)) {}         // NOLINT
    Text(const Text& other) noexcept : block_(other.block_) { Retain(); }
    Text(Text&& other) noexcept : block_(other.block_) { other.block_ = nullptr; }
    Text& operator=(const Text& other) noexcept {
        Block* const incoming = other.block_;
        if (incoming == block_) return *this;  // mostly two empty texts (a number's value)
        if (incoming) ++incoming->refs;
        if (block_ && --block_->refs == 0) Free(block_);
        block_ = incoming;
        return *this;
    }
    Text& operator=(Text&& other) noexcept {
        Block* const incoming = other.block_;
        other.block_ = nullptr;  // first: other may be this text
        if (block_ && --block_->refs == 0) Free(block_);
        block_ = incoming;
        return *this;
    }
    ~Text() {
        if (block_ && --block_->refs == 0) Free(block_);
    }

    // The texts one after another, made in one allocation.
    static Text Joined(const Text* parts, std::size_t count);

    std::string_view view() const noexcept {
        return block_ ? std::string_view(block_->bytes, block_->size) : std::string_view();
    }
    std::string str() const { return std::string(view()); }
    // NUL-terminated bytes; "" for the empty text.
    const char* c_str() const noexcept { return block_ ? block_->bytes : ""; }
    std::size_t size() const noexcept { return block_ ? block_->size : 0; }
    bool empty() const noexcept { return block_ == nullptr; }
    // Whether both are copies of one text (then assigning one to the other changes nothing).
    bool SharesBytes(const Text& other) const noexcept { return block_ == other.block_; }

    friend bool operator==(const Text& a, const Text& b) noexcept {
        return a.block_ == b.block_ || a.view() == b.view();
    }
    friend bool operator!=(const Text& a, const Text& b) noexcept { return !(a == b); }
    friend bool operator==(const Text& a, std::string_view b) noexcept { return a.view() == b; }
    friend bool operator!=(const Text& a, std::string_view b) noexcept { return a.view() != b; }
    friend bool operator==(const Text& a, const char* b) noexcept { return a.view() == b; }
    friend bool operator!=(const Text& a, const char* b) noexcept { return a.view() != b; }

    // Name-index cache used by the interpreter's name table (owner identifies the table).
    struct NameCache {
        const void* owner = nullptr;
        std::int32_t exact = 0;   // index of the bytes as they stand
        std::int32_t folded = 0;  // index of the bytes folded to lower case
    };
    NameCache* Cache() const noexcept { return block_ ? &block_->cache : nullptr; }

    // The number of characters up to the first NUL (jstr::JLength), worked out once per text:
    // a text's length is asked for again and again while a script builds it up.
    int Chars() const;
    // Whether the text is known to be characters of one byte each, with no NUL: then character
    // positions are byte positions. A short text is counted to tell; a long one only tells once
    // its length has been asked for.
    bool CharsAreBytes() const;
    // A new text of some of this text's bytes (a view into them), which knows its character count
    // when this text's characters are bytes.
    Text Part(std::string_view bytes) const;
    // A place to count characters from towards character `chars` (from 0): the byte offset of a
    // character at or before it and that character's number. A long text of characters of any
    // width keeps one every kMarkStride characters, made as far as positions are asked for, so
    // that reaching a position never walks the text from its start again.
    struct CharMark {
        std::size_t offset = 0;
        int chars = 0;
    };
    static constexpr int kMarkStride = 64;
    CharMark MarkBefore(int chars) const;

  private:
    struct Block {
        std::uint32_t refs;
        std::uint32_t size;
        std::int32_t chars;  // JLength of the bytes, -1 until asked for
        NameCache cache;
        std::vector<std::int32_t>* marks;  // MarkBefore's offsets so far (none: nullptr)
        char bytes[1];
    };
    void Retain() const noexcept {
        if (block_) ++block_->refs;
    }
    static Block* Allocate(std::size_t size);  // refs 1, bytes unset but the final NUL
    static std::size_t BlockBytes(std::size_t size);
    static void Free(Block* block) noexcept;
    [[gnu::noinline, gnu::cold]] static void FreeWithMarks(Block* block) noexcept;

    Block* block_ = nullptr;
};

}  // namespace lisp
