// Interpreter: one Vesk Lisp interpreter with everything it owns (cell heap, symbol table,
// reader state, string stores). No global state: create as many as you like.
//
// Built-in handlers (see Builtins.h) get the interpreter through BuiltinCall::lisp and use
// the toolkit below: Eval, CellCar, CellCdr, NextArg, NthElement, ListLength, CheckArgCount,
// EvalArgOfType, CheckArgType, CheckSymbolAttr, Fail (LispError with the report format),
// PrintCell, and ListBuilder to return new lists. Values are Cell records passed by copy.
// The bodies of the hot inline members are in InterpreterInline.h.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Builtins.h"
#include "Cell.h"
#include "CellHeap.h"
#include "CellRoots.h"
#include "Embedding.h"
#include "Host.h"
#include "LispError.h"
#include "ListBuilder.h"
#include "ListReader.h"
#include "NameTable.h"
#include "PlanRunner.h"
#include "ReaderState.h"
#include "ScopedDepth.h"
#include "SymbolTable.h"

namespace lisp {

inline constexpr std::string_view kInterpreterBanner = "Vesk Lisp V0.60";
constexpr int kStringStoreCount = 8;
using StringStore = std::vector<std::string>;

// Native recursion bounds: deeper nesting ends in a LispError instead of a stack overflow.
constexpr int kMaxEvalDepth = 3000;     // nested Eval calls
constexpr int kMaxNestingDepth = 1000;  // list nesting met by the reader and the printer

struct BuiltinEntry {
    BuiltinHandler handler = nullptr;
    IntegerRule rule;
    void* context = nullptr;
    StringMeasure measure = nullptr;
    TypeTest typeTest = nullptr;
    bool Implemented() const { return handler != nullptr || !rule.Empty(); }
};

class Interpreter : private PlanRunner {
  public:
    // embedding: what the program adds (its built-in groups, names and hooks: Embedding.h).
    explicit Interpreter(host::Host& host, Embedding embedding = {});
    Interpreter(const Interpreter&) = delete;
    Interpreter& operator=(const Interpreter&) = delete;

    // --- initialisation, loading, top-level evaluation ---
    void InitInterpreter();
    void CleanupInterpreter();
    bool InterpreterReady() const { return ready_; }
    const std::string& InterpreterBanner() const { return banner_; }
    bool StrictDeclarations() const { return strict_; }
    // Reads and evaluates a script file; false when it does not exist or the external
    // converter cannot be started. printed (when given) receives the printed last value. A
    // file that cannot be read, is not a regular file or is too large is an error of load at
    // from.
    bool LoadFile(const std::string& name, std::string* printed = nullptr, LocationId from = 0);
    // The steps of `load-string`: the text as one source line, place text "load-string".
    void LoadString(const std::string& text);
    // The Lisp console's run: fresh interpreter, the lines, Tokenize with an empty place,
    // ReadForms(0, 0), EvalTopLevel(0, 0), clean-up; gives the printed result.
    std::string EvaluateConsoleText(const std::vector<std::string>& lines);
    int PreprocessLine(const std::string& line);
    std::string StripComment(const std::string& line) const;
    // The top-level forms from cell first on, to cell last; 0 for either: where the last read
    // started, where it ended.
    std::string EvalTopLevel(int first, int last);  // the printed last value
    Cell EvalTopLevelValue(int first, int last);    // the last value, not printed

    // --- reader and printer ---
    void Tokenize(const std::string& place);
    int ReadList(int before, int last);
    int ReadForms(int first, int last);
    std::string PrintCell(const Cell& cell) const;
    std::vector<std::string>& SourceLines() { return reader_.sourceLines; }
    int TokenCount() const { return static_cast<int>(reader_.tokens.size()); }
    std::string_view Token(int index) const;          // "" outside the list
    std::string_view TokenLocation(int index) const;  // "" outside the list

