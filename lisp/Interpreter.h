// Interpreter: one Vesk Lisp interpreter with everything it owns (cell heap, symbol table,
// hash index, reader lists, string stores). No global state: create as many as you like.
//
// Built-in handlers (see Builtins.h) get the interpreter through BuiltinCall::lisp and use
// the toolkit below: Eval, CellCar, CellCdr, NextArg, NthElement, ListLength, CheckArgCount,
// EvalArgOfType, CheckArgType, CheckSymbolAttr, Fail (LispError with the report format),
// PrintCell, and ListBuilder to return new lists. Values are Cell records passed by copy.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Builtins.h"
#include "Cell.h"
#include "FormPlan.h"
#include "Host.h"
#include "LispError.h"
#include "NameTable.h"
#include "PlayerState.h"

namespace lisp {

inline constexpr std::string_view kInterpreterBanner = "Vesk Lisp V0.60";
constexpr int kStringStoreCount = 8;
using StringStore = std::vector<std::string>;

// Native recursion bounds: deeper nesting ends in a LispError instead of a stack overflow.
constexpr int kMaxEvalDepth = 3000;     // nested Eval calls
constexpr int kMaxNestingDepth = 1000;  // list nesting met by the reader and the printer

struct HashNode {
    std::int32_t symbol = 0;  // 0: none
    std::int32_t next = 0;    // 0: end of chain
};

struct BuiltinEntry {
    BuiltinHandler handler = nullptr;
    IntegerRule rule;
    void* context = nullptr;
    StringMeasure measure = nullptr;
    bool Implemented() const { return handler != nullptr || !rule.Empty(); }
};

class Interpreter {
  public:
    // tables: the built-in groups the program supplies (Builtins.h).
    Interpreter(host::Host& host, PlayerState& player, BuiltinTables tables = {});
    Interpreter(const Interpreter&) = delete;
    Interpreter& operator=(const Interpreter&) = delete;

    // --- initialisation, loading, top-level evaluation ---
    void InitInterpreter();
    void CleanupInterpreter();
    bool InterpreterReady() const { return ready_; }
    const std::string& InterpreterBanner() const { return banner_; }
    bool StrictDeclarations() const { return strict_; }
    // Reads and evaluates a script file; false when it does not exist or the external
    // converter cannot be started. printed (when given) receives the printed last value.
    bool LoadFile(const std::string& name, std::string* printed = nullptr);
    // The steps of `load-string`: the text as one source line, place text "load-string".
    void LoadString(const std::string& text);
    // The Lisp console's run: fresh interpreter, the lines, Tokenize with an empty place,
    // ReadForms(0, 0), EvalTopLevel(0, 0), clean-up; gives the printed result.
    std::string EvaluateConsoleText(const std::vector<std::string>& lines);
    int PreprocessLine(const std::string& line);
    std::string StripComment(const std::string& line) const;
    std::string EvalTopLevel(int first, int last);

    // --- reader and printer ---
    void Tokenize(const std::string& place);
    int ReadList(int before, int last);
    int ReadForms(int first, int last);
    std::string PrintCell(const Cell& cell) const;
    std::vector<std::string>& SourceLines() { return sourceLines_; }
    int TokenCount() const { return static_cast<int>(tokens_.size()); }
    std::string_view Token(int index) const;          // "" outside the list
    std::string_view TokenLocation(int index) const;  // "" outside the list

