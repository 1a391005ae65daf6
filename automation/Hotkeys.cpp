#include "Hotkeys.h"

namespace automation {
namespace {

// The printer ends every value with a blank.
std::string Printed(lisp::Interpreter& lisp, const lisp::Cell& value) {
    std::string text = lisp.PrintCell(value);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

bool SameHotkey(const std::optional<Hotkey>& a, const std::optional<Hotkey>& b) {
    return a && b && a->modifiers == b->modifiers && a->vk == b->vk;
}

HotkeyEntry EntryOfCell(lisp::Interpreter& lisp, const lisp::Cell& entry) {
    if (entry.carType != lisp::ctList) return HotkeyEntry{Printed(lisp, entry), std::nullopt};
    const lisp::Cell text = lisp.CellCar(entry);
    if (text.carType != lisp::ctString) return HotkeyEntry{Printed(lisp, entry), std::nullopt};
    const std::string hotkeyText = text.carText.str();
    return HotkeyEntry{hotkeyText, ParseHotkeyText(lisp.GetHost(), hotkeyText)};
}

}  // namespace

bool HotkeyEntry::operator==(const HotkeyEntry& other) const {
    return text == other.text && repeated == other.repeated &&
           (key ? SameHotkey(key, other.key) : !other.key);
}

std::vector<HotkeyEntry> ReadHotkeyPlan(lisp::Interpreter& lisp) {
    lisp::Cell entries;
    lisp.ReadGlobalVar("*hotkeys*", entries);
    std::vector<HotkeyEntry> plan;
    if (entries.carType == lisp::ctNil || entries.carType == lisp::ctUnset) return plan;
    if (entries.carType != lisp::ctList) {
        plan.push_back(HotkeyEntry{Printed(lisp, entries), std::nullopt});
        return plan;
    }
    while (entries.carType != lisp::ctNil) {
        HotkeyEntry entry = EntryOfCell(lisp, lisp.NextArg(entries));
        for (const HotkeyEntry& earlier : plan) {
            if (SameHotkey(earlier.key, entry.key)) entry.repeated = true;
        }
        plan.push_back(std::move(entry));
    }
    return plan;
}

void HotkeyRegistry::Apply(const std::vector<HotkeyEntry>& plan, const std::string& boxCaption) {
    if (plan == plan_) return;
    Clear();
    plan_ = plan;
    registered_.assign(plan_.size(), false);
    for (std::size_t i = 0; i < plan_.size(); ++i) {
        const HotkeyEntry& entry = plan_[i];
        if (!entry.key) {
            Report("Err:ホットキーの指定が不正です：", entry, boxCaption);
            continue;
        }
        if (entry.repeated) {
            Report("Err:ホットキーが重複しています：", entry, boxCaption);
            continue;
        }
        const host::HotkeyRequest request{static_cast<int>(i + 1), entry.key->modifiers,
                                          entry.key->vk, entry.text};
        registered_[i] = host_.RegisterHotkey(request);
        if (!registered_[i]) {
            Report("Err:ホットキーを登録できません。ほかのプログラムが使っています：", entry,
                   boxCaption);
        }
    }
}

void HotkeyRegistry::Clear() {
    for (std::size_t i = 0; i < registered_.size(); ++i) {
        if (registered_[i]) host_.UnregisterHotkey(static_cast<int>(i + 1));
    }
    plan_.clear();
    registered_.clear();
}

const HotkeyEntry* HotkeyRegistry::EntryOf(int id) const {
    if (id < 1 || static_cast<std::size_t>(id) > plan_.size()) return nullptr;
    const std::size_t position = PositionOf(id);
    return registered_[position] ? &plan_[position] : nullptr;
}

void HotkeyRegistry::Report(const std::string& message, const HotkeyEntry& entry,
                            const std::string& boxCaption) {
    host::MessageBoxRequest box;
    box.text = message + entry.text;
    box.caption = boxCaption;
    box.buttons = host::BoxButtons::Ok;
    box.setForeground = true;
    host_.ShowMessageBox(box);
}

void RunHotkeyAction(lisp::Interpreter& lisp, std::size_t position, const std::string& text) {
    lisp::Cell entries;
    lisp.ReadGlobalVar("*hotkeys*", entries);
    if (entries.carType != lisp::ctList) return;
    for (std::size_t i = 0; i < position && entries.carType != lisp::ctNil; ++i) {
        lisp.SkipArg(entries);
    }
    if (entries.carType == lisp::ctNil) return;
    const lisp::Cell entry = lisp.NextArg(entries);
    if (entry.carType != lisp::ctList) return;
    const lisp::Cell head = lisp.CellCar(entry);
    if (head.carType != lisp::ctString || head.carText.str() != text) return;
    lisp.Eval(lisp.CellCdr(entry));
}

}  // namespace automation
