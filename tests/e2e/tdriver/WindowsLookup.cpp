#include "WindowsLookup.h"

#include <cstdio>
#include <stdexcept>

#include "Args.h"
#include "Timing.h"

namespace tdriver {

namespace {

constexpr UINT kMessageTimeoutMs = 2000;
constexpr char kHandlePrefix[] = "hwnd:";

bool SameClass(const std::string& a, const std::string& b) {
    return lstrcmpiA(a.c_str(), b.c_str()) == 0;
}

struct TopSearch {
    const WindowQuery* query;
    HWND found;
};

bool Matches(HWND hwnd, const WindowQuery& query) {
    if (!query.includeHidden && !IsWindowVisible(hwnd)) return false;
    if (!query.className.empty() && !SameClass(ClassName(hwnd), query.className)) return false;
    if (query.title.empty()) return !query.className.empty();
    // The title as the window manager stores it: GetWindowTextA does not wait on the owner.
    char title[512] = "";
    GetWindowTextA(hwnd, title, sizeof title);
    return query.title == title;
}

BOOL CALLBACK CollectTop(HWND hwnd, LPARAM param) {
    auto* search = reinterpret_cast<TopSearch*>(param);
    if (!Matches(hwnd, *search->query)) return TRUE;
    search->found = hwnd;
    return FALSE;
}

bool IsHandleQuery(const WindowQuery& query) {
    return query.title.compare(0, sizeof kHandlePrefix - 1, kHandlePrefix) == 0;
}

// "hwnd:0x..." names a window directly; null once that window is gone (or hidden, as for titles).
HWND WindowFromHandleQuery(const WindowQuery& query) {
    const int value = ParseInt(query.title.substr(sizeof kHandlePrefix - 1), "hwnd");
    HWND hwnd = reinterpret_cast<HWND>(static_cast<intptr_t>(value));
    const bool shown = query.includeHidden || IsWindowVisible(hwnd);
    return IsWindow(hwnd) && shown ? hwnd : nullptr;
}

std::string StripMnemonics(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

struct ChildSearch {
    std::vector<ControlInfo>* controls;
    ControlTexts texts;
};

// Called by Windows: nothing here may throw.
BOOL CALLBACK CollectChild(HWND hwnd, LPARAM param) {
    auto* search = reinterpret_cast<ChildSearch*>(param);
    std::vector<ControlInfo>* controls = search->controls;
    ControlInfo info{hwnd, ClassName(hwnd), 1, GetDlgCtrlID(hwnd), ""};
    if (search->texts == ControlTexts::Read) TryWindowText(hwnd, info.text);
    for (const ControlInfo& earlier : *controls) {
        if (SameClass(earlier.className, info.className)) ++info.classIndex;
    }
    controls->push_back(info);
    return TRUE;
}

// "CLASS:N" with N all digits.
bool SplitClassIndex(const std::string& controlName, std::string& className, int& index) {
    size_t colon = controlName.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == controlName.size()) return false;
    for (size_t i = colon + 1; i < controlName.size(); ++i) {
        if (controlName[i] < '0' || controlName[i] > '9') return false;
    }
    className = controlName.substr(0, colon);
    index = ParseInt(controlName.substr(colon + 1), "control index");
    return true;
}

}  // namespace

HWND FindTopWindow(const WindowQuery& query) {
    if (IsHandleQuery(query)) return WindowFromHandleQuery(query);
    if (query.title.empty() && query.className.empty()) {
        throw std::runtime_error("an empty title needs --class");
    }
    TopSearch search{&query, nullptr};
    EnumWindows(CollectTop, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND WaitForTopWindow(const WindowQuery& query, int timeoutMs) {
    HWND found = nullptr;
    bool ok = PollUntil(timeoutMs, [&] { return (found = FindTopWindow(query)) != nullptr; });
    if (!ok) {
        throw std::runtime_error("no " + DescribeQuery(query) + " after " +
                                 std::to_string(timeoutMs) + " ms");
    }
    return found;
}

std::string DescribeQuery(const WindowQuery& query) {
    std::string text = "window titled \"" + query.title + "\"";
    if (!query.className.empty()) text += " of class " + query.className;
    return text;
}

std::vector<ControlInfo> ListControls(HWND top, ControlTexts texts) {
    std::vector<ControlInfo> controls;
    ChildSearch search{&controls, texts};
    EnumChildWindows(top, CollectChild, reinterpret_cast<LPARAM>(&search));
    return controls;
}

HWND FindControl(HWND top, const std::string& controlName) {
    if (controlName.empty()) throw std::runtime_error("empty control name");
    std::string className;
    int index = 0;
    const bool byId = controlName[0] == '#' && controlName.size() > 1;
    const bool byClass = !byId && SplitClassIndex(controlName, className, index);
    const std::vector<ControlInfo> controls =
        ListControls(top, byId || byClass ? ControlTexts::Skip : ControlTexts::Read);
    const int id = byId ? ParseInt(controlName.substr(1), "control id") : 0;
    for (const ControlInfo& control : controls) {
        const bool hit =
            byId      ? control.id == id
            : byClass ? SameClass(control.className, className) && control.classIndex == index
                      : control.text == controlName || StripMnemonics(control.text) == controlName;
        if (hit) return control.hwnd;
    }
    return nullptr;
}

HWND WaitForControl(const WindowQuery& query, const std::string& controlName, int timeoutMs) {
    HWND top = nullptr;
    HWND control = nullptr;
    PollUntil(timeoutMs, [&] {
        top = FindTopWindow(query);
        control = top ? FindControl(top, controlName) : nullptr;
        return control != nullptr;
    });
    if (control) return control;
    const std::string after = " after " + std::to_string(timeoutMs) + " ms";
    if (!top) throw std::runtime_error("no " + DescribeQuery(query) + after);
    throw std::runtime_error("no control \"" + controlName + "\" in the " + DescribeQuery(query) +
                             after);
}

std::string WindowText(HWND hwnd) {
    std::string text;
    if (!TryWindowText(hwnd, text)) {
        throw std::runtime_error("window " + FormatHandle(hwnd) + " does not answer WM_GETTEXT");
    }
    return text;
}

bool TryWindowText(HWND hwnd, std::string& text) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutA(hwnd, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kMessageTimeoutMs,
                             &length)) {
        return false;
    }
    // The length may be an over-estimate for ANSI text; the copy reports the real size.
    text.assign(length + 1, '\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutA(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(&text[0]),
                             SMTO_ABORTIFHUNG, kMessageTimeoutMs, &copied)) {
        return false;
    }
    text.resize(copied < text.size() ? copied : text.size() - 1);
    return true;
}

std::string ClassName(HWND hwnd) {
    char name[256] = "";
    GetClassNameA(hwnd, name, sizeof name);
    return name;
}

LRESULT SendBounded(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutA(hwnd, message, wParam, lParam, SMTO_ABORTIFHUNG, kMessageTimeoutMs,
                             &result)) {
        throw std::runtime_error("window " + FormatHandle(hwnd) + " does not answer");
    }
    return static_cast<LRESULT>(result);
}

std::string FormatHandle(HWND hwnd) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%llX",
                  static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(hwnd)));
    return text;
}

}  // namespace tdriver
