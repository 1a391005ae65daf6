// SymbolTable: the 374 symbol slots, their hash index (128 buckets and their chains), the name
// table, and the binding level that decides which symbol a name finds. Internal to the
// interpreter.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "Cell.h"
#include "NameTable.h"

namespace lisp {

struct HashNode {
    std::int32_t symbol = 0;  // 0: none
    std::int32_t next = 0;    // 0: end of chain
};

class SymbolTable {
  public:
    NameTable& Names() { return names_; }
    const NameTable& Names() const { return names_; }
    // The slot at an index in 0..374, unchecked (slot 0 is never used: it reads as nothing).
    Symbol& Slot(int index) { return symbols_[static_cast<std::size_t>(index)]; }
    const Symbol& Slot(int index) const { return symbols_[static_cast<std::size_t>(index)]; }
    Symbol& At(int index);  // 1..374, else LispError
    void SetValue(int index, const Cell& value) { CopyValueParts(At(index), value); }
    int Count() const { return count_; }
    int NewSlot();  // gives the new slot's index

    int BindingLevel() const { return bindingLevel_; }
    void RaiseBindingLevel() {
        ++bindingLevel_;
        ++lookupEpoch_;
    }
    void LowerBindingLevel() {
        --bindingLevel_;
        ++lookupEpoch_;
    }
    // Moves on whenever a name may find another symbol than before: a symbol entering or
    // leaving the index, the binding level changing. (64 bits never wrap.)
    std::uint64_t LookupEpoch() const { return lookupEpoch_; }

    // The symbol a name resolves to (SymbolTable.cpp explains the search): the newest fitting
    // symbol of the name, unless an older one of the name reaches as high a level.
    int FindByName(std::int32_t nameIndex, bool variablesOnly) const {
        for (int index = names_.Newest(nameIndex); index != 0;) {
            const Symbol& symbol = Slot(index);
            if (symbol.level <= bindingLevel_ &&
                (!variablesOnly || symbol.attribute == saVariable)) {
                return symbol.maxBelow < symbol.level ? index
                                                      : FindAmongOlder(index, variablesOnly);
            }
            index = symbol.older;
        }
        return 0;
    }
    // Whether the symbol found (0: none) holds a value: a variable or a constant.
    bool HoldsValue(int index) const {
        return index != 0 && (Slot(index).attribute & (saVariable | saConstant)) != 0;
    }
    int Lookup(std::string_view name);
    // A new symbol of the name at the level, entered in the index; minus the index of the one
    // already there when the name has one at that level.
    int Intern(const Text& name, int attribute, int level);
    int Intern(std::string_view name, int attribute) {
        return Intern(Text(name), attribute, bindingLevel_);
    }
    // Creates a local variable at BindingLevel named as written; gives its index.
    int CreateLocal(const Text& name);
    // A user function's call: the binding level rises, and a local variable of each parameter's
    // name (its text and its exact name index) takes the value moved out of values[i].
    void EnterCall(const Text* names, const std::int32_t* nameIndices, Cell* values, int count);
    // Removes the newest n symbols of BindingLevel.
    void PopLocals(int n);
    // PopLocals, then the binding level falls: the end of a call or of a binding form.
    void LeaveLocals(int n);
    void HashInsert(int index);
    void HashRemove(int index);
    // The hash index's nodes as if every local had entered its chain when it was made: the
    // locals still waiting enter theirs first.
    const HashNode& HashNodeAt(int index);
    int FreeNodeHead() {
        ChainWaiting();
        return freeNodeHead_;
    }
    // Whether new locals wait outside the chains (on unless turned off); either way the chains
    // read the same.
    void DeferChains(bool defer) {
        ChainWaiting();
        deferChains_ = defer;
    }
    // Empties the table (the interpreter does so before first use); the name table keeps its
    // spellings.
    void Reset();

  private:
    int FindAmongOlder(int newest, bool variablesOnly) const;
    void Vacate(int index);
    int NewLocal(const Text& name, std::int32_t nameIndex);
    void EnterIndex(int index, std::int32_t nameIndex);
    void AddToIndex(int index, std::int32_t nameIndex);  // EnterIndex, the epoch left to the caller
    void AddToChain(int index, std::int32_t nameIndex);
    void LeaveIndex(int index);
    void TakeFromIndex(int index);  // LeaveIndex, the epoch left to the caller
    void ChainWaiting() {
        if (waitingCount_ != 0) ChainEachWaiting();
    }
    void ChainEachWaiting();
    void RemoveLocal(int index);
    void RemoveLocals(int n);
    void LinkSameName(int index, std::int32_t nameIndex);
    void UnlinkSameName(int index, std::int32_t nameIndex);

    std::array<Symbol, kSymbolCount + 1> symbols_{};
    int count_ = 0;                 // the highest slot in use
    std::vector<int> vacantSlots_;  // empty slots below it, left by removed locals
    int bindingLevel_ = 0;
    std::uint64_t lookupEpoch_ = 1;
    std::array<HashNode, kHashNodes + 1> nodes_{};
    // Kept with the hash index so that entering and removing never walk a chain: the node
    // before each node, the last node of each bucket, the node holding each symbol.
    std::array<std::int32_t, kHashNodes + 1> nodePrevious_{};
    std::array<std::int32_t, kHashBuckets + 1> bucketLast_{};
    std::array<std::int32_t, kSymbolCount + 1> symbolNode_{};
    int freeNodeHead_ = kHashBuckets + 1;
    // Locals not yet in their chains, oldest first. A local that leaves before any other change
    // of the chains, the newest first, would leave them as it found them: such a local never
    // enters them. Anything else that reads or changes the chains enters these first.
    std::array<std::int16_t, kSymbolCount> waiting_{};
    int waitingCount_ = 0;
    bool deferChains_ = true;
    NameTable names_;
};

}  // namespace lisp
