// One player per folder: the first one started owns the folder's mutex and a hidden window that
// takes the command lines of those started after it (WM_COPYDATA), which then end.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace player {

class PlayerInstance {
  public:
    using Receiver = std::function<void(std::vector<std::string> params)>;

    explicit PlayerInstance(const std::string& exeDir);
    PlayerInstance(const PlayerInstance&) = delete;
    PlayerInstance& operator=(const PlayerInstance&) = delete;
    ~PlayerInstance();

    // No other player of this folder was running.
    bool first() const { return first_; }
    // Hands the parameters (and this process's current directory) to the running player;
    // false when it does not answer.
    bool HandOver(const std::vector<std::string>& params) const;
    // Opens the receiving window: received runs from the message loop, after the sender has
    // been answered, with each command line handed over.
    void Listen(Receiver received);

  private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool Receive(const COPYDATASTRUCT& data);

    std::string name_;
    HANDLE mutex_ = nullptr;
    bool first_ = true;
    HWND window_ = nullptr;
    Receiver received_;
    std::vector<std::vector<std::string>> queued_;
};

}  // namespace player
