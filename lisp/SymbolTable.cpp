// The symbol table: slots, the hash index and the search that finds a name's symbol.
#include "SymbolTable.h"

#include <algorithm>

#include "LispError.h"

namespace lisp {

namespace {
const char kSymbolsFull[] = "Symbol 最大数を超過しました";
const char kNotInTable[] = "シンボルテーブルに登録がありません";
}  // namespace

// The symbol a name resolves to: among the symbols whose stored name has the given index and
// whose level is at most BindingLevel, the one with the highest level, the first in table
// order among equals. This is the search level by level from BindingLevel down to 0 (first match
// in the bucket's chain, whose order is table order), done on the list of symbols
// of that one name, newest first (FindByName). The newest fitting symbol is the answer at once
// when every older symbol of the name has a lower level, which is how bindings nest; otherwise
// the older ones are compared here.
int SymbolTable::FindAmongOlder(int newest, bool variablesOnly) const {
    int best = newest;
    for (int i = Slot(newest).older; i != 0; i = Slot(i).older) {
        const Symbol& s = Slot(i);
        if (s.level > bindingLevel_ || (variablesOnly && s.attribute != saVariable)) continue;
        if (s.level >= Slot(best).level) best = i;  // older wins a tie: it comes first
    }
    return best;
}

// A slot left empty by a local variable below the top is taken first: symbols never move, so
// the table grows only when none is left.
int SymbolTable::NewSlot() {
    if (!vacantSlots_.empty()) {
        const int index = vacantSlots_.back();
        vacantSlots_.pop_back();
        Slot(index).vacant = false;
        return index;
    }
    if (count_ == kSymbolCount) throw LispError(kSymbolsFull);
    return ++count_;
}

Symbol& SymbolTable::At(int index) {
    if (index < 1 || index > kSymbolCount) throw LispError(kNotInTable);
    return Slot(index);
}

const HashNode& SymbolTable::HashNodeAt(int index) {
    ChainWaiting();
    return nodes_.at(static_cast<std::size_t>(index));
}

int SymbolTable::Lookup(std::string_view name) {
    if (name.empty()) return 0;
    return FindByName(names_.Folded(names_.IndexOf(name)), false);
}

// A name already in lower case is stored by sharing its text.
int SymbolTable::Intern(const Text& name, int attribute, int level) {
    const std::int32_t folded = names_.FoldedIndexOf(name);
    // The bucket's chain holds the same symbols of this name as the name's own list; the
    // chain's first match is the oldest.
    int present = 0;
    for (int i = names_.Newest(folded); i != 0; i = Slot(i).older) {
        if (Slot(i).level == level) present = i;
    }
    if (present != 0) return -present;
    const int index = NewSlot();
    Symbol& symbol = Slot(index);
    symbol.level = level;
    symbol.name = names_.IndexOf(name) == folded ? name : Text(names_.Bytes(folded));
    symbol.nameIndex = folded;
    symbol.attribute = attribute;
    symbol.carType = ctNil;
    EnterIndex(index, folded);
    return index;
}

void SymbolTable::HashInsert(int index) {
    EnterIndex(index, At(index).nameIndex);
}

// HashInsert of a symbol in the table whose stored name has the given index.
void SymbolTable::EnterIndex(int index, std::int32_t nameIndex) {
    ChainWaiting();
    AddToIndex(index, nameIndex);
    ++lookupEpoch_;
}

void SymbolTable::AddToIndex(int index, std::int32_t nameIndex) {
    AddToChain(index, nameIndex);
    LinkSameName(index, nameIndex);
}

void SymbolTable::AddToChain(int index, std::int32_t nameIndex) {
    const int bucket = names_.Bucket(nameIndex);
    const auto b = static_cast<std::size_t>(bucket);
    if (nodes_[b].symbol == 0) {
        nodes_[b].symbol = index;
        bucketLast_[b] = bucket;
        symbolNode_[static_cast<std::size_t>(index)] = bucket;
    } else {
        const int free = freeNodeHead_;
        if (free <= kHashBuckets || free > kHashNodes) throw LispError(kSymbolsFull);
        const auto f = static_cast<std::size_t>(free);
        freeNodeHead_ = nodes_[f].next;
        const int last = bucketLast_[b];
        nodes_[static_cast<std::size_t>(last)].next = free;
        nodes_[f] = HashNode{index, 0};
        nodePrevious_[f] = last;
        bucketLast_[b] = free;
        symbolNode_[static_cast<std::size_t>(index)] = free;
    }
}

// Enters the waiting locals in the order they came. There is a node for each: there are as many
// overflow nodes as symbol slots.
void SymbolTable::ChainEachWaiting() {
    for (int i = 0; i < waitingCount_; ++i) {
        const int index = waiting_[static_cast<std::size_t>(i)];
        AddToChain(index, Slot(index).nameIndex);
    }
    waitingCount_ = 0;
}

// Puts a symbol entering the hash index at the head of its name's list.
void SymbolTable::LinkSameName(int index, std::int32_t nameIndex) {
    Symbol& symbol = Slot(index);
    std::int32_t& newest = names_.Newest(nameIndex);
    const int older = newest;
    symbol.older = older;
    symbol.maxBelow = -1;
    if (older != 0) {
        const Symbol& previous = Slot(older);
        symbol.maxBelow = std::max(previous.level, previous.maxBelow);
    }
    newest = index;
}

// Takes a symbol leaving the hash index out of its name's list. Newer symbols may keep a
// maxBelow that is now too high; that only sends their lookups the long way.
void SymbolTable::UnlinkSameName(int index, std::int32_t nameIndex) {
    const Symbol& symbol = Slot(index);
    std::int32_t* link = &names_.Newest(nameIndex);
    while (*link != 0 && *link != index) link = &Slot(*link).older;
    if (*link == index) *link = symbol.older;
}

void SymbolTable::HashRemove(int index) {
    At(index);  // the index must name a slot of the table
    LeaveIndex(index);
}

// HashRemove of a symbol in the table.
void SymbolTable::LeaveIndex(int index) {
    ChainWaiting();
    TakeFromIndex(index);
    ++lookupEpoch_;
}

void SymbolTable::TakeFromIndex(int index) {
    const std::int32_t nameIndex = Slot(index).nameIndex;
    const int bucket = names_.Bucket(nameIndex);
    const auto b = static_cast<std::size_t>(bucket);
    const int node = symbolNode_[static_cast<std::size_t>(index)];
    // The node that holds the symbol, when it is in its bucket's chain at all.
    const bool inChain = node == bucket || (node > kHashBuckets && node <= kHashNodes);
    if (!inChain || nodes_[static_cast<std::size_t>(node)].symbol != index) {
        throw LispError("Err:ハッシュ表削除でエラーが発生しました");
    }
    UnlinkSameName(index, nameIndex);
    symbolNode_[static_cast<std::size_t>(index)] = 0;

    auto freeNode = [this](int n) {
        nodes_[static_cast<std::size_t>(n)] = HashNode{0, freeNodeHead_};
        nodePrevious_[static_cast<std::size_t>(n)] = 0;
        freeNodeHead_ = n;
    };
    // The node after `from` now follows `to`: keep the back links and the bucket's last node.
    auto relink = [this, b](int to, int next) {
        if (next != 0) {
            nodePrevious_[static_cast<std::size_t>(next)] = to;
        } else {
            bucketLast_[b] = to;
        }
    };
    HashNode& found = nodes_[static_cast<std::size_t>(node)];
    if (node != bucket) {
        const int previous = nodePrevious_[static_cast<std::size_t>(node)];
        nodes_[static_cast<std::size_t>(previous)].next = found.next;
        relink(previous, found.next);
        freeNode(node);
    } else if (found.next == 0) {
        found = HashNode{0, 0};
        bucketLast_[b] = bucket;
    } else {
        const int successor = found.next;
        found = nodes_[static_cast<std::size_t>(successor)];
        symbolNode_[static_cast<std::size_t>(found.symbol)] = bucket;
        relink(bucket, found.next);
        freeNode(successor);
    }
}

void SymbolTable::PopLocals(int n) {
    RemoveLocals(n);
    ++lookupEpoch_;
}

void SymbolTable::LeaveLocals(int n) {
    RemoveLocals(n);
    --bindingLevel_;
    ++lookupEpoch_;
}

// The binding form's own locals are the newest symbols of its level: names read while it ran
// are globals, and the forms nested in it have removed theirs.
void SymbolTable::RemoveLocals(int n) {
    for (int index = count_; n > 0 && index > 0; --index) {
        const Symbol& symbol = Slot(index);
        if (symbol.vacant || symbol.level != bindingLevel_) continue;
        RemoveLocal(index);
        Vacate(index);
        --n;
    }
}

// The newest waiting local leaves without having entered its chain; before any other leaves,
// the waiting ones enter theirs, so that the chains change as if every local were in its chain.
void SymbolTable::RemoveLocal(int index) {
    if (waitingCount_ > 0 && waiting_[static_cast<std::size_t>(waitingCount_ - 1)] == index) {
        --waitingCount_;
        UnlinkSameName(index, Slot(index).nameIndex);
        return;
    }
    ChainWaiting();
    TakeFromIndex(index);
}

// Frees a removed symbol's slot: the top one shrinks the table, one below stays empty (a global
// read while it was bound sits above it) until NewSlot takes it again.
void SymbolTable::Vacate(int index) {
    if (index == count_) {
        --count_;
        return;
    }
    Slot(index).vacant = true;
    vacantSlots_.push_back(index);
}

int SymbolTable::CreateLocal(const Text& name) {
    const int index = NewLocal(name, names_.IndexOf(name));
    ++lookupEpoch_;
    return index;
}

void SymbolTable::EnterCall(const Text* names, const std::int32_t* nameIndices, Cell* values,
                            int count) {
    ++bindingLevel_;
    for (int i = 0; i < count; ++i)
        MoveValueParts(Slot(NewLocal(names[i], nameIndices[i])), values[i]);
    ++lookupEpoch_;
}

// A local variable at BindingLevel, in the index; the lookup epoch is the caller's to move on.
int SymbolTable::NewLocal(const Text& name, std::int32_t nameIndex) {
    const int index = NewSlot();
    Symbol& symbol = Slot(index);
    symbol.level = bindingLevel_;
    // The slot mostly held the same name before (the same function's parameter).
    if (!symbol.name.SharesBytes(name)) symbol.name = name;
    symbol.nameIndex = nameIndex;
    symbol.attribute = saVariable;
    if (deferChains_) {
        LinkSameName(index, nameIndex);
        waiting_[static_cast<std::size_t>(waitingCount_++)] = static_cast<std::int16_t>(index);
    } else {
        AddToIndex(index, nameIndex);
    }
    return index;
}

void SymbolTable::Reset() {
    count_ = 0;
    vacantSlots_.clear();
    bindingLevel_ = 0;
    ++lookupEpoch_;
    waitingCount_ = 0;
    symbols_.fill(Symbol());
    for (int i = 1; i <= kHashBuckets; ++i) nodes_[static_cast<std::size_t>(i)] = HashNode{0, 0};
    freeNodeHead_ = kHashBuckets + 1;
    nodePrevious_.fill(0);
    symbolNode_.fill(0);
    for (int i = 1; i <= kHashBuckets; ++i) bucketLast_[static_cast<std::size_t>(i)] = i;
    for (int j = kHashBuckets + 1; j <= kHashNodes; ++j) {
        nodes_[static_cast<std::size_t>(j)] = HashNode{0, j + 1};
    }
    names_.ClearNewest();
}

}  // namespace lisp
