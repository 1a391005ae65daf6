// Construction, initialisation (empty heap and table, registration of the built-in names and
// global variables) and clean-up.
#include <array>
#include <chrono>
#include <stdexcept>
#include <unordered_map>

#include "Interpreter.h"
#include "Registry.h"

namespace lisp {

namespace {

constexpr int kEscapeKey = 27;
constexpr bool kNeverPaused = false;

// The registered names in registration order: the standard ones, then the program's.
std::array<const std::vector<RegisteredName>*, 2> NameLists(const Embedding& embedding) {
    return {&StandardRegistration(), &embedding.names};
}

// Rules take integers: any number of them, or exactly two to fold (the two-integer group).
bool TakesIntegerRule(int attribute, const IntegerRule& rule) {
    return attribute == saArithmetic || (attribute == saTwoIntegers && rule.combine != nullptr);
}

}  // namespace

Interpreter::Interpreter(host::Host& host, Embedding embedding)
    : host_(host), embedding_(std::move(embedding)), banner_(kInterpreterBanner) {
    if (embedding_.breakCheck.key == nullptr) embedding_.breakCheck.key = &kEscapeKey;
    if (embedding_.breakCheck.paused == nullptr) embedding_.breakCheck.paused = &kNeverPaused;
    BuildDispatch();
    ResetStore();
}

// Every registered built-in name gets an entry; the tables fill in the handlers.
void Interpreter::BuildDispatch() {
    std::unordered_map<std::string_view, int> attributes;
    for (const std::vector<RegisteredName>* list : NameLists(embedding_)) {
        for (const RegisteredName& registered : *list) {
            if (registered.attribute != saSpecialForm) {
                builtins_.emplace(registered.name, BuiltinEntry{});
                attributes.emplace(registered.name, registered.attribute);
            }
        }
    }
    for (const BuiltinTable& table : embedding_.tables) {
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
            found->second =
                BuiltinEntry{row.handler, row.rule, table.context, row.measure, row.typeTest};
        }
    }
}

void Interpreter::ResetStore() {
    heap_.Reset();
    planner_.Forget();
    symbols_.Reset();
    evalDepth_ = 0;
    nestingDepth_ = 0;
    shapes_.fill(FunctionShape());
    reader_.locationTexts.assign(1, std::string());
    reader_.locationIds.clear();
}

void Interpreter::InitInterpreter() {
    banner_ = std::string(kInterpreterBanner);
    strict_ = false;
    random_.seed(static_cast<std::mt19937::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));
    ResetStore();
    if (embedding_.onInit) embedding_.onInit();
    RegisterBuiltins();
    reader_.sourceLines = {};
    reader_.tokens = {};
    reader_.tokenLocations = {};
    for (StringStore& store : stores_) store = {};
    ready_ = true;
}

void Interpreter::RegisterBuiltins() {
    const char failure[] = "ビルトイン関数をシンボルテーブルに登録できません";
    for (const std::vector<RegisteredName>* list : NameLists(embedding_)) {
        for (const RegisteredName& registered : *list) {
            if (symbols_.Intern(registered.name, registered.attribute) <= 0)
                throw LispError(failure);
        }
    }
    if (!embedding_.globals) return;
    for (const GlobalVariable& global : embedding_.globals()) {
        const int index = symbols_.Intern(global.name, global.attribute);
        if (index <= 0) throw LispError(failure);
        symbols_.SetValue(index, global.value);
    }
}

void Interpreter::CleanupInterpreter() {
    if (!ready_) return;
    for (StringStore& store : stores_) store = {};
    reader_.tokenLocations = {};
    reader_.tokens = {};
    reader_.sourceLines = {};
    ready_ = false;
}

}  // namespace lisp
