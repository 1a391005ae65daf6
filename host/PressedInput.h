// The keys and mouse buttons a program pressed through the host and has not released yet, so
// that what a failed script left down can be let go without touching the person's own keys.
#pragma once

#include <algorithm>
#include <vector>

namespace host {

class PressedInput {
  public:
    // One key or button down, with what its release must carry. Mouse buttons are kept under
    // their virtual-key codes (1 left, 2 right, 4 middle).
    struct Press {
        int vk = 0;
        bool button = false;  // pressed as a mouse button rather than as a key
        bool extended = false;
        int scanCode = 0;
    };

    void Note(const Press& press, bool down) {
        Forget(press.vk);
        if (down) held_.push_back(press);
    }

    // What is still down, latest press first (the order to let go in); the list is emptied.
    std::vector<Press> TakeAll() {
        std::vector<Press> taken(held_.rbegin(), held_.rend());
        held_.clear();
        return taken;
    }

    bool Empty() const { return held_.empty(); }

  private:
    void Forget(int vk) {
        held_.erase(std::remove_if(held_.begin(), held_.end(),
                                   [vk](const Press& press) { return press.vk == vk; }),
                    held_.end());
    }

    std::vector<Press> held_;
};

}  // namespace host
