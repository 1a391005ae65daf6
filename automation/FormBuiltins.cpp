// open-form: the input form's run from the *form-* variables to the rewritten history file.
#include <algorithm>

#include "BuiltinRows.h"
#include "Desktop.h"
#include "HistoryFile.h"
#include "InputBlock.h"
#include "MacroMenu.h"
#include "SettingRange.h"

namespace automation {
namespace {

constexpr int kCornerOffset = 5;
constexpr int kValueColumnMargin = 10;

// The form's variables as read at the call, in their reading order.
struct FormVariables {
    FormLook look;
    int rowCount = 0;
    std::vector<std::string> items;
    HistorySources sources;
    int historyCount = 0;
};

class VariableReader {
  public:
    explicit VariableReader(lisp::BuiltinCall& call) : call_(call) {}

    lisp::Cell Read(std::string_view name, int mask) {
        lisp::Cell value;
        call_.lisp.ReadGlobalVar(name, value);
        return call_.lisp.CheckArgType(call_.name, mask, value);
    }
    int Integer(std::string_view name) { return Read(name, lisp::ctInteger).carInt; }
    int Integer(std::string_view name, SettingRange range) {
        return IntegerSetting(call_, name, range);
    }
    std::string String(std::string_view name) { return Read(name, lisp::ctString).carText.str(); }
    bool IsSet(std::string_view name) {
        lisp::Cell value;
        call_.lisp.ReadGlobalVar(name, value);
        return value.carType != lisp::ctNil;
    }
    // A label shows a string's characters, a symbol's name, nothing for any other value.
    std::vector<std::string> Labels(std::string_view name) {
        lisp::Cell list = Read(name, lisp::ctList | lisp::ctNil);
        std::vector<std::string> labels;
        while (list.carType == lisp::ctList) {
            const lisp::Cell item = call_.lisp.NextArg(list);
            const bool named = item.carType == lisp::ctString || item.carType == lisp::ctSymbol;
            labels.push_back(named ? item.carText.str() : std::string());
        }
        return labels;
    }

  private:
    lisp::BuiltinCall& call_;
};

// A negative position counts from the screen's far edge.
int FromFarEdge(int position, int screen, int size) {
    return position < 0 ? screen + position - size : position;
}

FormVariables ReadFormVariables(lisp::BuiltinCall& call, const session::PlayerState& player) {
    VariableReader read(call);
    FormVariables form;
    FormLook& look = form.look;
    look.title = read.String("*form-title*");
    look.top = read.Integer("*form-top*", kPositionRange);
    look.left = read.Integer("*form-left*", kPositionRange);
    look.height = read.Integer("*form-height*", kSizeRange);
    look.width = read.Integer("*form-width*", kSizeRange);
    look.top = FromFarEdge(look.top, player.ScreenHeight, look.height);
    look.left = FromFarEdge(look.left, player.ScreenWidth, look.width);
    form.rowCount = read.Integer("*form-rowcount*", kRowCountRange);
    form.items = read.Labels("*form-item*");
    look.labelWidth = read.Integer("*form-colwidth*", kSizeRange);
    // A label column wider than the form leaves the value column no width, not a negative one.
    look.valueWidth = std::max(look.width - look.labelWidth - kValueColumnMargin, 0);
    look.fontName = read.String("*form-fontname*");
    look.fontSize = read.Integer("*form-fontsize*", kFontSizeRange);
    look.stayOnTop = read.Read("*form-stayontop*", lisp::ctT | lisp::ctNil).carType == lisp::ctT;
    form.sources.historyFile = read.String("*form-historyfile*");
    form.historyCount = read.Integer("*form-historycount*");
    form.sources.permanentFile = read.String("*form-permanentfile*");
    return form;
}

// While the form is open the break key is off and menu clicks run actions; however open-form
// ends, the idle player comes back.
class OpenFormSession {
  public:
    explicit OpenFormSession(Desktop& desktop) : desktop_(desktop) {
        desktop_.window.EnableBreakTimer(false);
    }
    ~OpenFormSession() {
        desktop_.window.CloseForm();
        desktop_.window.EnableBreakTimer(true);
        desktop_.player.FormOpenFlag = false;
        desktop_.window.MakeTrayIcon(true);
    }
    OpenFormSession(const OpenFormSession&) = delete;
    OpenFormSession& operator=(const OpenFormSession&) = delete;

  private:
    Desktop& desktop_;
};

void FillGrid(FormGrid& grid, const FormVariables& form, bool keepValues) {
    grid.Resize(form.rowCount + 1);
    grid.row = 0;
    if (!keepValues) grid.ClearValues();
    grid.values.back() = kEndValue;
    grid.labels = FormLabels(form.items, form.rowCount);
}

// The click that makes the form the foreground window.
void ClickIntoForm(Desktop& desktop, const FormLook& look) {
    desktop.host.MovePointer(look.left + kCornerOffset, look.top + kCornerOffset);
    desktop.host.SendMouseButton(host::MouseButton::Left, true);
    desktop.host.SendMouseButton(host::MouseButton::Left, false);
}

void WaitForCondition(lisp::BuiltinCall& call, Desktop& desktop, const lisp::Cell& condition) {
    while (call.lisp.Eval(condition).carType != lisp::ctT) {
        lisp::Cell message;
        call.lisp.ReadGlobalVar("*form-message*", message);
        desktop.window.SetStatusText(" " + message.carText.str());
        desktop.window.WaitForMessages();
    }
}

void OpenForm(lisp::BuiltinCall& call) {
    call.lisp.CheckArgCount(call.name, 1, 1, call.args);
    const lisp::Cell condition = call.lisp.NextArg(call.args);
    Desktop desktop = DesktopOf(call);
    session::PlayerState& player = desktop.player;
    OpenFormSession session(desktop);
    BuildMacroMenu(call, desktop);
    player.FormOpenFlag = true;
    VariableReader read(call);
    MenuFormState& history = desktop.window.MenuForm();
    if (!read.IsSet("*form-historypos-hold*")) history.HistoryPos = -1;
    const FormVariables form = ReadFormVariables(call, player);
    history.HistoryCount = form.historyCount;
    LoadHistory(
        history.HistoryList, form.sources,
        [&desktop](const std::string& text) { ShowPlayerMessage(desktop, text); },
        lisp::FileReader{call.lisp.LocationText(call.args.location), call.name});
    desktop.window.MakeTrayIcon(false);
    FillGrid(desktop.window.Grid(), form, read.IsSet("*form-data-hold*"));
    {
        lisp::InputBlockLifted lifted(desktop.host, desktop.player);
        desktop.window.ShowForm(form.look);
        desktop.window.GridChanged();
        ClickIntoForm(desktop, form.look);
        desktop.window.MakeTrayIcon(true);
        WaitForCondition(call, desktop, condition);
        desktop.window.MakeTrayIcon(false);
    }
    if (!form.sources.historyFile.empty() && !read.IsSet("*form-historydata-hold*")) {
        WriteHistoryFile(form.sources.historyFile,
                         HistoryFileLines(CurrentEntry(desktop.window.Grid()), history.HistoryList,
                                          form.historyCount));
    }
}

}  // namespace

std::vector<lisp::BuiltinRow> FormRows() {
    return {{"open-form", OpenForm}};
}

}  // namespace automation
