#include "Menu.h"

#include <map>
#include <stdexcept>

namespace gui {
namespace {

// Command ids stay clear of control ids and of the dialog manager's IDOK/IDCANCEL.
const UINT kFirstId = 0xA000;
const UINT kLastId = 0xEFFF;
std::map<UINT, MenuItem*> itemsById;
UINT nextId = kFirstId;

UINT TakeId(MenuItem* item) {
    for (UINT tries = 0; tries <= kLastId - kFirstId; ++tries) {
        const UINT id = nextId;
        nextId = nextId == kLastId ? kFirstId : nextId + 1;
        if (itemsById.emplace(id, item).second) return id;
    }
    throw std::runtime_error("no free menu command id");
}

int IndexOf(HMENU menu, UINT idOrSubmenu, bool bySubmenu) {
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        if (bySubmenu
                ? GetSubMenu(menu, i) == reinterpret_cast<HMENU>(static_cast<UINT_PTR>(idOrSubmenu))
                : GetMenuItemID(menu, i) == idOrSubmenu) {
            return i;
        }
    }
    return -1;
}

}  // namespace

MenuItem::MenuItem(HMENU menu, const std::string& caption, bool popup,
                   std::function<void()> handler)
    : onClick(std::move(handler)), menu_(menu) {
    if (popup) {
        submenu_ = CreatePopupMenu();
        AppendMenuA(menu_, MF_STRING | MF_POPUP, reinterpret_cast<UINT_PTR>(submenu_),
                    caption.c_str());
    } else {
        id_ = TakeId(this);
        AppendMenuA(menu_, MF_STRING, id_, caption.c_str());
    }
}

MenuItem::~MenuItem() {
    items_.clear();
    if (submenu_) {
        const int index =
            IndexOf(menu_, static_cast<UINT>(reinterpret_cast<UINT_PTR>(submenu_)), true);
        if (index >= 0) RemoveMenu(menu_, static_cast<UINT>(index), MF_BYPOSITION);
        DestroyMenu(submenu_);
    } else {
        RemoveMenu(menu_, id_, MF_BYCOMMAND);
        itemsById.erase(id_);
    }
}

MenuItem& MenuItem::add(const std::string& caption, std::function<void()> handler) {
    if (!submenu_)
        throw std::logic_error("menu item " + std::to_string(id_) + " holds no sub-items");
    items_.push_back(std::make_unique<MenuItem>(submenu_, caption, false, std::move(handler)));
    return *items_.back();
}

void MenuItem::clear() {
    items_.clear();
}

bool MenuItem::Dispatch(UINT id) {
    auto found = itemsById.find(id);
    if (found == itemsById.end()) return false;
    if (found->second->onClick) found->second->onClick();
    return true;
}

MainMenu::MainMenu() : menu_(CreateMenu()) {}

MainMenu::~MainMenu() {
    items_.clear();
    // A menu still attached to a window is destroyed with it.
    if (IsMenu(menu_)) DestroyMenu(menu_);
}

MenuItem& MainMenu::add(const std::string& caption) {
    items_.push_back(std::make_unique<MenuItem>(menu_, caption, true, nullptr));
    return *items_.back();
}

}  // namespace gui
