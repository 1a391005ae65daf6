// open-menu, show-menu and the macro menu they share with open-form.
#include <charconv>

#include "BuiltinRows.h"
#include "Desktop.h"
#include "KeySequence.h"
#include "MacroMenu.h"
#include "SettingRange.h"

namespace automation {
namespace {

constexpr int kCornerOffset = 5;
constexpr int kVkMenu = 0x12;  // Alt
constexpr int kAcceleratorKey = 'T';
// The last macro's keys are read before the menu comes forward: the window that loses the focus
// drops the input it has not read.
constexpr int kInputReadMs = 1000;
// Tries to bring the window in front before the keystroke; each waits for the next message.
constexpr int kFrontAttempts = 10;

// The menu shows the captions read so far however the build ends.
class MenuItemsShown {
  public:
    explicit MenuItemsShown(PlayerWindow& window) : window_(window) {}
    ~MenuItemsShown() { window_.SetMenuItems(captions); }
    MenuItemsShown(const MenuItemsShown&) = delete;
    MenuItemsShown& operator=(const MenuItemsShown&) = delete;

    std::vector<std::string> captions;

  private:
    PlayerWindow& window_;
};

void PlaceWindow(lisp::BuiltinCall& call, Desktop& desktop) {
    lisp::Cell position;
    call.lisp.ReadGlobalVar("*menu-position*", position);
    if (position.carType == lisp::ctNil) {
        const host::Point pointer = desktop.host.PointerPosition();
        if (desktop.window.Top() != pointer.y - kCornerOffset ||
            desktop.window.Left() != pointer.x - kCornerOffset) {
            desktop.window.SetTop(pointer.y - kCornerOffset);
            desktop.window.SetLeft(pointer.x - kCornerOffset);
        }
        return;
    }
    call.lisp.CheckArgCount(call.name, 2, 2, position);
    lisp::Cell cursor = position;
    constexpr std::string_view kVariable = "*menu-position*";
    const int top = IntegerInRange(call, kVariable, call.lisp.NextArg(cursor), kPositionRange);
    const int left = IntegerInRange(call, kVariable, call.lisp.NextArg(cursor), kPositionRange);
    desktop.window.SetTop(top);
    desktop.window.SetLeft(left);
}

// Where the window idles: where it is, unless a menu show-menu dropped moved it there.
WindowPlace TakeIdlePlace(PlayerWindow& window) {
    MenuFormState& menu = window.MenuForm();
    const WindowPlace place = menu.IdlePlace.value_or(WindowPlace{window.Top(), window.Left()});
    menu.IdlePlace.reset();
    return place;
}

void ReturnTo(PlayerWindow& window, const WindowPlace& place) {
    if (window.Top() != place.top) window.SetTop(place.top);
    if (window.Left() != place.left) window.SetLeft(place.left);
}

// Where the window idled: the menu moves it under the pointer, where the next recorded click of
// the chosen macro may land.
class IdlePlaceKept {
  public:
    explicit IdlePlaceKept(PlayerWindow& window) : window_(window), place_(TakeIdlePlace(window)) {}
    ~IdlePlaceKept() { ReturnTo(window_, place_); }
    IdlePlaceKept(const IdlePlaceKept&) = delete;
    IdlePlaceKept& operator=(const IdlePlaceKept&) = delete;

  private:
    PlayerWindow& window_;
    const WindowPlace place_;
};

// A program the last macro started may take the foreground while the menu waits; the keystroke
// would go to it.
bool BringMainWindowToFront(PlayerWindow& window) {
    for (int attempt = 0; attempt < kFrontAttempts; ++attempt) {
        if (window.MainWindowInFront()) return true;
        window.ActivateMainWindow();
        window.WaitForMessages();
    }
    return window.MainWindowInFront();
}

void DropMenu(host::Host& host) {
    SendKeyEvent(host, kVkMenu, false);
    SendKeyEvent(host, kAcceleratorKey, false);
    SendKeyEvent(host, kAcceleratorKey, true);
    SendKeyEvent(host, kVkMenu, true);
}

// A scripted choice (the dry run) must name an item of the menu.
int ScriptedChoice(const std::string& answer, int itemCount) {
    int index = -1;
    const auto [end, error] = std::from_chars(answer.data(), answer.data() + answer.size(), index);
    if (error != std::errc() || end != answer.data() + answer.size() || index < 0 ||
        index >= itemCount) {
        throw host::DryRunStopped("--reply \"" + answer + "\" names no item of a menu of " +
                                  std::to_string(itemCount) + " items");
    }
    return index;
}

// Steps shared by open-menu and show-menu: the menu built, the window placed and activated, the
// menu dropped down.
void DropMacroMenu(lisp::BuiltinCall& call, Desktop& desktop) {
    BuildMacroMenu(call, desktop);
    const int waitMs = IntegerSetting(call, "*menu-wait*", kWaitRange);
    PlaceWindow(call, desktop);
    desktop.host.LetForegroundReadInput(kInputReadMs);
    desktop.window.ActivateMainWindow();
    desktop.window.MenuForm().MenuChoice = -1;
    desktop.host.Sleep(waitMs);
    // Not in front, the menu is opened by the person's click on the window's menu bar.
    if (BringMainWindowToFront(desktop.window)) DropMenu(desktop.host);
}

// Marks the wait of open-menu, during which a click only records the choice.
class MenuWait {
  public:
    explicit MenuWait(MenuFormState& menu) : menu_(menu), outer_(menu.MenuWaiting) {
        menu_.MenuWaiting = true;
    }
    ~MenuWait() { menu_.MenuWaiting = outer_; }
    MenuWait(const MenuWait&) = delete;
    MenuWait& operator=(const MenuWait&) = delete;

