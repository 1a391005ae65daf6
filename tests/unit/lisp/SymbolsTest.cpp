// Cells, symbols and the hash index: limits, folding, levels and the free list.
#include <random>

#include "AutomationRegistry.h"
#include "LispFixture.h"
#include "NameTable.h"
#include "Registry.h"

namespace lisp_test {
namespace {

using Symbols = LispFixture;

// Live cells up to the limit, the one more refused where it was wanted; garbage is no limit.
TEST_F(Symbols, TheLastLiveCellCanBeTakenAndNoMore) {
    lisp.CheckCells(false);  // a million collections of the check mode would only cost time
    EXPECT_EQ(ErrorOf("(setq x nil)\n(dotimes (i 2000000) (setq x (cons i x)))"),
              "line  2：使用できるセルがなくなりました");
    EXPECT_EQ(lisp.CellsUsed(), lisp::kCellCount);
    EXPECT_EQ(Run("(dotimes (i 300000) (list 1 2 3 4 5))"), "nil ");
}

// Enters new names up to the table's top; one more is refused and the table stays full.
void FillTheTable(lisp::Interpreter& lisp) {
    for (int i = lisp.Symbols().Count(); i < lisp::kSymbolCount; ++i) {
        lisp.Symbols().Intern("s" + std::to_string(i), lisp::saPlain);
    }
    EXPECT_EQ(test_support::ReportOf([&] { lisp.Symbols().Intern("one-more", lisp::saPlain); }),
              "Symbol 最大数を超過しました");
    EXPECT_EQ(lisp.Symbols().Count(), lisp::kSymbolCount);
}

TEST_F(Symbols, AFullTableStaysFull) {
    FillTheTable(lisp);
}

TEST(SymbolHash, MixesFirstLastAndEveryThirdByteIntoBuckets1To128) {
    EXPECT_EQ(lisp::SymbolHash("t"), 41);
    EXPECT_EQ(lisp::SymbolHash("setq"), 17);
    // Bytes 3, 6 and 9 count from those lengths on; bytes are taken unsigned.
    EXPECT_EQ(lisp::SymbolHash("abcdefghi"),
              (97 + 81 * 105 + 3 * 99 + 9 * 102 + 27 * 105) % 128 + 1);
    EXPECT_EQ(lisp::SymbolHash("\x82\xa0"), (0x82 + 81 * 0xa0) % 128 + 1);
}

TEST_F(Symbols, RegistrationEntersTheNamesInOrder) {
    EXPECT_EQ(lisp.Symbols().Count(), 170);
    EXPECT_EQ(lisp.Symbols().At(1).name, "setq");
    EXPECT_EQ(lisp.Symbols().At(106).name, "char-code");
    EXPECT_EQ(lisp.Symbols().At(107).name, "key");
    EXPECT_EQ(lisp.Symbols().At(140).name, "__copyright");
    EXPECT_EQ(lisp.Symbols().At(141).name, "wait-window");  // added after the documented names
    EXPECT_EQ(lisp.Symbols().At(142).name, "show-menu");
    EXPECT_EQ(lisp.Symbols().At(143).name, "*ret*");
    EXPECT_EQ(lisp.Symbols().At(169).name, "*menu*");
    EXPECT_EQ(lisp.Symbols().At(170).name, "*hotkeys*");
    int perAttribute[14] = {};
    for (const auto& r : lisp::StandardRegistration()) {
        for (int bit = 0; bit < 14; ++bit) perAttribute[bit] += (r.attribute >> bit) & 1;
    }
    EXPECT_EQ(perAttribute[4], 21);   // saSpecialForm
    EXPECT_EQ(perAttribute[3], 43);   // saStandard
    EXPECT_EQ(perAttribute[8], 14);   // saOneString
    EXPECT_EQ(perAttribute[9], 4);    // saTwoStrings
    EXPECT_EQ(perAttribute[10], 5);   // saOneInteger
    EXPECT_EQ(perAttribute[11], 5);   // saOneValue
    EXPECT_EQ(perAttribute[12], 10);  // saArithmetic
    EXPECT_EQ(perAttribute[13], 4);   // saTwoIntegers
    EXPECT_EQ(automation::AutomationRegistration().size(), 34u + 2u);
}

TEST_F(Symbols, GlobalsStartFromTheDefaults) {
    EXPECT_EQ(Run("*menu-wait*"), "200 ");
    EXPECT_EQ(Run("*form-rowcount*"), "255 ");
    EXPECT_EQ(Run("*form-stayontop*"), "t ");
    EXPECT_EQ(Run("*form-title*"), "\"tolvex\" ");
    EXPECT_EQ(Run("*editor*"), "\"c:\\windows\\notepad.exe\" ");
    EXPECT_EQ(Run("*form-message*"), "\"\" ");
    EXPECT_EQ(Run("*form-fontname*"), "\"ＭＳ ゴシック\" ");
    EXPECT_EQ(Run("*breakkey*"), "\"[ESC]\" ");
    EXPECT_EQ(Run("*ret*"), "\"\r\" ");
    EXPECT_EQ(Run("*menu*"), "nil ");
}

TEST_F(Symbols, GlobalsFollowTheSettings) {
    player.settings.formStayOnTop = 2;
    player.settings.menuWait = 50;
    player.settings.editor = "vi";
    EXPECT_EQ(Run("*form-stayontop*"), "nil ");
    EXPECT_EQ(Run("*MENU-WAIT*"), "50 ");
    EXPECT_EQ(Run("*editor*"), "\"vi\" ");
    EXPECT_EQ(ErrorOf("(setq *TAB* 1)"), "line  1：( setq ) シンボルの属性が不正です：*tab*");
}

TEST_F(Symbols, InternFoldsAndFindsAtTheSameLevelOnly) {
    const int setq = lisp.Symbols().Lookup("setq");
    EXPECT_EQ(setq, 1);
    EXPECT_EQ(lisp.Symbols().Intern("SETQ", lisp::saPlain), -setq);
    lisp.Symbols().RaiseBindingLevel();
    const int local = lisp.Symbols().Intern("setq", lisp::saPlain);
    EXPECT_EQ(local, lisp.Symbols().Count());
    EXPECT_EQ(lisp.Symbols().At(local).level, 1);
}

TEST_F(Symbols, InnermostLevelWinsAndPoppingRestoresTheOuter) {
    const int global = lisp.Symbols().Intern("x", lisp::saVariable);
    lisp.Symbols().RaiseBindingLevel();
    const int local = lisp.Symbols().CreateLocal("x");
    EXPECT_EQ(lisp.Symbols().Lookup("X"), local);
    lisp.Symbols().RaiseBindingLevel();
    EXPECT_EQ(lisp.Symbols().Lookup("x"), local);  // levels below are visible
    lisp.Symbols().LowerBindingLevel();
    lisp.Symbols().LowerBindingLevel();
    EXPECT_EQ(lisp.Symbols().Lookup("x"), global);  // a higher level is not
    lisp.Symbols().RaiseBindingLevel();
    lisp.Symbols().PopLocals(1);
    lisp.Symbols().LowerBindingLevel();
    EXPECT_EQ(lisp.Symbols().Lookup("x"), global);
}

// Locals of one name, of one bucket and at several levels, entered one after another: each
// lookup finds the visible binding of the highest level (the older among equals), and popping
// them one by one gives back every earlier hash index and lookup.
TEST_F(Symbols, PoppingLocalsUndoesThemOneByOne) {
    std::string mate;  // another name in x's bucket
    for (int i = 0; mate.empty(); ++i) {
        const std::string name = "q" + std::to_string(i);
        if (lisp::SymbolHash(name) == lisp::SymbolHash("x")) mate = name;
    }
    const int global = lisp.Symbols().Intern("x", lisp::saVariable);
    const int base = lisp.Symbols().Count() + 1;
    struct Local {
        std::string name;
        int level;
        int findsX;  // what x finds once it is entered, as the offset of a local; -1: the global
    };
    const Local locals[] = {{"x", 1, 0}, {"x", 1, 0}, {"y", 1, 0}, {mate, 2, 0},
                            {"x", 2, 4}, {"x", 3, 5}, {"X", 3, 5}, {"y", 1, 0}};
    struct State {
        std::vector<std::pair<int, int>> nodes;
        int freeHead;
        std::vector<int> found;
        bool operator==(const State& o) const {
            return nodes == o.nodes && freeHead == o.freeHead && found == o.found;
        }
    };
    auto state = [&] {
        State s{{}, lisp.Symbols().FreeNodeHead(), {}};
        for (int n = 1; n <= lisp::kHashNodes; ++n) {
            s.nodes.emplace_back(lisp.Symbols().HashNodeAt(n).symbol,
                                 lisp.Symbols().HashNodeAt(n).next);
        }
        for (const char* name : {"x", "y", mate.c_str()})
            s.found.push_back(lisp.Symbols().Lookup(name));
        return s;
    };
    auto goToLevel = [&](int level) {
        while (lisp.Symbols().BindingLevel() < level) lisp.Symbols().RaiseBindingLevel();
        while (lisp.Symbols().BindingLevel() > level) lisp.Symbols().LowerBindingLevel();
    };
    std::vector<State> before;
    for (const Local& local : locals) {
        goToLevel(local.level);
        before.push_back(state());
        lisp.Symbols().CreateLocal(local.name);
        EXPECT_EQ(lisp.Symbols().Lookup("x"), base + local.findsX) << local.name << local.level;
    }
    goToLevel(0);
    EXPECT_EQ(lisp.Symbols().Lookup("x"), global);
    for (std::size_t i = std::size(locals); i-- > 0;) {
        goToLevel(locals[i].level);
        lisp.Symbols().PopLocals(1);
        EXPECT_TRUE(state() == before[i]) << "after popping " << i;
    }
}

// Names read while locals are bound are globals entered above them; leaving the binding removes
// exactly its own locals, and a slot it leaves below the top is taken by the next new symbol.
TEST_F(Symbols, LeavingABindingRemovesItsOwnLocalsOnly) {
    lisp.Symbols().RaiseBindingLevel();
    const int a = lisp.Symbols().CreateLocal("a");
    lisp.LoadString("(setq fresh 1)");
    const int fresh = lisp.Symbols().Lookup("fresh");
    EXPECT_EQ(fresh, a + 1);
    EXPECT_EQ(lisp.Symbols().At(fresh).level, 0);
    const int b = lisp.Symbols().CreateLocal("b");
    EXPECT_EQ(b, fresh + 1);
    lisp.Symbols().PopLocals(2);
    lisp.Symbols().LowerBindingLevel();
    EXPECT_EQ(lisp.Symbols().Lookup("a"), 0);
    EXPECT_EQ(lisp.Symbols().Lookup("b"), 0);
    EXPECT_EQ(lisp.Symbols().Lookup("fresh"), fresh);
    EXPECT_EQ(lisp.Symbols().Count(), fresh);
    EXPECT_EQ(lisp.Symbols().Intern("next", lisp::saPlain), a);
    EXPECT_EQ(lisp.Symbols().Lookup("next"), a);
    EXPECT_EQ(lisp.Symbols().Intern("after", lisp::saPlain), fresh + 1);
}

// The table's limit is reached only when no slot is left, empty ones included.
TEST_F(Symbols, EmptySlotsAreUsedBeforeTheTableIsFull) {
    lisp.Symbols().RaiseBindingLevel();
    const int local = lisp.Symbols().CreateLocal("a");
    lisp.LoadString("(setq fresh 1)");
    lisp.Symbols().PopLocals(1);
    lisp.Symbols().LowerBindingLevel();
    EXPECT_EQ(lisp.Symbols().Intern("first", lisp::saPlain), local);
    FillTheTable(lisp);
}

TEST_F(Symbols, ALocalWrittenInCapitalsIsNotFound) {
    lisp.Symbols().RaiseBindingLevel();
    lisp.Symbols().CreateLocal("Abc");
    EXPECT_EQ(lisp.Symbols().Lookup("Abc"), 0);
    EXPECT_EQ(lisp.Symbols().At(lisp.Symbols().Count()).name, "Abc");
}

// Three names of an empty bucket: removing the head moves its successor up and frees one node.
TEST_F(Symbols, RemovingAHeadWithASuccessorFreesOneNode) {
    int bucket = 1;
    while (lisp.Symbols().HashNodeAt(bucket).symbol != 0) ++bucket;
    std::vector<std::string> names;
    for (int i = 0; names.size() < 3; ++i) {
        const std::string name = "q" + std::to_string(i);
        if (lisp::SymbolHash(name) == bucket) names.push_back(name);
    }
    lisp.Symbols().RaiseBindingLevel();
    std::vector<int> indices;
    for (const auto& name : names) indices.push_back(lisp.Symbols().CreateLocal(name));
    const int successor = lisp.Symbols().HashNodeAt(bucket).next;
    const int freeBefore = lisp.Symbols().FreeNodeHead();

    lisp.Symbols().HashRemove(indices[0]);
    EXPECT_EQ(lisp.Symbols().HashNodeAt(bucket).symbol, indices[1]);
    EXPECT_EQ(lisp.Symbols().FreeNodeHead(), successor);
    EXPECT_EQ(lisp.Symbols().HashNodeAt(successor).next, freeBefore);
    EXPECT_EQ(lisp.Symbols().Lookup(names[1]), indices[1]);
    EXPECT_EQ(lisp.Symbols().Lookup(names[2]), indices[2]);
    EXPECT_EQ(lisp.Symbols().Lookup(names[0]), 0);
    EXPECT_EQ(test_support::ReportOf([&] { lisp.Symbols().HashRemove(indices[0]); }),
              "Err:ハッシュ表削除でエラーが発生しました");
}

TEST_F(Symbols, ReadGlobalVarSeesTheVisibleBinding) {
    lisp::Cell value;
    lisp.ReadGlobalVar("*SEND-OPTION*", value);
    EXPECT_EQ(value.carType, lisp::ctNil);
    lisp.Symbols().RaiseBindingLevel();
    lisp.Symbols().SetValue(lisp.Symbols().CreateLocal("*send-option*"), lisp::MakeString("x"));
    lisp.ReadGlobalVar("*send-option*", value);
    EXPECT_EQ(value.carText, "x");
    lisp.ReadGlobalVar("no-such-name", value);
    EXPECT_EQ(value.carType, lisp::ctUnset);
}

// Locals waiting outside the hash chains: whatever is done, in whatever order, the chains, the
// free list and every lookup read as in a table whose locals enter their chains at once.
class DeferredChains : public LispFixture {
  protected:
    DeferredChains()
        : eager(eagerHost,
                test_support::PlayerEmbeddingWith(eagerHost, eagerPlayer, {TestBuiltins()})) {
        eager.InitInterpreter();
        eager.Symbols().DeferChains(false);
    }

