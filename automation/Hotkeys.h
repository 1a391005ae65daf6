// The hotkeys of *hotkeys*: a list of entries like those of *menu*, a hotkey text followed by an
// action. The plan says what the entries ask for; the registry holds what the system has given;
// an entry's action is read again from *hotkeys* when its hotkey is pressed.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "Host.h"
#include "HotkeyText.h"
#include "Interpreter.h"

namespace automation {

struct HotkeyEntry {
    std::string text;           // the entry's hotkey text, or its printed form when it has none
    std::optional<Hotkey> key;  // nothing when malformed
    bool repeated = false;      // an earlier entry has the same hotkey
    bool operator==(const HotkeyEntry& other) const;
};

// The entries of *hotkeys* in order. An entry that is not a list or does not start with a
// string, and a *hotkeys* that is not a list, are malformed entries named by their printed form.
std::vector<HotkeyEntry> ReadHotkeyPlan(lisp::Interpreter& lisp);

// What the system has registered for the player: entry k of the plan under id k + 1.
class HotkeyRegistry {
  public:
    explicit HotkeyRegistry(host::Host& host) : host_(host) {}
    HotkeyRegistry(const HotkeyRegistry&) = delete;
    HotkeyRegistry& operator=(const HotkeyRegistry&) = delete;
    ~HotkeyRegistry() { Clear(); }

    // A plan equal to the one in force changes nothing. Otherwise the old hotkeys are let go
    // and the plan's are registered; a malformed, repeated or refused one gets an "Err:" box
    // (caption boxCaption) naming it, and the others still work.
    void Apply(const std::vector<HotkeyEntry>& plan, const std::string& boxCaption);
    // Lets go of every hotkey; the next Apply registers its plan afresh.
    void Clear();

    // The entry registered under id: its position in *hotkeys* and the hotkey.
    const HotkeyEntry* EntryOf(int id) const;
    static std::size_t PositionOf(int id) { return static_cast<std::size_t>(id - 1); }

  private:
    void Report(const std::string& message, const HotkeyEntry& entry,
                const std::string& boxCaption);

    host::Host& host_;
    std::vector<HotkeyEntry> plan_;
    std::vector<bool> registered_;
};

// Evaluates the action (the entry's rest, as one form) of the entry at position in *hotkeys*,
// if that entry still carries text; otherwise nothing runs.
void RunHotkeyAction(lisp::Interpreter& lisp, std::size_t position, const std::string& text);

}  // namespace automation
