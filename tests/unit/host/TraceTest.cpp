// Every action of the dry run writes exactly one trace line, in the format docs/Vesk.md shows.
#include <functional>

#include "DryRunFixture.h"

namespace {

using host::Delivery;
using host::MouseButton;

struct TraceCase {
    const char* what;
    std::function<void(host::Host&)> action;
    std::string line;
};

const std::vector<TraceCase>& TraceCases() {
    static const std::vector<TraceCase> cases = {
        {"key down", [](host::Host& h) { h.SendKey(65, true, false, 0); }, "key 65 down"},
        {"key up", [](host::Host& h) { h.SendKey(65, false, false, 0); }, "key 65 up"},
        {"extended key", [](host::Host& h) { h.SendKey(16, true, true, 0x2A); }, "key 16 down ext"},
        {"extended key up", [](host::Host& h) { h.SendKey(45, false, true, 0x52); },
         "key 45 up ext"},
        {"left button", [](host::Host& h) { h.SendMouseButton(MouseButton::Left, true); },
         "mouse left down"},
        {"right button", [](host::Host& h) { h.SendMouseButton(MouseButton::Right, false); },
         "mouse right up"},
        {"middle button", [](host::Host& h) { h.SendMouseButton(MouseButton::Middle, true); },
         "mouse middle down"},
        {"move", [](host::Host& h) { h.MovePointer(10, 20); }, "move 10 20"},
        {"move off screen as asked", [](host::Host& h) { h.MovePointer(-5, 2000); },
         "move -5 2000"},
        {"message box",
         [](host::Host& h) {
             h.ShowMessageBox({"保存しますか", "cap"});
         },
         "box 保存しますか -> ok"},
        {"message box line breaks",
         [](host::Host& h) {
             h.ShowMessageBox({"a\r\nb\nc", "cap"});
         },
         "box a\\r\\nb\\nc -> ok"},
        {"clipboard", [](host::Host& h) { h.SetClipboardText("表\r\n"); }, "clipboard 表\\r\\n"},
        {"empty clipboard", [](host::Host& h) { h.SetClipboardText(""); }, "clipboard "},
        {"sent char", [](host::Host& h) { h.SendChar(1, 97, Delivery::Send); }, "send WM_CHAR 97"},
        {"posted char", [](host::Host& h) { h.SendChar(1, 160, Delivery::Post); },
         "post WM_CHAR 160"},
        {"ime char", [](host::Host& h) { h.SendImeChar(0, 0x82A0); }, "send WM_IME_CHAR 33440"},
        {"paste", [](host::Host& h) { h.SendPaste(0); }, "send WM_PASTE"},
        {"exec",
         [](host::Host& h) {
             h.StartProcess({"notepad.exe a.txt", true});
         },
         "exec notepad.exe a.txt"},
        {"shell", [](host::Host& h) { h.ShellOpen("c:\\表\\a.txt", true); }, "shell c:\\表\\a.txt"},
        {"sleep", [](host::Host& h) { h.Sleep(250); }, "sleep 250"},
        {"beep", [](host::Host& h) { h.Beep(2000, 500); }, "beep 2000 500"},
        {"block on", [](host::Host& h) { h.BlockInput(true); }, "block on"},
        {"block off", [](host::Host& h) { h.BlockInput(false); }, "block off"},
        {"input box answered",
         [](host::Host& h) {
             std::string text = "x";
             h.InputBox("c", "名前", text);
         },
         "input 名前 -> cancel"},
        {"folder browser",
         [](host::Host& h) {
             std::string dir = "c:\\work";
             h.SelectDirectory("c", dir);
         },
         "folder c:\\work -> cancel"},
    };
    return cases;
}

class TraceTest : public DryRunFixture {};

TEST_F(TraceTest, EachActionWritesItsLine) {
    for (const auto& c : TraceCases()) {
        Start({});
        c.action(Host());
        EXPECT_EQ(Lines(), std::vector<std::string>{c.line}) << c.what;
    }
}

TEST_F(TraceTest, QueriesWriteNothing) {
    Host().IsKeyDown(65);
    Host().WasKeyPressed(65);
    Host().PointerPosition();
    Host().ForegroundWindow();
    Host().TopLevelWindows();
    Host().ClipboardText();
    Host().Milliseconds();
    Host().ProcessMessages();
    host::Point caret;
    Host().CaretScreenPosition(caret);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(TraceTest, Utf8TraceConvertsEachLine) {
    Start({}, {}, true);
    Host().SetClipboardText("表ｱ");
    Host().TraceLine("menu 0 -> 開く");
    EXPECT_EQ(Lines(), (std::vector<std::string>{u8"clipboard 表ｱ", u8"menu 0 -> 開く"}));
}

// A script that stopped after [SHIFT++] leaves nothing pressed once the program ends; the dry
// run releases just what the script left held.
TEST_F(TraceTest, ReleasingHeldInputTracesOnlyWhatTheScriptHeld) {
    Host().BlockInput(true);
    Host().SendKey(16, true, true, 0x2A);
    Host().SendMouseButton(host::MouseButton::Right, true);
    Lines();
    Host().ReleaseHeldInput();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"block off", "key 2 up ext", "key 16 up ext"}));
    EXPECT_FALSE(Host().IsKeyDown(16));
    Host().ReleaseHeldInput();
    EXPECT_TRUE(Lines().empty());
}

// Every way out lets go of the five in the shutdown's order, then of anything else the script
// pressed; an interrupt's release also drops the input the script still sends.
TEST_F(TraceTest, ReleasingAllInputTakesTheFiveThenTheRest) {
    for (const bool stop : {false, true}) {
        Start({}, {});
        Host().SendMouseButton(host::MouseButton::Middle, true);
        Host().SendKey(16, true, true, 0x2A);
        Host().SendKey(65, true, false, 0);
        Lines();
        if (stop) {
            Host().ReleaseAllInputAndStop();
        } else {
            Host().ReleaseAllInput();
        }
        EXPECT_EQ(Lines(),
                  (std::vector<std::string>{"key 16 up ext", "key 65 up", "mouse middle up"}));
        Host().SendKey(17, true, true, 0x1D);
        Host().SendMouseButton(host::MouseButton::Left, true);
        Host().BlockInput(true);
        const std::vector<std::string> after =
            stop ? std::vector<std::string>{}
                 : std::vector<std::string>{"key 17 down ext", "mouse left down", "block on"};
        EXPECT_EQ(Lines(), after) << (stop ? "stopped" : "not stopped");
    }
}

}  // namespace