    // --- evaluation ---
    Cell Eval(const Cell& cell);
    Cell Apply(const Cell& cell);
    Cell CallUserFunction(int symbolIndex, Cell& args);
    // (Inline: a loop evaluates its body on every turn.)
    Cell EvalBody(const Cell& list, int from, int count, bool unwrap = false) {
        AbortCheck();
        if (from == 1 && count == 1 && list.carType == ctList) {  // one form, read in place
            return EvalOnlyForm(CellAt(list.carInt), unwrap);
        }
        return EvalForms(list, from, count, unwrap);
    }
    // Eval(NextArg(cursor)) and EvalArgOfType(name, mask, NextArg(cursor)) without copying
    // the argument first: the same results and reports, for the hot paths.
    Cell EvalNextArg(Cell& cursor) {
        if (cursor.carType != ctList) return Eval(NextArg(cursor));
        const Cell& element = CellAt(cursor.carInt);
        StepCursor(cursor, element);
        return EvalElement(element);
    }
    // (One named value, made in place and returned: the value is never copied.)
    Cell EvalNextArgOfType(std::string_view name, int mask, Cell& cursor) {
        const Cell* element = cursor.carType == ctList ? &CellAt(cursor.carInt) : nullptr;
        if (element != nullptr) StepCursor(cursor, *element);
        Cell value =
            element != nullptr ? EvalElement(*element) : EvalArgOfType(name, mask, NextArg(cursor));
        if (element != nullptr && (mask & value.carType) == 0) FailElementType(name, *element);
        return value;
    }
    // EvalNextArgOfType(name, ctInteger, cursor).carInt without building a value cell for an
    // integer written in place or held by a variable.
    std::int32_t EvalNextInteger(std::string_view name, Cell& cursor) {
        if (cursor.carType != ctList) return EvalArgOfType(name, ctInteger, NextArg(cursor)).carInt;
        const Cell& element = CellAt(cursor.carInt);
        StepCursor(cursor, element);
        return EvalElementInteger(name, element);
    }
    // The same for an element of a list, as CellCar gives it.
    std::int32_t EvalElementInteger(std::string_view name, const Cell& element) {
        if (element.quotes == 0 && element.carType == ctList) {
            const Cell value = EvalForm(element);
            if ((value.carType & ctInteger) == 0) FailElementType(name, element);
            return value.carInt;
        }
        AtomStep(element.location);
        if (element.quotes == 0 && element.carType == ctInteger) return element.carInt;
        if (element.quotes == 0 && element.carType == ctSymbol) {
            const int index = LookupSymbolCell(element);
            const Symbol& symbol = symbols_[static_cast<std::size_t>(index)];
            if (index != 0 && (symbol.attribute & (saVariable | saConstant)) != 0 &&
                symbol.carType == ctInteger) {
                return symbol.carInt;
            }
        }
        const Cell value = AtomValue(element);
        if ((value.carType & ctInteger) == 0) FailElementType(name, element);
        return value.carInt;
    }
    // Eval(CellCar(v)) without copying the element first.
    Cell EvalCar(const Cell& v) {
        Cell cursor = v;
        return EvalNextArg(cursor);
    }
    // The break key's question; one key-state query when the key may be down (asked first:
    // while no key is held, that is all a step costs).
    void AbortCheck() {
        if (host_.KeysMayBeDown() && !player_.FormOpenFlag && host_.IsKeyDown(player_.BreakKey)) {
            AskAbort();
        }
    }

    // --- toolkit for handlers ---
    Cell CellCar(const Cell& v) const;
    Cell CellCdr(const Cell& v) const {
        Cell rest;
        if (v.carType == ctList) {
            const Cell& list = CellAt(v.carInt);
            rest.carType = list.cdrType;
            rest.carInt = list.cdrInt;
            rest.carText = list.cdrText;
        } else {
            rest.carType = ctNil;
        }
        rest.location = v.location;
        rest.quotes = v.quotes;
        rest.endMark = 0;
        rest.cdrType = ctNil;
        return rest;
    }
    Cell NextArg(Cell& cursor) const;
    // NextArg without the element.
    void SkipArg(Cell& cursor) const {
        if (cursor.carType == ctList) {
            StepCursor(cursor, CellAt(cursor.carInt));
        } else {
            cursor.carType = ctNil;
            cursor.endMark = 0;
            cursor.cdrType = ctNil;
        }
    }
    Cell NthElement(int n, const Cell& v) const;
    int ListLength(const Cell& v) const {
        if (v.carType == ctList && v.carInt >= 1 && v.carInt <= kCellCount) {
            const LengthMemo& memo = lengths_[static_cast<std::size_t>(v.carInt)];
            if (memo.epoch == heapEpoch_) return memo.length;
        }
        return CountLength(v);
    }
    void CheckArgCount(std::string_view name, int min, int max, const Cell& cursor) const {
        const int n = ListLength(cursor);
        if (n < min || (max != 0 && n > max)) FailArgCount(name, cursor);
    }
    Cell EvalArgOfType(std::string_view name, int mask, const Cell& arg);
    Cell CheckArgType(std::string_view name, int mask, const Cell& cell) const;
    // CheckArgType without the copy.
    void RequireArgType(std::string_view name, int mask, const Cell& cell) const;
    // Gives the symbol index found.
    int CheckSymbolAttr(std::string_view name, const Cell& cell, int mask, int newAttribute);
    [[noreturn]] void Fail(LocationId location, std::string_view routine, std::string_view message,
                           std::string_view detail) const;
    std::string_view LocationText(LocationId location) const;