    // --- evaluation ---
    Cell Eval(const Cell& cell);
    Cell Apply(const Cell& cell);
    Cell CallUserFunction(int symbolIndex, Cell& args);
    // The forms from..count of a list in turn, stopping at a value `return` or `quit` carries;
    // unwrap: a function's body, whose caller takes what `return` carries.
    Cell EvalBody(const Cell& list, int from, int count, bool unwrap = false);
    // Eval(NextArg(cursor)) and EvalArgOfType(name, mask, NextArg(cursor)) without copying
    // the argument first: the same results and reports, for the hot paths.
    Cell EvalNextArg(Cell& cursor);
    Cell EvalNextArgOfType(std::string_view name, int mask, Cell& cursor);
    // EvalNextArgOfType(name, ctInteger, cursor).carInt without building a value cell for an
    // integer written in place or held by a variable.
    std::int32_t EvalNextInteger(std::string_view name, Cell& cursor);
    // The same for an element of a list, as CellCar gives it.
    std::int32_t EvalElementInteger(std::string_view name, const Cell& element);
    // Eval(CellCar(v)) without copying the element first.
    Cell EvalCar(const Cell& v) {
        Cell cursor = v;
        return EvalNextArg(cursor);
    }
    // The break key's question; one key-state query when the key may be down (asked first:
    // while no key is held, that is all a step costs).
    void AbortCheck();

    // --- toolkit for handlers ---
    Cell CellCar(const Cell& v) const;
    Cell CellCdr(const Cell& v) const;
    Cell NextArg(Cell& cursor) const;
    // NextArg without the element.
    void SkipArg(Cell& cursor) const;
    Cell NthElement(int n, const Cell& v) const;
    int ListLength(const Cell& v) const { return heap_.ListLength(v); }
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

    // --- cells ---
    // A new empty cell (after a collection when one is due); gives its index. location: where
    // it is wanted, for the report when every cell is live.
    int NewCell(LocationId location);
    int CellsUsed() const { return heap_.Used(); }
    // Cell by index; an index outside 1..CellsUsed reads as the unset cell.
    const Cell& CellAt(int index) const { return heap_.At(index); }
    Cell& MutableCell(int index);  // 1..CellsUsed, else LispError
    // Reclaims every cell nothing reaches (CellHeap.h).
    void Collect();
    // The check mode: a collection before every new cell and every read (CellHeap.h).
    void CheckCells(bool on) { heap_.SetChecking(on); }
    // The macro menu's entries, kept while the menu may run their actions.
    void KeepMenuEntries(const Cell& entries) { menuEntries_ = entries; }
    // The scopes that keep values and forms while they are used (CellRoots.h).
    CellRoots& Roots() { return roots_; }

    // --- symbols ---
    SymbolTable& Symbols() { return symbols_; }
    const SymbolTable& Symbols() const { return symbols_; }
    // The current value of a (global or visible local) variable; type ctUnset when unknown.
    void ReadGlobalVar(std::string_view name, Cell& out);

    // --- what the built-ins share ---
    host::Host& GetHost() { return host_; }
    StringStore& StringStores(int number) { return stores_.at(static_cast<std::size_t>(number)); }
    std::mt19937& RandomGenerator() { return random_; }

  private:
    friend class SpecialForms;
    friend class FormPlanner;
    friend class ListBuilder;
    friend class ListReader;
    friend class PlanRunner;

    // evaluation internals
    void AskAbort();
    // A form to apply, not an atom or a quoted list.
    static bool IsForm(const Cell& cell) { return cell.quotes == 0 && cell.carType == ctList; }
    // An unquoted symbol: evaluated, it gives the value it holds.
    static bool IsVariable(const Cell& cell) {
        return cell.quotes == 0 && cell.carType == ctSymbol;
    }
    // One evaluation step that applies a form, for as long as it lives. Always inlined: left
    // to itself the compiler calls its destructor out of line on every form.
    class FormStep {
      public:
        [[gnu::always_inline]] FormStep(Interpreter& lisp, LocationId location);
        [[gnu::always_inline]] ~FormStep() {}
        FormStep(const FormStep&) = delete;
        FormStep& operator=(const FormStep&) = delete;

