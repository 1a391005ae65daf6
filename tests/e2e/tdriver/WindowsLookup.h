// Finding top-level windows and their controls in other processes, with bounded waits.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace tdriver {

// Which top-level window: an exact title (empty matches any title when a class is given), an
// optional class, or "hwnd:0x..." for a handle printed by `find`.
struct WindowQuery {
    std::string title;
    std::string className;
    bool includeHidden = false;
};

HWND FindTopWindow(const WindowQuery& query);
// Polls until the window exists; throws after timeoutMs.
HWND WaitForTopWindow(const WindowQuery& query, int timeoutMs);
std::string DescribeQuery(const WindowQuery& query);

struct ControlInfo {
    HWND hwnd;
    std::string className;
    int classIndex;  // 1-based position among the controls of its class, in z-order
    int id;
    std::string text;
};

// Whether a listing asks every control for its text: a message round trip to the window's
// program each, the bulk of a lookup's time when the control is named by id or class.
enum class ControlTexts { Read, Skip };

// Every descendant control of a window, in z-order (depth first).
std::vector<ControlInfo> ListControls(HWND top, ControlTexts texts);
// CONTROL is "#ID", "CLASS:N" (N-th of that class, from 1) or the control's text (a "&" that
// marks a mnemonic may be left out). Null when there is no such control (yet).
HWND FindControl(HWND top, const std::string& controlName);
// Polls until both the window and its control exist; throws after timeoutMs.
HWND WaitForControl(const WindowQuery& query, const std::string& controlName, int timeoutMs);

// The text a window or control holds now (WM_GETTEXT, so an edit gives its contents); throws
// when the window does not answer.
std::string WindowText(HWND hwnd);
// The same without throwing (safe inside enumeration callbacks); false when there is no answer.
bool TryWindowText(HWND hwnd, std::string& text);
std::string ClassName(HWND hwnd);

// Messages to another process that give up instead of hanging when it stops responding.
LRESULT SendBounded(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

std::string FormatHandle(HWND hwnd);

}  // namespace tdriver
