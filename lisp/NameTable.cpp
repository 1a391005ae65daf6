#include "NameTable.h"

#include "JString.h"

namespace lisp {

int SymbolHash(std::string_view name) {
    if (name.empty()) return 0;
    auto byte = [&](std::size_t i) {
        return static_cast<unsigned>(static_cast<unsigned char>(name[i]));
    };
    const std::size_t len = name.size();
    unsigned h = byte(0) + 81 * byte(len - 1);
    if (len > 2) h += 3 * byte(2);
    if (len > 5) h += 9 * byte(5);
    if (len > 8) h += 27 * byte(8);
    return static_cast<int>(h % 128) + 1;
}

NameTable::NameTable() {
    entries_.push_back(Entry{0, 1, 0, Dispatch{}, Text()});
    spellings_.emplace_back();
    index_.emplace(std::string_view(spellings_.front()), 0);
}

std::int32_t NameTable::IndexOf(std::string_view bytes) {
    const auto found = index_.find(bytes);
    if (found != index_.end()) return found->second;
    const auto index = static_cast<std::int32_t>(entries_.size());
    entries_.push_back(Entry{-1, SymbolHash(bytes), 0, Dispatch{}, Text()});
    spellings_.emplace_back(bytes);
    index_.emplace(std::string_view(spellings_.back()), index);
    return index;
}

const Text::NameCache& NameTable::Remember(const Text& text) {
    Text::NameCache& cache = *text.Cache();
    cache.exact = IndexOf(text.view());
    cache.folded = Folded(cache.exact);
    cache.owner = this;
    return cache;
}

std::int32_t NameTable::Folded(std::int32_t index) {
    if (entries_[Slot(index)].folded < 0) {
        const std::int32_t folded =
            IndexOf(std::string_view(jstr::JLowerCase(spellings_[Slot(index)])));
        entries_[Slot(index)].folded = folded;
    }
    return entries_[Slot(index)].folded;
}

Text NameTable::SharedText(std::int32_t index) {
    if (entries_[Slot(index)].text.empty() && index != 0) {
        const std::int32_t folded = Folded(index);  // may add an entry: no references held
        Text text(spellings_[Slot(index)]);
        *text.Cache() = Text::NameCache{this, index, folded};
        entries_[Slot(index)].text = std::move(text);
    }
    return entries_[Slot(index)].text;
}

void NameTable::ClearNewest() {
    for (Entry& entry : entries_) entry.newest = 0;
}

}  // namespace lisp
