#include "Text.h"

#include <cstddef>
#include <cstring>
#include <new>

namespace lisp {

Text::Text(std::string_view bytes) {
    if (bytes.empty()) return;
    void* memory = ::operator new(offsetof(Block, bytes) + bytes.size() + 1);
    block_ = new (memory) Block{1, static_cast<std::uint32_t>(bytes.size()), NameCache{}, {0}};
    std::memcpy(block_->bytes, bytes.data(), bytes.size());
    block_->bytes[bytes.size()] = '\0';
}

void Text::Free(Block* block) noexcept {
    block->~Block();
    ::operator delete(block);
}

}  // namespace lisp
