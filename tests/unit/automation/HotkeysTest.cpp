// Hotkeys: the texts, the plan read from *hotkeys*, what the registry asks of the desktop and
// reports, and the action run for a press.
#include "AutomationFixture.h"
#include "HotkeyText.h"
#include "Hotkeys.h"

namespace automation_test {
namespace {

constexpr unsigned kCtrl = host::kHotkeyCtrl;
constexpr unsigned kAlt = host::kHotkeyAlt;
constexpr unsigned kShift = host::kHotkeyShift;
constexpr unsigned kWin = host::kHotkeyWin;

const std::string kMalformed = "box Err:ホットキーの指定が不正です：";
const std::string kRepeated = "box Err:ホットキーが重複しています：";
const std::string kTaken = "box Err:ホットキーを登録できません。ほかのプログラムが使っています：";

TEST_F(AutomationFixture, HotkeyTextsNameModifiersAndOneKey) {
    struct Case {
        std::string text;
        unsigned modifiers;
        int vk;
    };
    // The dry-run desktop has the US layout.
    const std::vector<Case> good = {
        {"Ctrl+Alt+M", kCtrl | kAlt, 'M'}, {"ctrl+alt+m", kCtrl | kAlt, 'M'},
        {"Alt+Ctrl+m", kCtrl | kAlt, 'M'}, {"Shift+Win+1", kShift | kWin, '1'},
        {"Ctrl+[F1]", kCtrl, 112},         {"alt+[f12]", kAlt, 123},
        {"Ctrl+[code-65]", kCtrl, 65},     {"[F9]", 0, 120},
        {"Ctrl++", kCtrl, 0xBB},  // the key of "+" itself
        {"Ctrl+;", kCtrl, 0xBA},           {"Ctrl+ ", kCtrl, 32},
        {"Ctrl+[SPACE]", kCtrl, 32},
    };
    for (const Case& c : good) {
        const std::optional<automation::Hotkey> key = automation::ParseHotkeyText(*desktop, c.text);
        ASSERT_TRUE(key) << c.text;
        EXPECT_EQ(c.modifiers, key->modifiers) << c.text;
        EXPECT_EQ(c.vk, key->vk) << c.text;
    }
    const std::vector<std::string> bad = {
        "",           "Ctrl+",         "Ctrl",          "Ctrl+Alt",      "Ctrl+Ctrl+M",
        "Ctl+M",      "Ctrl+MM",       "Ctrl+M+N",      "Ctrl+[FOO]",    "Ctrl+[]",
        "Ctrl+[F1",   "Ctrl+[LCLICK]", "Ctrl+[RCLICK]", "Ctrl+[SHIFT]",  "Ctrl+[CTRL]",
        "Ctrl+[ALT]", "Ctrl+\x82\xa0", "Ctrl+[CODE-x]", "Ctrl+[CODE-0]", "Ctrl+[CODE-300]",
        "Ctrl +M",
    };
    for (const std::string& text : bad) {
        EXPECT_FALSE(automation::ParseHotkeyText(*desktop, text)) << text;
    }
}

TEST_F(AutomationFixture, ThePlanListsEveryEntryOfHotkeys) {
    Run("(setq *hotkeys* '((\"Ctrl+Alt+M\" beep) (\"Bad+M\") 5 (\"ctrl+alt+m\" x) (7 y)))");
    const std::vector<automation::HotkeyEntry> plan = automation::ReadHotkeyPlan(Lisp());
    ASSERT_EQ(5u, plan.size());
    EXPECT_EQ("Ctrl+Alt+M", plan[0].text);
    EXPECT_TRUE(plan[0].key && !plan[0].repeated);
    EXPECT_EQ("Bad+M", plan[1].text);
    EXPECT_FALSE(plan[1].key);
    EXPECT_EQ("5", plan[2].text);  // no list: named by its printed form
    EXPECT_FALSE(plan[2].key);
    EXPECT_TRUE(plan[3].key && plan[3].repeated);  // the same hotkey, in other letters
    EXPECT_EQ("(7 y )", plan[4].text);
    EXPECT_FALSE(plan[4].key);

    for (const std::string value : {"nil", "'()"}) {
        Run("(setq *hotkeys* " + value + ")");
        EXPECT_TRUE(automation::ReadHotkeyPlan(Lisp()).empty()) << value;
    }
    Run("(setq *hotkeys* \"Ctrl+M\")");
    const std::vector<automation::HotkeyEntry> notList = automation::ReadHotkeyPlan(Lisp());
    ASSERT_EQ(1u, notList.size());
    EXPECT_FALSE(notList[0].key);
}

// A desktop on which another program holds one hotkey.
class TakenHotkeyHost : public host::DryRunHost {
  public:
    TakenHotkeyHost(host::Trace trace, std::string taken)
        : DryRunHost(std::move(trace), {}, {}), taken_(std::move(taken)) {}
    bool RegisterHotkey(const host::HotkeyRequest& request) override {
        requests.push_back(request);
        if (request.text == taken_) return false;
        return DryRunHost::RegisterHotkey(request);
    }
    void UnregisterHotkey(int id) override { released.push_back(id); }
    std::vector<host::HotkeyRequest> requests;
    std::vector<int> released;

