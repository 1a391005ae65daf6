// A window's menu bar and its items; a click runs the item's handler.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gui {

class MenuItem {
  public:
    // An item on menu at the end; popup items hold sub-items, the others a command.
    MenuItem(HMENU menu, const std::string& caption, bool popup, std::function<void()> onClick);
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;
    ~MenuItem();

    // Adds a command sub-item (this item must be a popup).
    MenuItem& add(const std::string& caption, std::function<void()> onClick);
    // Removes every sub-item.
    void clear();
    int count() const { return static_cast<int>(items_.size()); }
    MenuItem& item(int index) { return *items_.at(static_cast<size_t>(index)); }

    std::function<void()> onClick;

    // Runs the handler of the command item with this id; false when there is none.
    static bool Dispatch(UINT id);

  private:
    HMENU menu_;
    HMENU submenu_ = nullptr;
    UINT id_ = 0;
    std::vector<std::unique_ptr<MenuItem>> items_;
};

class MainMenu {
  public:
    MainMenu();
    MainMenu(const MainMenu&) = delete;
    MainMenu& operator=(const MainMenu&) = delete;
    ~MainMenu();

    HMENU handle() const { return menu_; }
    // Adds a drop-down item to the bar.
    MenuItem& add(const std::string& caption);

  private:
    HMENU menu_;
    std::vector<std::unique_ptr<MenuItem>> items_;
};

}  // namespace gui