    // Builds a new list the way `list` does: the holder cell first, then one cell per Add.
    class ListBuilder {
      public:
        explicit ListBuilder(Interpreter& lisp);
        void Add(const Cell& value);  // takes the value's car part
        Cell Finish();                // the list value; nil when nothing was added
      private:
        Interpreter& lisp_;
        int holder_;
        int last_ = 0;
    };

    // --- cells ---
    void AllocCell(int n = 1);  // the new cell is CellsUsed()
    int NewCell();              // AllocCell(1); gives its index
    int CellsUsed() const { return cellsUsed_; }
    // Cell by index; an index outside 1..4096 reads as the unset cell.
    const Cell& CellAt(int index) const {
        return index >= 1 && index <= kCellCount ? heap_[static_cast<std::size_t>(index)] : unset_;
    }
    Cell& MutableCell(int index);  // 1..CellsUsed, else LispError
    const Cell& UnsetCell() const { return unset_; }

    // --- symbols ---
    int NewSymbolSlot();  // gives the new slot's index
    int LookupSymbol(std::string_view name);
    int InternSymbol(std::string_view name, int attribute);
    void HashInsert(int index);
    void HashRemove(int index);
    void SetSymbolValue(const Cell& cell, int index) { CopyValueParts(SymbolAt(index), cell); }
    void PopLocals(int n);
    // Creates a local variable at BindingLevel named as written; gives its index.
    int CreateLocal(const Text& name);
    Symbol& SymbolAt(int index);  // 1..374, else LispError
    int SymbolCount() const { return symbolCount_; }
    int BindingLevel() const { return bindingLevel_; }
    void RaiseBindingLevel() {
        ++bindingLevel_;
        LookupsChanged();
    }
    void LowerBindingLevel() {
        --bindingLevel_;
        LookupsChanged();
    }
    const HashNode& HashNodeAt(int index) const;
    int FreeNodeHead() const { return freeNodeHead_; }
    // The current value of a (global or visible local) variable; type ctUnset when unknown.
    void ReadGlobalVar(std::string_view name, Cell& out);

    // --- what the built-ins share ---
    host::Host& GetHost() { return host_; }
    PlayerState& Player() { return player_; }
    StringStore& StringStores(int number) { return stores_.at(static_cast<std::size_t>(number)); }
    std::mt19937& RandomGenerator() { return random_; }

  private:
    friend class SpecialForms;