  private:
    std::string taken_;
};

class HotkeyRegistryTest : public AutomationFixture {
  protected:
    TakenHotkeyHost& Taken(const std::string& text) {
        auto host = std::make_unique<TakenHotkeyHost>(NewTrace(), text);
        TakenHotkeyHost& taken = *host;
        Install(std::move(host));
        return taken;
    }
    void Apply(automation::HotkeyRegistry& registry, const std::string& hotkeys) {
        Run("(setq *hotkeys* '" + hotkeys + ")");
        Trace();
        registry.Apply(automation::ReadHotkeyPlan(Lisp()), "Tolvex V0.88");
    }
};

TEST_F(HotkeyRegistryTest, EachBadEntryIsReportedAndTheOthersRegistered) {
    TakenHotkeyHost& host = Taken("Alt+[F2]");
    automation::HotkeyRegistry registry(host);
    Apply(registry,
          "((\"Ctrl+Foo\" a) (\"Ctrl+Alt+M\" b) (\"Alt+[F2]\" c) (\"ctrl+alt+M\" d) "
          "(\"Shift+[F3]\" e))");
    EXPECT_EQ(kMalformed + "Ctrl+Foo -> ok|hotkey Ctrl+Alt+M|" + kTaken + "Alt+[F2] -> ok|" +
                  kRepeated + "ctrl+alt+M -> ok|hotkey Shift+[F3]",
              Joined(Trace()));
    ASSERT_EQ(3u, host.requests.size());
    EXPECT_EQ(2, host.requests[0].id);  // entry 2 of the list
    EXPECT_EQ(kCtrl | kAlt, host.requests[0].modifiers);
    EXPECT_EQ('M', host.requests[0].vk);
    EXPECT_EQ(5, host.requests[2].id);
    // Only what the system gave is a hotkey of an entry.
    EXPECT_EQ(nullptr, registry.EntryOf(1));
    EXPECT_EQ(nullptr, registry.EntryOf(3));
    EXPECT_EQ(nullptr, registry.EntryOf(6));
    ASSERT_NE(nullptr, registry.EntryOf(5));
    EXPECT_EQ("Shift+[F3]", registry.EntryOf(5)->text);
    EXPECT_EQ(4u, automation::HotkeyRegistry::PositionOf(5));
}

TEST_F(HotkeyRegistryTest, TheSameListChangesNothingAndANewOneReplacesIt) {
    TakenHotkeyHost& host = Taken("");
    automation::HotkeyRegistry registry(host);
    Apply(registry, "((\"Ctrl+[F1]\" a) (\"Bad\" b))");
    Trace();
    Apply(registry, "((\"Ctrl+[F1]\" other-action) (\"Bad\" b))");
    EXPECT_TRUE(Trace().empty());  // no box again, nothing registered again
    EXPECT_TRUE(host.released.empty());
    Apply(registry, "((\"Ctrl+[F2]\" a))");
    EXPECT_EQ("hotkey Ctrl+[F2]", Joined(Trace()));
    EXPECT_EQ(std::vector<int>{1}, host.released);
    registry.Clear();
    EXPECT_EQ((std::vector<int>{1, 1}), host.released);
    Apply(registry, "((\"Ctrl+[F2]\" a))");
    EXPECT_EQ("hotkey Ctrl+[F2]", Joined(Trace()));  // after Clear, registered afresh
}

TEST_F(AutomationFixture, APressRunsTheActionOfItsEntry) {
    Run("(setq *hotkeys* '((\"Ctrl+[F1]\" key \"a\") (\"Ctrl+[F2]\" progn (key \"b\") "
        "(key \"c\"))))");
    Trace();
    automation::RunHotkeyAction(Lisp(), 1, "Ctrl+[F2]");
    EXPECT_EQ("key 66 down|key 66 up|key 67 down|key 67 up", Joined(Trace()));
    automation::RunHotkeyAction(Lisp(), 0, "Ctrl+[F1]");
    EXPECT_EQ("key 65 down|key 65 up", Joined(Trace()));
    // An entry that no longer carries the text, or is gone, runs nothing.
    automation::RunHotkeyAction(Lisp(), 1, "Ctrl+[F1]");
    automation::RunHotkeyAction(Lisp(), 2, "Ctrl+[F2]");
    EXPECT_TRUE(Trace().empty());
    // An error of the action escapes, as a menu action's does.
    Run("(setq *hotkeys* '((\"Ctrl+[F1]\" car 5)))");
    EXPECT_THROW(automation::RunHotkeyAction(Lisp(), 0, "Ctrl+[F1]"), lisp::LispError);
}

TEST_F(AutomationFixture, HeldModifiersOfTheHotkeyAreWaitedFor) {
    EXPECT_FALSE(automation::HotkeyModifiersHeld(*desktop, kCtrl | kAlt));
    desktop->SendKey(17, true, true, 0x1D);  // Ctrl down
    EXPECT_TRUE(automation::HotkeyModifiersHeld(*desktop, kCtrl | kAlt));
    EXPECT_FALSE(automation::HotkeyModifiersHeld(*desktop, kShift | kAlt));
    desktop->SendKey(17, false, true, 0x1D);
    EXPECT_FALSE(automation::HotkeyModifiersHeld(*desktop, kCtrl));
}

}  // namespace
}  // namespace automation_test
