#include "RegisteredNames.h"

#include "AutomationRegistry.h"
#include "Cell.h"
#include "Registry.h"

namespace reference {

namespace {

std::string_view FunctionKind(std::int32_t attribute) {
    if (attribute == lisp::saSpecialForm) return "special-form";
    if (attribute == lisp::saAutomation) return "automation";
    return "built-in";
}

}  // namespace

std::vector<RegisteredEntry> RegisteredNames() {
    std::vector<RegisteredEntry> entries;
    for (const auto* list :
         {&lisp::StandardRegistration(), &automation::AutomationRegistration()}) {
        for (const auto& registered : *list) {
            entries.push_back({std::string(registered.name), FunctionKind(registered.attribute)});
        }
    }
    for (const auto& global : automation::GlobalRegistration(session::Settings{})) {
        entries.push_back({std::string(global.name),
                           global.attribute == lisp::saConstant ? "constant" : "variable"});
    }
    return entries;
}

}  // namespace reference
