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
    for (std::size_t i = 0; i < count; ++i) {
        if (parts[i].empty()) continue;
        std::memcpy(to, parts[i].view().data(), parts[i].size());
        to += parts[i].size();
    }
    return joined;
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
