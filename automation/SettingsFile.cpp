#include "SettingsFile.h"

#include "FileText.h"
#include "IniFile.h"

namespace automation {

session::Settings ReadSettings(const std::string& path) {
    session::Settings s;
    ini::IniFile file;
    const fileio::ReadOutcome loaded = file.Load(path);
    lisp::CheckNotRefused(loaded, path, {});
    if (loaded != fileio::ReadOutcome::kRead) return s;
    auto integer = [&](const char* section, const char* key, int& value) {
        value = file.ReadInteger(section, key, value);
    };
    auto text = [&](const char* key, std::string& value) {
        value = file.ReadString("Option", key, value);
    };
    integer("Lisp", "left", s.lispLeft);
    integer("Lisp", "top", s.lispTop);
    integer("Lisp", "width", s.lispWidth);
    integer("Lisp", "height", s.lispHeight);
    integer("Option", "menu_wait", s.menuWait);
    text("editor", s.editor);
    text("form_title", s.formTitle);
    integer("Option", "form_top", s.formTop);
    integer("Option", "form_left", s.formLeft);
    integer("Option", "form_height", s.formHeight);
    integer("Option", "form_width", s.formWidth);
    integer("Option", "form_rowcount", s.formRowCount);
    integer("Option", "form_colwidth", s.formColWidth);
    text("form_fontname", s.formFontName);
    integer("Option", "form_fontsize", s.formFontSize);
    integer("Option", "form_stayontop", s.formStayOnTop);
    text("form_historyfile", s.formHistoryFile);
    integer("Option", "form_historycount", s.formHistoryCount);
    text("form_permanentfile", s.formPermanentFile);
    integer("Option", "notlisp", s.notLisp);
    integer("Option", "hidetaskbar", s.hideTaskbar);
    integer("Option", "about", s.about);
    return s;
}

void TakeSettings(session::PlayerState& player, const session::Settings& settings) {
    player.settings = settings;
    player.NotLisp = settings.notLisp == 1;
    player.HideTaskbar = settings.hideTaskbar == 1;
}

}  // namespace automation