    // evaluation internals
    void AskAbort();
    // Moves a cursor standing on `element` on to the rest of the list, as NextArg does.
    static void StepCursor(Cell& cursor, const Cell& element) {
        cursor.carType = element.cdrType;
        cursor.carInt = element.cdrInt;
        cursor.carText = element.cdrText;
        cursor.endMark = 0;
        cursor.cdrType = ctNil;
    }
    // Eval of a list element as CellCar gives it (end mark and cdr type cleared).
    Cell EvalElement(const Cell& element) {
        if (element.quotes == 0 && element.carType == ctList) return EvalForm(element);
        AtomStep(element.location);
        return AtomValue(element);
    }
    // An atom's evaluation step: atoms cannot nest, so it only checks the bound it would pass.
    void AtomStep(LocationId location) {
        if (evalDepth_ >= kMaxEvalDepth) FailTooDeep(location);
        AbortCheck();
    }
    // The value of an atom element, its step taken.
    Cell AtomValue(const Cell& element) {
        const bool variable = element.quotes == 0 && element.carType == ctSymbol;
        Cell result = variable ? ApplySymbol(element) : element;  // (made in place)
        if (!variable) {
            result.endMark = 0;
            result.cdrType = ctNil;
            if (result.quotes > 0) --result.quotes;
        }
        return result;
    }
    Cell EvalForm(const Cell& form);
    Cell ApplySymbol(const Cell& cell) {
        const int index = LookupSymbolCell(cell);
        const Symbol& symbol = symbols_[static_cast<std::size_t>(index)];
        if (index == 0 || (symbol.attribute & (saVariable | saConstant)) == 0) {
            FailVariable(cell, index);
        }
        Cell result;
        CopyValueParts(result, symbol);
        return result;
    }
    Cell ApplyForm(const Cell& cell);
    // A user function's call: every argument's value is made first, by nextValue() in the
    // caller's scope, left to right; then the frame is made. The definition is the one the
    // function had when the call began.
    template <typename NextValue>
    Cell CallWithArguments(int symbolIndex, int parameterCount, NextValue nextValue) {
        const int holder = symbols_[static_cast<std::size_t>(symbolIndex)].carInt;
        if (parameterCount == 1) {  // the commonest call: its value waits here
            Cell value = nextValue();
            return RunUserFunction(symbolIndex, holder, 1, &value);
        }
        struct Restore {  // the values are the call's own until it ends, however it ends
            std::size_t& top;
            std::size_t saved;
            ~Restore() { top = saved; }
        } const restore{argumentTop_, argumentTop_};
        const std::size_t first = argumentTop_;
        const std::size_t end = first + static_cast<std::size_t>(parameterCount);
        if (argumentValues_.size() < end) argumentValues_.resize(end);
        for (std::size_t at = first; at < end; ++at) {
            Cell value = nextValue();  // may call functions, whose values go above ours
            argumentValues_[at] = std::move(value);
            argumentTop_ = at + 1;
        }
        return RunUserFunction(symbolIndex, holder, parameterCount, argumentValues_.data() + first);
    }
    // values: the arguments' values, handed over to the parameters before the body runs.
    Cell RunUserFunction(int symbolIndex, int holder, int parameterCount, Cell* values);
    Cell EvalOnlyForm(const Cell& element, bool unwrap);
    Cell EvalForms(const Cell& list, int from, int count, bool unwrap);
    Cell WalkForms(Cell& cursor, int from, int count, bool unwrap);
    Cell EvalLastForm(Cell& cursor, bool unwrap);
    [[noreturn, gnu::cold]] void FailTooDeep(LocationId location) const;
    [[noreturn, gnu::cold]] void FailVariable(const Cell& cell, int index) const;
    [[noreturn, gnu::cold]] void FailElementType(std::string_view name, const Cell& element) const;
    Cell CallBuiltin(int attribute, const Text& name, Cell& args);
    Cell ApplyIntegerRule(const IntegerRule& rule, std::string_view routine, Cell& args);
    Cell CallFixedBuiltin(int attribute, const Text& name, Cell& args, int count, int mask);
    Cell RunHandler(const BuiltinEntry& entry, std::string_view routine, Cell& args, Cell* values);
    struct FunctionShape {
        int holder = 0;
        Cell params;
        Cell body;
        int bodyLength = 0;
    };
    // The shape of the function's definition held at `holder`, worked out once per definition.
    const FunctionShape& ShapeOf(int symbolIndex, int holder) {
        FunctionShape& shape = shapes_[static_cast<std::size_t>(symbolIndex)];
        if (shape.holder != holder) LearnShape(holder, shape);
        return shape;
    }
    void LearnShape(int holder, FunctionShape& shape);
    // The row for the name exactly as written; nullptr when the name is no registered built-in
    // name (a call written in capitals), which leaves the default result.
    const BuiltinEntry* FindBuiltin(int attribute, const Text& name, LocationId location) {
        NameTable::Dispatch& cached = names_.DispatchOf(names_.IndexOf(name));
        if (cached.attribute == attribute) return cached.builtin;
        return FindBuiltinRow(attribute, name, location, cached);
    }
    const BuiltinEntry* FindBuiltinRow(int attribute, const Text& name, LocationId location,
                                       NameTable::Dispatch& cached);
    // LookupSymbol of a symbol cell's name (the folded name is cached with the text).
    int LookupSymbolCell(const Cell& cell) {
        if (cell.carText.empty()) return 0;
        return FindByName(names_.FoldedIndexOf(cell.carText), false);
    }
    // The symbol a name index resolves to (Symbols.cpp explains the search): the newest fitting
    // symbol of the name, unless an older one of the name reaches as high a level.
    int FindByName(std::int32_t nameIndex, bool variablesOnly) const {
        for (int index = names_.Newest(nameIndex); index != 0;) {
            const Symbol& symbol = symbols_[static_cast<std::size_t>(index)];
            if (symbol.level <= bindingLevel_ &&
                (!variablesOnly || symbol.attribute == saVariable)) {
                return symbol.maxBelow < symbol.level ? index
                                                      : FindAmongOlder(index, variablesOnly);
            }
            index = symbol.older;
        }
        return 0;
    }
    int FindAmongOlder(int newest, bool variablesOnly) const;
    int InternText(const Text& name, int attribute, int level);
    void Vacate(int index);
    void EnterIndex(int index, std::int32_t nameIndex);
    void LeaveIndex(int index);
    void LinkSameName(int index, std::int32_t nameIndex);
    void UnlinkSameName(int index, std::int32_t nameIndex);
    // setq's target: the variable whose stored name equals the name exactly as written (its
    // exact name index), at the highest level not above BindingLevel, first in table order
    // among equals; 0 when there is none. Found after the value is made: making it may have
    // changed them.
    int SetqTarget(std::int32_t name) const { return FindByName(name, true); }
    // setq's assignment of its evaluated value to its target, or to the variable as written
    // when there is none.
    void AssignSetq(int target, const Cell& variable, const Cell& value, LocationId formLocation) {
        if (target == 0) return AssignUndeclared(variable, value, formLocation);
        CopyValueParts(symbols_[static_cast<std::size_t>(target)], value);
    }
    [[gnu::cold]] void AssignUndeclared(const Cell& variable, const Cell& value,
                                        LocationId formLocation);
    [[noreturn]] void FailNesting(LocationId location, std::string_view message) const;
    // Kept out of line: CheckArgCount runs on every call.
    [[noreturn, gnu::cold]] void FailArgCount(std::string_view name, const Cell& cursor) const;

