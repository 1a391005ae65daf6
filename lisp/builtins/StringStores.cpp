#include "StringStores.h"

#include <algorithm>
#include <string>

#include "CoreArgs.h"
#include "FileText.h"
#include "JString.h"
#include "SameText.h"
#include "StoreFile.h"

namespace lisp {

namespace {

// CheckStoreNumber: the store of that number, or the error naming the number.
StringStore& CheckStoreNumber(BuiltinCall& call, std::int32_t number) {
    if (number < 0 || number >= kStringStoreCount) {
        call.lisp.Fail(call.args.location, call.name, "strings 番号が不正です",
                       std::to_string(number));
    }
    return call.lisp.StringStores(number);
}

StringStore& NextStore(BuiltinCall& call, Cell& cursor) {
    return CheckStoreNumber(call, NextInteger(call, cursor));
}

bool IsLineNumber(const StringStore& store, std::int32_t line) {
    return line >= 1 && static_cast<std::size_t>(line) <= store.size();
}

std::size_t LineIndex(std::int32_t line) {
    return static_cast<std::size_t>(line) - 1;
}

Cell MakeCount(const StringStore& store) {
    return MakeInteger(static_cast<std::int32_t>(store.size()));
}

void Load(BuiltinCall& call) {
    call.lisp.CheckArgCount(call.name, 2, 2, call.args);
    Cell& cursor = call.args;
    const std::string path = NativePath(NextText(call, cursor));
    StringStore& store = NextStore(call, cursor);
    if (!FileExists(path)) {
        call.result = MakeNil();
        return;
    }
    ReadStoreFile(path, store, FileReader{call.lisp.LocationText(call.args.location), call.name});
    call.result = MakeCount(store);
}

// The mode: "w" when absent or written as nil, else the text lower-cased.
std::string SaveMode(BuiltinCall& call, Cell& cursor) {
    if (NextIsAbsentOrNil(call, cursor)) return "w";
    return jstr::JLowerCase(NextText(call, cursor));
}

void Save(BuiltinCall& call) {
    call.lisp.CheckArgCount(call.name, 2, 3, call.args);
    Cell cursor = call.args;
    const std::string path = NativePath(NextText(call, cursor));
    const StringStore& store = NextStore(call, cursor);
    const std::string mode = SaveMode(call, cursor);
    if (mode == "w") {
        RewriteStoreFile(path, store);
    } else if (mode == "a") {
        AppendStoreFile(path, store);
    } else {
        call.lisp.Fail(call.args.location, call.name, "アクセスモード指定が不正です", mode);
    }
}

void Clear(BuiltinCall& call) {
    CheckStoreNumber(call, call.values[0].carInt).clear();
}

void Count(BuiltinCall& call) {
    call.result = MakeCount(CheckStoreNumber(call, call.values[0].carInt));
}

void GetString(BuiltinCall& call) {
    const StringStore& store = CheckStoreNumber(call, call.values[0].carInt);
    const std::int32_t line = call.values[1].carInt;
    call.result = IsLineNumber(store, line) ? MakeString(store[LineIndex(line)]) : MakeNil();
}

// The arguments of set-string and insert: a text, a store number and a line number, all
// evaluated before the store number is checked.
struct TextForLine {
    std::string text;
    StringStore& store;
    std::int32_t line;
};

TextForLine NextTextForLine(BuiltinCall& call) {
    call.lisp.CheckArgCount(call.name, 3, 3, call.args);
    Cell& cursor = call.args;
    std::string text = NextText(call, cursor);
    const std::int32_t number = NextInteger(call, cursor);
    const std::int32_t line = NextInteger(call, cursor);
    return TextForLine{std::move(text), CheckStoreNumber(call, number), line};
}

void SetString(BuiltinCall& call) {
    TextForLine args = NextTextForLine(call);
    if (!IsLineNumber(args.store, args.line)) {
        call.lisp.Fail(call.args.location, call.name, "データ番号が不正です",
                       std::to_string(args.line));
    }
    args.store[LineIndex(args.line)] = std::move(args.text);
}

// 1-based number of the first line that qualifies; 0 when none does.
template <typename Qualifies>
std::int32_t FirstLine(const StringStore& store, Qualifies qualifies) {
    const auto found = std::find_if(store.begin(), store.end(), qualifies);
    return found == store.end() ? 0 : static_cast<std::int32_t>(found - store.begin()) + 1;
}

// Without a position: the first line equal to the text as a whole, case ignored. With a
// position p: the first line where the text first occurs at character position p.
void Find(BuiltinCall& call) {
    call.lisp.CheckArgCount(call.name, 2, 3, call.args);
    Cell& cursor = call.args;
    const std::string text = NextText(call, cursor);
    const StringStore& store = NextStore(call, cursor);
    if (NextIsAbsentOrNil(call, cursor)) {
        call.result = MakeInteger(FirstLine(
            store, [&](const std::string& line) { return jstr::JSameTextIgnoreCase(line, text); }));
        return;
    }
    const std::int32_t position = NextInteger(call, cursor);
    call.result = MakeInteger(FirstLine(
        store, [&](const std::string& line) { return jstr::JPos(text, line) == position; }));
}

void Delete(BuiltinCall& call) {
    StringStore& store = CheckStoreNumber(call, call.values[0].carInt);
    const std::int32_t line = call.values[1].carInt;
    if (!IsLineNumber(store, line)) {
        call.result = MakeNil();
        return;
    }
    store.erase(store.begin() + static_cast<std::ptrdiff_t>(LineIndex(line)));
}

void Add(BuiltinCall& call) {
    call.lisp.CheckArgCount(call.name, 2, 2, call.args);
    Cell& cursor = call.args;
    std::string text = NextText(call, cursor);
    NextStore(call, cursor).push_back(std::move(text));
}

void Insert(BuiltinCall& call) {
    TextForLine args = NextTextForLine(call);
    if (!IsLineNumber(args.store, args.line)) {
        call.result = MakeNil();
        return;
    }
    args.store.insert(args.store.begin() + static_cast<std::ptrdiff_t>(LineIndex(args.line)),
                      std::move(args.text));
}

// A copy onto the same store leaves it as it is.
void Copy(BuiltinCall& call) {
    const StringStore& source = CheckStoreNumber(call, call.values[0].carInt);
    StringStore& target = CheckStoreNumber(call, call.values[1].carInt);
    if (&source != &target) target = source;
}

// Cuts the first field off every line; the cut-off fields go to the target store when there
// is one. When the target is the store being cut, it ends up holding the cut-off fields.
void Token(BuiltinCall& call) {
    call.lisp.CheckArgCount(call.name, 2, 3, call.args);
    Cell& cursor = call.args;
    const std::string separator = NextText(call, cursor);
    StringStore& store = NextStore(call, cursor);
    StringStore* target = NextIsAbsentOrNil(call, cursor) ? nullptr : &NextStore(call, cursor);
    StringStore fields;
    for (std::string& line : store) fields.push_back(jstr::JCutToken(line, separator));
    if (target != nullptr) *target = std::move(fields);
}

}  // namespace

std::vector<BuiltinRow> StringStoreRows() {
    return {
        {"strings-load", Load},
        {"strings-save", Save},
        {"strings-clear", Clear},
        {"strings-count", Count},
        {"strings-get-string", GetString},
        {"strings-set-string", SetString},
        {"strings-find", Find},
        {"strings-delete", Delete},
        {"strings-add", Add},
        {"strings-insert", Insert},
        {"strings-copy", Copy},
        {"strings-token", Token},
    };
}

}  // namespace lisp
