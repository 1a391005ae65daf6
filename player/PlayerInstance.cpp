#include "PlayerInstance.h"

#include "InstanceMessage.h"

namespace player {
namespace {

const char kWindowClass[] = "TolvexPlayerInstance";
constexpr UINT kRunQueued = WM_APP + 2;
// Tells the receiver the block is ours.
constexpr ULONG_PTR kCommandLineData = 0x54564C31;  // "TVL1"
// The running player may itself be starting: its window comes a moment after its mutex.
constexpr DWORD kFindWindowMs = 10000;
constexpr DWORD kFindStepMs = 50;
// A player busy in a long computation answers when its script next waits.
constexpr UINT kAnswerMs = 30000;

std::string CurrentDirectory() {
    char buffer[MAX_PATH];
    const DWORD length = GetCurrentDirectoryA(MAX_PATH, buffer);
    return length > 0 && length < MAX_PATH ? std::string(buffer, length) : std::string();
}

HWND FindRunningPlayer(const std::string& name) {
    for (DWORD waited = 0;; waited += kFindStepMs) {
        if (HWND window = FindWindowA(kWindowClass, name.c_str())) return window;
        if (waited >= kFindWindowMs) return nullptr;
        Sleep(kFindStepMs);
    }
}

}  // namespace

PlayerInstance::PlayerInstance(const std::string& exeDir) : name_(InstanceName(exeDir)) {
    mutex_ = CreateMutexA(nullptr, FALSE, name_.c_str());
    first_ = mutex_ == nullptr || GetLastError() != ERROR_ALREADY_EXISTS;
}

PlayerInstance::~PlayerInstance() {
    if (window_) DestroyWindow(window_);
    if (mutex_) CloseHandle(mutex_);
}

bool PlayerInstance::HandOver(const std::vector<std::string>& params) const {
    const HWND running = FindRunningPlayer(name_);
    if (!running) return false;
    const std::string bytes = EncodeInstanceMessage({CurrentDirectory(), params});
    COPYDATASTRUCT data{};
    data.dwData = kCommandLineData;
    data.cbData = static_cast<DWORD>(bytes.size());
    data.lpData = const_cast<char*>(bytes.data());
    // The running player may bring its console or menu to the front.
    AllowSetForegroundWindow(ASFW_ANY);
    DWORD_PTR answer = 0;
    return SendMessageTimeoutA(running, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data),
                               SMTO_NORMAL, kAnswerMs, &answer) != 0 &&
           answer == TRUE;
}

void PlayerInstance::Listen(Receiver received) {
    received_ = std::move(received);
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kWindowClass;
    RegisterClassA(&windowClass);
    window_ = CreateWindowExA(0, kWindowClass, name_.c_str(), WS_POPUP, 0, 0, 0, 0, nullptr,
                              nullptr, windowClass.hInstance, this);
}

LRESULT CALLBACK PlayerInstance::WindowProc(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<PlayerInstance*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (self && message == WM_COPYDATA) {
        return self->Receive(*reinterpret_cast<const COPYDATASTRUCT*>(lParam)) ? TRUE : FALSE;
    }
    if (self && message == kRunQueued) {
        std::vector<std::vector<std::string>> queued;
        queued.swap(self->queued_);
        for (std::vector<std::string>& params : queued) self->received_(std::move(params));
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// The sender waits for this answer: the reload runs later, from a message of our own.
bool PlayerInstance::Receive(const COPYDATASTRUCT& data) {
    if (data.dwData != kCommandLineData || !data.lpData) return false;
    const std::string bytes(static_cast<const char*>(data.lpData), data.cbData);
    const std::optional<InstanceMessage> message = DecodeInstanceMessage(bytes);
    if (!message) return false;
    queued_.push_back(ParamsForRunningPlayer(*message));
    PostMessageA(window_, kRunQueued, 0, 0);
    return true;
}

}  // namespace player