    // form plans (FormPlans.cpp)
    // The first node of the form's plan; -1 when it has none (or none yet).
    std::int32_t PlanOf(const Cell& form) {
        if constexpr (!kFormPlans) return -1;
        if (form.carInt < 1 || form.carInt > kCellCount) return -1;
        PlanSlot& slot = plans_[static_cast<std::size_t>(form.carInt)];
        if (slot.epoch != planEpoch_) return PlanOnSecondSight(form, slot);
        return slot.first;
    }
    std::int32_t PlanOnSecondSight(const Cell& form, PlanSlot& slot);
    void MakePlan(const Cell& form, PlanSlot& slot);
    int PlannedHead(const Cell& form);
    bool ArgumentCells(const Cell& form, int min, int max, std::array<int, 3>& cells);
    bool PlanSpecialForm(const Cell& form);
    bool PlanCall(const Cell& form);
    bool PlanRule(const Cell& form, int cell, bool integerNeeded);
    bool PlanMeasure(const Cell& form, int cell);
    void PlanArgument(int cell, bool integerNeeded);
    // FindByName(name, false), remembered in the memo.
    int Resolve(std::int32_t name, NameMemo& memo) {
        if (memo.epoch != lookupEpoch_) {
            memo.symbol = FindByName(name, false);
            memo.epoch = lookupEpoch_;
        }
        return memo.symbol;
    }
    // Called whenever a name may find another symbol than before: a symbol entering or leaving
    // the index, the binding level changing. (64 bits never wrap.)
    void LookupsChanged() { ++lookupEpoch_; }
    bool HeadHolds(PlanNode& node) {
        const int index = Resolve(node.name, node.found);
        return index == node.symbol &&
               symbols_[static_cast<std::size_t>(index)].attribute == node.attribute;
    }
    // Whether the planned form's head still finds what it found when planned, and, for setq,
    // the check setq makes before it evaluates the value holds. Inline: every planned form's
    // evaluation asks it.
    bool PlanHolds(PlanNode& plan) {
        if (!HeadHolds(plan)) return false;
        if (plan.kind == PlanNode::kCall) {
            return symbols_[static_cast<std::size_t>(plan.symbol)].cdrInt == plan.count;
        }
        if (plan.kind != PlanNode::kSetq) return true;
        const int index = Resolve(plan.variable, plan.variableFound);
        return index != 0 &&
               (symbols_[static_cast<std::size_t>(index)].attribute & (saPlain | saVariable)) != 0;
    }
    Cell RunPlan(std::size_t first, const Cell& form);
    Cell RunSetq(std::size_t first, const Cell& form);
    int PlannedTarget(std::size_t first, std::int32_t name);
    Cell ElseOmitted(const Cell& thenBranch, LocationId location);
    std::int32_t RunPlanRule(std::size_t& at);
    // The value of an element (setq's value, if's test and branches, a function's argument)
    // at its turn; at moves past its nodes. A nested rule's is PlanRuleValue's.
    Cell PlanValue(std::size_t& at) {
        const PlanNode& node = planNodes_[at];
        if (node.kind == PlanNode::kRule) return PlanRuleValue(at);
        return EvalElement(CellAt(planNodes_[at++].cells[0]));
    }
    Cell PlanRuleValue(std::size_t& at);
    // Whether if's test, at its turn, gives anything but nil; at moves past its nodes. A nested
    // rule's test is PlanRuleTest's.
    bool PlanTest(std::size_t& at) {
        const PlanNode& node = planNodes_[at];
        if (node.kind == PlanNode::kRule) return PlanRuleTest(at);
        return EvalElement(CellAt(planNodes_[at++].cells[0])).carType != ctNil;
    }
    bool PlanRuleTest(std::size_t& at);
    template <typename Planned, typename Written>
    auto NestedRule(std::size_t& at, Planned planned, Written written);
    std::int32_t PlanInteger(std::size_t& at, int head);
    std::int32_t OtherInteger(std::size_t& at, int head);
    std::int32_t PlanMeasureValue(std::size_t& at, int head);
    std::int32_t IntegerOf(int head, const Cell& element, const Cell& value) const;
    void ForgetPlans();

