#include "PlayerHotkeys.h"

namespace player {
namespace {

constexpr unsigned kReleasePollMs = 20;
// A person still holding the modifiers after this long gets the action anyway.
constexpr DWORD kReleaseWaitMs = 3000;

}  // namespace

PlayerHotkeys::PlayerHotkeys(host::Host& host, ActionRunner runAction)
    : host_(host), runAction_(std::move(runAction)), registry_(host), releaseWait_(kReleasePollMs) {
    releaseWait_.onTimer = [this] { Tick(); };
}

void PlayerHotkeys::Register(lisp::Interpreter& lisp, const std::string& boxCaption) {
    registry_.Apply(automation::ReadHotkeyPlan(lisp), boxCaption);
}

void PlayerHotkeys::Clear() {
    pendingId_ = 0;
    releaseWait_.setEnabled(false);
    registry_.Clear();
}

void PlayerHotkeys::Pressed(int id) {
    if (!registry_.EntryOf(id)) return;
    pendingId_ = id;
    pressedAt_ = GetTickCount();
    releaseWait_.setEnabled(true);
    Tick();
}

void PlayerHotkeys::Tick() {
    const int id = pendingId_;
    const automation::HotkeyEntry* entry = registry_.EntryOf(id);
    if (entry && automation::HotkeyModifiersHeld(host_, entry->key->modifiers) &&
        GetTickCount() - pressedAt_ < kReleaseWaitMs) {
        return;
    }
    releaseWait_.setEnabled(false);
    pendingId_ = 0;
    if (!entry) return;
    // Copied: the action may change *hotkeys*, and the registry with it.
    const std::string text = entry->text;
    runAction_(automation::HotkeyRegistry::PositionOf(id), text);
}

}  // namespace player