      private:
        ScopedDepth depth_;
    };
    // Moves a cursor standing on `element` on to the rest of the list, as NextArg does.
    static void StepCursor(Cell& cursor, const Cell& element);
    // Eval of a list element as CellCar gives it (end mark and cdr type cleared).
    Cell EvalElement(const Cell& element);
    // An atom's evaluation step: atoms cannot nest, so it only checks the bound it would pass.
    void AtomStep(LocationId location);
    // The value of an atom element, its step taken.
    Cell AtomValue(const Cell& element);
    Cell EvalForm(const Cell& form);
    Cell ApplySymbol(const Cell& cell);
    void MarkRoots();
    void ForgetFreedShapes();
    Cell ApplyForm(const Cell& cell);
    // A user function's call: every argument's value is made first, by nextValue() in the
    // caller's scope, left to right; then the frame is made. The definition is the one the
    // function had when the call began.
    template <typename NextValue>
    Cell CallWithArguments(int symbolIndex, int parameterCount, NextValue nextValue);
    // values: the arguments' values, handed over to the parameters before the body runs.
    Cell RunUserFunction(int symbolIndex, int holder, int parameterCount, Cell* values);
    Cell EvalOnlyForm(const Cell& element, bool unwrap);
    Cell EvalForms(const Cell& list, int from, int count, bool unwrap);
    Cell EvalFormsInPlace(const Cell& list, int at, int position, int count, bool unwrap);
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
        // The names a call with namedFor arguments binds (-1: none yet), and their exact indices.
        int namedFor = -1;
        std::vector<Text> parameterNames;
        std::vector<std::int32_t> parameterIndices;
    };
    // The shape of the function's definition held at `holder`, worked out once per definition.
    FunctionShape& ShapeOf(int symbolIndex, int holder);
    void LearnShape(int holder, FunctionShape& shape);
    void NameParameters(FunctionShape& shape, int parameterCount);
    // The row for the name exactly as written; nullptr when the name is no registered built-in
    // name (a call written in capitals), which leaves the default result.
    const BuiltinEntry* FindBuiltin(int attribute, const Text& name, LocationId location);
    const BuiltinEntry* FindBuiltinRow(int attribute, const Text& name, LocationId location,
                                       NameTable::Dispatch& cached);
    NameTable& Names() { return symbols_.Names(); }
    // LookupSymbol of a symbol cell's name (the folded name is cached with the text).
    int LookupSymbolCell(const Cell& cell);
    int FindByName(std::int32_t nameIndex, bool variablesOnly) const {
        return symbols_.FindByName(nameIndex, variablesOnly);
    }
    // setq's target: the variable whose stored name equals the name exactly as written (its
    // exact name index), at the highest level not above BindingLevel, first in table order
    // among equals; 0 when there is none. Found after the value is made: making it may have
    // changed them.
    int SetqTarget(std::int32_t name) const { return FindByName(name, true); }
    // setq's assignment of its evaluated value to its target, or to the variable as written
    // when there is none.
    void AssignSetq(int target, const Cell& variable, const Cell& value, LocationId formLocation);
    [[gnu::cold]] void AssignUndeclared(const Cell& variable, const Cell& value,
                                        LocationId formLocation);
    // Kept out of line: CheckArgCount runs on every call.
    [[noreturn, gnu::cold]] void FailArgCount(std::string_view name, const Cell& cursor) const;

    // initialisation internals
    void ResetStore();
    void RegisterBuiltins();
    void BuildDispatch();
    bool ApplyDirective(const std::string& line);
    void AppendFileLines(const std::string& path);

    host::Host& host_;
    Embedding embedding_;
    std::unordered_map<std::string_view, BuiltinEntry> builtins_;

    CellHeap heap_;
    SymbolTable symbols_;
    std::array<FunctionShape, kSymbolCount + 1> shapes_{};
    ReaderState reader_;

    bool ready_ = false;
    bool strict_ = false;
    std::string banner_;
    std::array<StringStore, kStringStoreCount> stores_;
    std::mt19937 random_;

    // What the collector marks besides the symbols (CellHeap.h).
    CellRoots roots_;
    Cell menuEntries_;
    // The cells the last read filled: first, last (first - 1 when it read nothing).
    int readFirst_ = 1;
    int readLast_ = 0;

    int evalDepth_ = 0;
    int nestingDepth_ = 0;
    // The values of user-function calls' arguments, waiting for their frames (CallWithArguments).
    std::vector<Cell> argumentValues_;
    std::size_t argumentTop_ = 0;
};

}  // namespace lisp

#include "InterpreterInline.h"
#include "PlanRunnerInline.h"
