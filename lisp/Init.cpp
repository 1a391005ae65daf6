// Construction, initialisation (empty heap and table, registration of the built-in names and
// global variables) and clean-up.
#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <unordered_map>

#include "Interpreter.h"
#include "Registry.h"

namespace lisp {

Interpreter::Interpreter(host::Host& host, PlayerState& player, BuiltinTables tables)
    : host_(host), player_(player), banner_(kInterpreterBanner) {
    BuildDispatch(std::move(tables));
    ResetStore();
}

namespace {

// Rules take integers: any number of them, or exactly two to fold (the two-integer group).
bool TakesIntegerRule(int attribute, const IntegerRule& rule) {
    return attribute == saArithmetic || (attribute == saTwoIntegers && rule.combine != nullptr);
}

}  // namespace

// Every registered built-in name gets an entry; the tables fill in the handlers.
void Interpreter::BuildDispatch(BuiltinTables tables) {
    std::unordered_map<std::string_view, int> attributes;
    for (const auto* list : {&StandardRegistration(), &AutomationRegistration()}) {
        for (const RegisteredName& registered : *list) {
            if (registered.attribute != saSpecialForm) {
                builtins_.emplace(registered.name, BuiltinEntry{});
                attributes.emplace(registered.name, registered.attribute);
            }
        }
    }
    for (const BuiltinTable& table : tables) {
        for (const BuiltinRow& row : table.rows) {
            const auto found = builtins_.find(row.name);
            if (found == builtins_.end()) {
                throw std::invalid_argument("not a registered built-in name: " +
                                            std::string(row.name));
            }
            if (found->second.Implemented()) {
                throw std::invalid_argument("built-in supplied twice: " + std::string(row.name));
            }
            if (!row.rule.Empty() && !TakesIntegerRule(attributes.at(row.name), row.rule)) {
                throw std::invalid_argument("no integer rule fits this built-in: " +
                                            std::string(row.name));
            }
            found->second = BuiltinEntry{row.handler, row.rule, table.context, row.measure};
        }
    }
}

void Interpreter::ResetStore() {
    // Only cells handed out are ever written, so the cells past them are still empty.
    unset_ = Cell();
    std::fill(heap_.begin() + 1, heap_.begin() + 1 + cellsUsed_, unset_);
    HeapWritten();
    ForgetPlans();
    cellsUsed_ = 0;
    symbolCount_ = 0;
    vacantSlots_.clear();
    bindingLevel_ = 0;
    LookupsChanged();
    evalDepth_ = 0;
    nestingDepth_ = 0;
    symbols_.fill(Symbol());
    shapes_.fill(FunctionShape());
    for (int i = 1; i <= kHashBuckets; ++i) nodes_[static_cast<std::size_t>(i)] = HashNode{0, 0};
    freeNodeHead_ = kHashBuckets + 1;
    nodePrevious_.fill(0);
    symbolNode_.fill(0);
    for (int i = 1; i <= kHashBuckets; ++i) bucketLast_[static_cast<std::size_t>(i)] = i;
    for (int j = kHashBuckets + 1; j <= kHashNodes; ++j) {
        nodes_[static_cast<std::size_t>(j)] = HashNode{0, j + 1};
    }
    names_.ClearNewest();
    locationTexts_.assign(1, std::string());
    locationIds_.clear();
}

void Interpreter::InitInterpreter() {
    banner_ = std::string(kInterpreterBanner);
    strict_ = false;
    random_.seed(static_cast<std::mt19937::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));
    ResetStore();
    player_.OriginX = 0;
    player_.OriginY = 0;
    RegisterBuiltins();
    sourceLines_ = {};
    tokens_ = {};
    tokenLocations_ = {};
    for (StringStore& store : stores_) store = {};
    ready_ = true;
}

void Interpreter::RegisterBuiltins() {
    const char failure[] = "ビルトイン関数をシンボルテーブルに登録できません";
    for (const auto* list : {&StandardRegistration(), &AutomationRegistration()}) {
        for (const RegisteredName& registered : *list) {
            if (InternSymbol(registered.name, registered.attribute) <= 0) throw LispError(failure);
        }
    }
    for (const GlobalVariable& global : GlobalRegistration(player_.settings)) {
        const int index = InternSymbol(global.name, global.attribute);
        if (index <= 0) throw LispError(failure);
        SetSymbolValue(global.value, index);
    }
}

void Interpreter::CleanupInterpreter() {
    if (!ready_) return;
    for (StringStore& store : stores_) store = {};
    tokenLocations_ = {};
    tokens_ = {};
    sourceLines_ = {};
    ready_ = false;
}

}  // namespace lisp
