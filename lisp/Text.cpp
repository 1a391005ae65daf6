#include "Text.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>
#include <utility>

#include "JString.h"

namespace lisp {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;  // the address sanitizer is to see every text freed
#else
constexpr bool kPooled = true;
#endif

// Blocks of texts freed, kept by size for the next texts of that size: a script working on
// strings makes and drops texts all the time, mostly short ones of sizes near each other, and
// the general allocator's per-size caches overflow on such a run of sizes. One pool per
// thread, as a text belongs to its interpreter's thread; a bounded number is kept.
class BlockPool {
  public:
    static constexpr std::size_t kGranule = 16;
    static constexpr std::size_t kClasses = 32;  // blocks up to 512 bytes
    static constexpr int kKeptPerClass = 32;

    // The memory of a block of at least `bytes`.
    void* Take(std::size_t bytes) {
        const std::size_t size = SizeClass(bytes);
        if (size < kClasses && !closed_) {
            if (Free* free = free_[size]) {
                free_[size] = free->next;
                --kept_[size];
                return free;
            }
            return ::operator new((size + 1) * kGranule);
        }
        return ::operator new(bytes);
    }
    void Give(void* memory, std::size_t bytes) noexcept {
        const std::size_t size = SizeClass(bytes);
        if (size < kClasses && !closed_ && kept_[size] < kKeptPerClass) {
            free_[size] = new (memory) Free{free_[size]};
            ++kept_[size];
            return;
        }
        ::operator delete(memory);
    }
    // At the thread's end: what is kept goes back, and texts freed later go straight back too.
    void Close() noexcept {
        closed_ = true;
        for (Free*& list : free_) {
            while (list != nullptr) ::operator delete(std::exchange(list, list->next));
        }
    }

  private:
    struct Free {
        Free* next;
    };
    static std::size_t SizeClass(std::size_t bytes) { return (bytes - 1) / kGranule; }

    Free* free_[kClasses] = {};
    int kept_[kClasses] = {};
    bool closed_ = !kPooled;
};

// Trivially destructible, so that texts freed while other thread-local objects are destroyed
// still find it; Closer gives its blocks back when the thread ends.
thread_local BlockPool pool;

struct Closer {
    ~Closer() { pool.Close(); }
};
thread_local Closer closer;

}  // namespace

TextTooLong::TextTooLong() : LispError({}, {}, kTextTooLongMessage, Detail()) {}

std::string TextTooLong::Detail() {
    return std::to_string(kMaxTextLength) + " バイト";
}

Text::Text(std::string_view bytes) {
    if (bytes.empty()) return;
    block_ = Allocate(bytes.size());
    std::memcpy(block_->bytes, bytes.data(), bytes.size());
}

Text Text::Joined(const Text* parts, std::size_t count) {
    std::size_t size = 0;
    for (std::size_t i = 0; i < count; ++i) {
        size += parts[i].size();
        CheckTextLength(size);
    }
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

Text::CharMark Text::MarkBefore(int chars) const {
    if (block_ == nullptr || chars < kMarkStride) return {};
    if (block_->marks == nullptr) block_->marks = new std::vector<std::int32_t>();
    std::vector<std::int32_t>& marks = *block_->marks;
    const auto wanted = static_cast<std::size_t>(chars / kMarkStride);
    if (marks.size() < wanted) jstr::JExtendCharMarks(view(), kMarkStride, wanted, marks);
    const std::size_t mark = std::min(wanted, marks.size());
    if (mark == 0) return {};
    return {static_cast<std::size_t>(marks[mark - 1]), static_cast<int>(mark) * kMarkStride};
}

std::size_t Text::BlockBytes(std::size_t size) {
    return offsetof(Block, bytes) + size + 1;
}

Text::Block* Text::Allocate(std::size_t size) {
    CheckTextLength(size);      // also keeps the size within the block's 32 bits
    static_cast<void>(closer);  // registers the pool's closing with the thread
    void* memory = pool.Take(BlockBytes(size));
    Block* block =
        new (memory) Block{1, static_cast<std::uint32_t>(size), -1, NameCache{}, nullptr, {0}};
    block->bytes[size] = '\0';
    return block;
}

int Text::Chars() const {
    if (block_ == nullptr) return 0;
    if (block_->chars < 0) block_->chars = jstr::JLength(block_->bytes);
    return block_->chars;
}

// Apart, and reached by a jump: few texts have marks, and freeing one is the hot path of every
// text, which then keeps no registers of its own.
void Text::FreeWithMarks(Block* block) noexcept {
    delete block->marks;
    block->marks = nullptr;
    Free(block);
}

void Text::Free(Block* block) noexcept {
    if (block->marks != nullptr) [[unlikely]]
        return FreeWithMarks(block);
    const std::size_t bytes = BlockBytes(block->size);
    block->~Block();
    pool.Give(block, bytes);
}

}  // namespace lisp