    // reader internals
    Text TokenText(std::string_view token);
    bool ReadAtom(const Text& token, int cell, bool car);
    int TakeToken(int before, int& pos, int last, Text& token) const;
    void ReadElement(int before, int& pos, int last, int cell);
    void ReadDottedCdr(int before, int& pos, int last, int cell);
    int ReadSubList(int before, int pos, int last, LocationId location);
    LocationId PlaceLocation(const std::string& place, int line);
    void PrintInto(std::string& out, const Cell& cell, int depth) const;

    // initialisation internals
    void ResetStore();
    void RegisterBuiltins();
    void BuildDispatch(BuiltinTables tables);
    bool ApplyDirective(const std::string& line);
    void AppendFileLines(const std::string& path);

    host::Host& host_;
    PlayerState& player_;
    std::unordered_map<std::string_view, BuiltinEntry> builtins_;

    std::array<Cell, kCellCount + 1> heap_{};
    int cellsUsed_ = 0;
    // ListLength's answers by first cell, valid while no heap cell has been written since
    // (every write moves heapEpoch_ on): argument lists are counted on every call.
    struct LengthMemo {
        std::uint32_t epoch = 0;
        std::int32_t length = 0;
    };
    mutable std::array<LengthMemo, kCellCount + 1> lengths_{};
    std::uint32_t heapEpoch_ = 1;
    void HeapWritten();
    int CountList(int first) const;
    int CountLength(const Cell& v) const;
    Cell unset_;
    std::array<Symbol, kSymbolCount + 1> symbols_{};
    std::array<FunctionShape, kSymbolCount + 1> shapes_{};
    int symbolCount_ = 0;           // the highest slot in use
    std::vector<int> vacantSlots_;  // empty slots below it, left by removed locals
    int bindingLevel_ = 0;
    std::uint64_t lookupEpoch_ = 1;  // see LookupsChanged
    std::array<HashNode, kHashNodes + 1> nodes_{};
    // Kept with the hash index so that entering and removing never walk a chain: the node
    // before each node, the last node of each bucket, the node holding each symbol.
    std::array<std::int32_t, kHashNodes + 1> nodePrevious_{};
    std::array<std::int32_t, kHashBuckets + 1> bucketLast_{};
    std::array<std::int32_t, kSymbolCount + 1> symbolNode_{};
    int freeNodeHead_ = kHashBuckets + 1;
    NameTable names_;

    bool ready_ = false;
    bool strict_ = false;
    std::string banner_;
    std::vector<std::string> sourceLines_;
    std::vector<Text> tokens_;
    std::array<Text, 128> singleByteTokens_;  // TokenText's one-byte tokens
    std::vector<LocationId> tokenLocations_;
    std::vector<std::string> locationTexts_;  // index 0: the empty location
    std::unordered_map<std::string, LocationId> locationIds_;
    std::array<StringStore, kStringStoreCount> stores_;
    std::mt19937 random_;

    int evalDepth_ = 0;
    int nestingDepth_ = 0;
    // The values of user-function calls' arguments, waiting for their frames (CallWithArguments).
    std::vector<Cell> argumentValues_;
    std::size_t argumentTop_ = 0;

    std::vector<PlanNode> planNodes_;
    std::array<PlanSlot, kCellCount + 1> plans_{};
    std::uint32_t planEpoch_ = 1;
    int plannedHigh_ = 0;  // the highest cell any plan was made from
    int plansRunning_ = 0;
};

}  // namespace lisp
