#include "AutomationRegistry.h"

#include <string>

namespace automation {

const std::vector<lisp::RegisteredName>& AutomationRegistration() {
    using lisp::saAutomation;
    static const std::vector<lisp::RegisteredName> names = {
        {"key", saAutomation},
        {"click", saAutomation},
        {"open-menu", saAutomation},
        {"halt", saAutomation},
        {"exec", saAutomation},
        {"shell", saAutomation},
        {"get-title", saAutomation},
        {"paste-string", saAutomation},
        {"send", saAutomation},
        {"shift-cell", saAutomation},
        {"set-cell", saAutomation},
        {"get-cell", saAutomation},
        {"open-form", saAutomation},
        {"pause", saAutomation},
        {"write-clipboard", saAutomation},
        {"read-clipboard", saAutomation},
        {"minimize", saAutomation},
        {"get-mouse-x-pos", saAutomation},
        {"get-mouse-y-pos", saAutomation},
        {"get-row", saAutomation},
        {"get-rowcount", saAutomation},
        {"file-opendialog", saAutomation},
        {"autosleep", saAutomation},
        {"get-caret-x-pos", saAutomation},
        {"get-caret-y-pos", saAutomation},
        {"string-match-reg", saAutomation},
        {"activate-window", saAutomation},
        {"get-window-x-pos", saAutomation},
        {"get-window-y-pos", saAutomation},
        {"set-origin", saAutomation},
        {"set-breakkey", saAutomation},
        {"set-position", saAutomation},
        {"readkey", saAutomation},
        {"__copyright", saAutomation},
        {"wait-window", saAutomation},
        {"show-menu", saAutomation},
    };
    return names;
}

std::string EditorSetting(const session::Settings& settings) {
    return settings.editor.empty() ? std::string("c:\\windows\\notepad.exe") : settings.editor;
}

std::vector<lisp::GlobalVariable> GlobalRegistration(const session::Settings& settings) {
    const std::string editor = EditorSetting(settings);
    using lisp::MakeInteger;
    using lisp::MakeNil;
    using lisp::MakeString;
    using lisp::MakeT;
    using lisp::saConstant;
    using lisp::saVariable;
    return {
        {"*RET*", saConstant, MakeString("\r")},
        {"*TAB*", saConstant, MakeString("\t")},
        {"*menu-wait*", saVariable, MakeInteger(settings.menuWait)},
        {"*menu-position*", saVariable, MakeNil()},
        {"*editor*", saVariable, MakeString(editor)},
        {"*form-title*", saVariable, MakeString(settings.formTitle)},
        {"*form-top*", saVariable, MakeInteger(settings.formTop)},
        {"*form-left*", saVariable, MakeInteger(settings.formLeft)},
        {"*form-height*", saVariable, MakeInteger(settings.formHeight)},
        {"*form-width*", saVariable, MakeInteger(settings.formWidth)},
        {"*form-rowcount*", saVariable, MakeInteger(settings.formRowCount)},
        {"*form-colwidth*", saVariable, MakeInteger(settings.formColWidth)},
        {"*form-fontname*", saVariable, MakeString(settings.formFontName)},
        {"*form-fontsize*", saVariable, MakeInteger(settings.formFontSize)},
        {"*form-stayontop*", saVariable, settings.formStayOnTop == 1 ? MakeT() : MakeNil()},
        {"*form-historyfile*", saVariable, MakeString(settings.formHistoryFile)},
        {"*form-historycount*", saVariable, MakeInteger(settings.formHistoryCount)},
        {"*form-permanentfile*", saVariable, MakeString(settings.formPermanentFile)},
        {"*form-item*", saVariable, MakeNil()},
        {"*form-message*", saVariable, MakeString("")},
        {"*form-data-hold*", saVariable, MakeNil()},
        {"*form-historypos-hold*", saVariable, MakeNil()},
        {"*form-historydata-hold*", saVariable, MakeNil()},
        {"*paste-string-option*", saVariable, MakeNil()},
        {"*send-option*", saVariable, MakeNil()},
        {"*breakkey*", saVariable, MakeString("[ESC]")},
        {"*menu*", saVariable, MakeNil()},
        {"*hotkeys*", saVariable, MakeNil()},
    };
}

}  // namespace automation
