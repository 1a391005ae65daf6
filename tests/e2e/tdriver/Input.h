// Synthetic mouse and keyboard input, paced as Wine needs it: 30 ms between the steps of a click,
// and key pollers (GetAsyncKeyState) see a key only when it is held 60 ms or more.
#pragma once

#include <string>
#include <vector>

namespace tdriver {

void Click(int x, int y, bool rightButton);

// Presses and releases a virtual key with the given hold time.
void KeyDown(int vk);
void KeyUp(int vk);

// One step of `keys`: keys pressed in order, held together, released in reverse order.
using KeyChord = std::vector<int>;
void PressChord(const KeyChord& chord, int holdMs);

// "VK[,VK...]" where each VK is a chord "A+B+..." of key names or numbers (RETURN, ALT+T, 0x70).
std::vector<KeyChord> ParseKeyList(const std::string& text);
int ParseKey(const std::string& name);

// Types single-byte characters through the keyboard layout (VkKeyScanA); a character the layout
// cannot produce, or a double-byte one, is an error before anything is typed.
void TypeText(const std::string& text, int holdMs);

}  // namespace tdriver