    // Both tables alike, lookups always, the chains (which enter the waiting locals) when asked.
    void ExpectAlike(bool chains, const std::string& after) {
        lisp::SymbolTable& a = lisp.Symbols();
        lisp::SymbolTable& b = eager.Symbols();
        ASSERT_EQ(a.Count(), b.Count()) << after;
        ASSERT_EQ(a.BindingLevel(), b.BindingLevel()) << after;
        for (const std::string& name : names) ASSERT_EQ(a.Lookup(name), b.Lookup(name)) << after;
        if (!chains) return;
        ASSERT_EQ(a.FreeNodeHead(), b.FreeNodeHead()) << after;
        for (int n = 1; n <= lisp::kHashNodes; ++n) {
            ASSERT_EQ(a.HashNodeAt(n).symbol, b.HashNodeAt(n).symbol) << after << " node " << n;
            ASSERT_EQ(a.HashNodeAt(n).next, b.HashNodeAt(n).next) << after << " node " << n;
        }
    }

    FakeHost eagerHost;
    session::PlayerState eagerPlayer;
    lisp::Interpreter eager;
    // Names of a few buckets, several sharing one, and one in capitals.
    std::vector<std::string> names{"x", "y", "z", "a", "b", "X", "q4", "q17", "q30"};
};

TEST_F(DeferredChains, ScriptsLeaveTheChainsAsIfEveryLocalHadEnteredThem) {
    const char* scripts[] = {
        "(defun f (x y) (+ x y)) (f 1 2) (f (f 1 2) (f 3 4))",
        "(defun g (x) (let ((y x) (z 2)) (dotimes (a 3) (setq b a)) (+ y z))) (g 5)",
        // Globals first read inside a call enter between the locals.
        "(defun h (x) (load-string \"(setq q17 x)\") x) (h 1)",
        // An error leaves its locals bound until the next initialisation.
        "(defun e (x y) (car x)) (e 1 2)",
        "(defun r (x) (if (< x 1) 0 (+ 1 (r (- x 1))))) (r 20)",
    };
    for (const char* script : scripts) {
        EXPECT_EQ(test_support::ReportOf([&] { test_support::RunConsole(lisp, script); }),
                  test_support::ReportOf([&] { test_support::RunConsole(eager, script); }));
        ExpectAlike(false, script);
        ExpectAlike(true, script);
    }
}

// Random binding, removal and entering, the chains compared at random moments (reading them
// enters the waiting locals, so they are not read after every step).
TEST_F(DeferredChains, AnyOrderOfStepsLeavesTheChainsAsIfEveryLocalHadEnteredThem) {
    std::mt19937 random(7);
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    std::vector<int> frames;  // the locals of each open binding, innermost last
    int restarts = 0;
    const auto both = [&](const std::string& what, const auto& step) {
        const std::string a = test_support::ReportOf([&] { step(lisp.Symbols()); });
        const std::string b = test_support::ReportOf([&] { step(eager.Symbols()); });
        ASSERT_EQ(a, b) << what;
        ExpectAlike(pick(6) == 0, what);
    };
    for (int i = 0; i < 20000 && !HasFatalFailure(); ++i) {
        const std::string name =
            names[static_cast<std::size_t>(pick(static_cast<int>(names.size())))];
        const int locals = pick(4);
        switch (pick(8)) {
            case 0:
                both("intern " + name,
                     [&](lisp::SymbolTable& t) { t.Intern(name, lisp::saVariable); });
                break;
            case 1:
            case 2: {  // a call of a function of up to three parameters
                std::vector<lisp::Text> texts;
                std::vector<std::int32_t> indices;
                for (int p = 0; p < locals; ++p) {
                    texts.emplace_back(
                        names[static_cast<std::size_t>(pick(static_cast<int>(names.size())))]);
                }
                both("call", [&](lisp::SymbolTable& t) {
                    indices.clear();
                    for (const lisp::Text& text : texts) indices.push_back(t.Names().IndexOf(text));
                    std::vector<lisp::Cell> values(texts.size());
                    t.EnterCall(texts.data(), indices.data(), values.data(), locals);
                });
                frames.push_back(locals);
                break;
            }
            case 3:  // a let
                both("let", [&](lisp::SymbolTable& t) {
                    t.RaiseBindingLevel();
                    for (int p = 0; p < locals; ++p) t.CreateLocal(lisp::Text(name));
                });
                frames.push_back(locals);
                break;
            case 4:
            case 5:
                if (frames.empty()) break;
                both("leave", [&](lisp::SymbolTable& t) { t.LeaveLocals(frames.back()); });
                frames.pop_back();
                break;
            case 6: {
                const int index = 1 + pick(lisp.Symbols().Count());
                both("remove " + std::to_string(index),
                     [&](lisp::SymbolTable& t) { t.HashRemove(index); });
                break;
            }
            default:  // an error: the bindings stay where they are
                if (pick(16) == 0) frames.clear();
                break;
        }
        if (lisp.Symbols().Count() > lisp::kSymbolCount - 8) {  // full: both start again
            ++restarts;
            lisp.InitInterpreter();
            eager.InitInterpreter();
            frames.clear();
        }
    }
    ExpectAlike(true, "at the end");
    EXPECT_GT(restarts, 0);  // the steps went up to the table's limit
}

TEST_F(Symbols, ASecondInitialisationStartsEmpty) {
    Run("(setq a 1) (list 1 2)");
    lisp.InitInterpreter();
    lisp.InitInterpreter();
    EXPECT_EQ(lisp.CellsUsed(), 0);
    EXPECT_EQ(lisp.Symbols().Count(), 170);
    EXPECT_EQ(lisp.Symbols().Lookup("a"), 0);
}

}  // namespace
}  // namespace lisp_test
