#include "Text.h"

#include <cstddef>
#include <cstring>
#include <new>

#include "jString.h"

namespace lisp {

Text::Text(std::string_view bytes) {
    if (bytes.empty()) return;
    block_ = Allocate(bytes.size());
    std::memcpy(block_->bytes, bytes.data(), bytes.size());
}

Text Text::Joined(const Text* parts, std::size_t count) {
    std::size_t size = 0;
    for (std::size_t i = 0; i < count; ++i) size += parts[i].size();
    Text joined;
    if (size == 0) return joined;
    joined.block_ = Allocate(size);
    char* to = joined.block_->bytes;
    bool singleBytes = true;
    for (std::size_t i = 0; i < count; ++i) {
        if (parts[i].empty()) continue;
        // A lead byte ending a part would pair with the next part's first byte.
        if (to != joined.block_->bytes && jstr::JIsLeadByte(static_cast<unsigned char>(to[-1]))) {
            singleBytes = false;
        }
        singleBytes = singleBytes && parts[i].CharsAreBytes();
        std::memcpy(to, parts[i].view().data(), parts[i].size());
        to += parts[i].size();
    }
    if (singleBytes) joined.block_->chars = static_cast<std::int32_t>(size);
    return joined;
}

// A join of such texts is such a text too, and so is a part of one.
bool Text::CharsAreBytes() const {
    constexpr std::uint32_t kCountedAtOnce = 256;
    if (block_ == nullptr) return true;
    if (block_->chars < 0 && block_->size <= kCountedAtOnce) Chars();
    return block_->chars == static_cast<std::int32_t>(block_->size);
}

Text Text::Part(std::string_view bytes) const {
    Text part(bytes);
    if (part.block_ != nullptr && CharsAreBytes()) {
        part.block_->chars = static_cast<std::int32_t>(bytes.size());
    }
    return part;
}

Text::Block* Text::Allocate(std::size_t size) {
    void* memory = ::operator new(offsetof(Block, bytes) + size + 1);
    Block* block = new (memory) Block{1, static_cast<std::uint32_t>(size), -1, NameCache{}, {0}};
    block->bytes[size] = '\0';
    return block;
}

int Text::Chars() const {
    if (block_ == nullptr) return 0;
    if (block_->chars < 0) block_->chars = jstr::JLength(block_->bytes);
    return block_->chars;
}

void Text::Free(Block* block) noexcept {
    block->~Block();
    ::operator delete(block);
}

}  // namespace lisp