  private:
    MenuFormState& menu_;
    bool outer_;
};

void OpenMenu(lisp::BuiltinCall& call) {
    Desktop desktop = DesktopOf(call);
    const IdlePlaceKept idlePlace(desktop.window);
    DropMacroMenu(call, desktop);
    MenuFormState& menu = desktop.window.MenuForm();
    if (auto answer = desktop.host.ScriptedAnswer(host::Prompt::Menu)) {
        menu.MenuChoice = ScriptedChoice(*answer, menu.MenuItemCount);
    }
    {
        const MenuWait waiting(menu);
        while (menu.MenuChoice == -1) desktop.window.WaitForMessages();
    }
    // What the closing menu left queued is read now, while the player's window is in front:
    // read by the chosen macro's first call, it would take input from the macro's target.
    desktop.window.AppliProcess();
    call.result = lisp::MakeInteger(menu.MenuChoice);
}

// The menu stays down without a wait: the item clicked runs its action. A scripted choice (the
// dry run) is that click.
void ShowMenu(lisp::BuiltinCall& call) {
    Desktop desktop = DesktopOf(call);
    MenuFormState& menu = desktop.window.MenuForm();
    menu.IdlePlace = TakeIdlePlace(desktop.window);
    DropMacroMenu(call, desktop);
    if (auto answer = desktop.host.ScriptedAnswer(host::Prompt::MenuClick)) {
        MenuItemClicked(call.lisp, desktop.window, ScriptedChoice(*answer, menu.MenuItemCount));
    }
}

}  // namespace

void BuildMacroMenu(lisp::BuiltinCall& call, Desktop& desktop) {
    MenuItemsShown shown(desktop.window);
    MenuFormState& menu = desktop.window.MenuForm();
    menu.MenuActions.clear();
    menu.MenuItemCount = 0;
    lisp::Cell entries;
    call.lisp.ReadGlobalVar("*menu*", entries);
    call.lisp.KeepMenuEntries(entries);
    while (entries.carType != lisp::ctNil) {
        const lisp::Cell entry =
            call.lisp.CheckArgType(call.name, lisp::ctList, call.lisp.NextArg(entries));
        const lisp::Cell caption =
            call.lisp.CheckArgType(call.name, lisp::ctString, call.lisp.CellCar(entry));
        menu.MenuActions.push_back(call.lisp.CellCdr(entry));
        shown.captions.push_back(caption.carText.str());
        menu.MenuItemCount = static_cast<int>(shown.captions.size());
    }
}

void ShowMacroMenu(lisp::Interpreter& lisp, AutomationContext& context) {
    lisp::Cell args = lisp::MakeNil();
    lisp::Cell result = lisp::MakeT();
    lisp::BuiltinCall call{lisp, "show-menu", args, result, nullptr, &context};
    ShowMenu(call);
}

void MenuItemClicked(lisp::Interpreter& lisp, PlayerWindow& window, int index) {
    MenuFormState& menu = window.MenuForm();
    if (!menu.MenuWaiting && menu.IdlePlace) ReturnTo(window, TakeIdlePlace(window));
    if (!menu.MenuWaiting && index >= 0 && index < static_cast<int>(menu.MenuActions.size())) {
        // A copy, kept: the action may build the menu again, or change *menu*.
        const lisp::Cell action = menu.MenuActions[static_cast<std::size_t>(index)];
        const lisp::ValueRoot kept(lisp.Roots(), action);
        lisp.Eval(action);
    }
    menu.MenuChoice = index;
}

std::vector<lisp::BuiltinRow> MenuRows() {
    return {{"open-menu", OpenMenu}, {"show-menu", ShowMenu}};
}

}  // namespace automation
