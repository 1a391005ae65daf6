// Cells, symbols and the hash index: limits, folding, levels and the free list.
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
    for (int i = lisp.SymbolCount(); i < lisp::kSymbolCount; ++i) {
        lisp.InternSymbol("s" + std::to_string(i), lisp::saPlain);
    }
    EXPECT_EQ(test_support::ReportOf([&] { lisp.InternSymbol("one-more", lisp::saPlain); }),
              "Symbol 最大数を超過しました");
    EXPECT_EQ(lisp.SymbolCount(), lisp::kSymbolCount);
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
    EXPECT_EQ(lisp.SymbolCount(), 170);
    EXPECT_EQ(lisp.SymbolAt(1).name, "setq");
    EXPECT_EQ(lisp.SymbolAt(106).name, "char-code");
    EXPECT_EQ(lisp.SymbolAt(107).name, "key");
    EXPECT_EQ(lisp.SymbolAt(140).name, "__copyright");
    EXPECT_EQ(lisp.SymbolAt(141).name, "wait-window");  // added after the documented names
    EXPECT_EQ(lisp.SymbolAt(142).name, "show-menu");
    EXPECT_EQ(lisp.SymbolAt(143).name, "*ret*");
    EXPECT_EQ(lisp.SymbolAt(169).name, "*menu*");
    EXPECT_EQ(lisp.SymbolAt(170).name, "*hotkeys*");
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
    const int setq = lisp.LookupSymbol("setq");
    EXPECT_EQ(setq, 1);
    EXPECT_EQ(lisp.InternSymbol("SETQ", lisp::saPlain), -setq);
    lisp.RaiseBindingLevel();
    const int local = lisp.InternSymbol("setq", lisp::saPlain);
    EXPECT_EQ(local, lisp.SymbolCount());
    EXPECT_EQ(lisp.SymbolAt(local).level, 1);
}

TEST_F(Symbols, InnermostLevelWinsAndPoppingRestoresTheOuter) {
    const int global = lisp.InternSymbol("x", lisp::saVariable);
    lisp.RaiseBindingLevel();
    const int local = lisp.CreateLocal("x");
    EXPECT_EQ(lisp.LookupSymbol("X"), local);
    lisp.RaiseBindingLevel();
    EXPECT_EQ(lisp.LookupSymbol("x"), local);  // levels below are visible
    lisp.LowerBindingLevel();
    lisp.LowerBindingLevel();
    EXPECT_EQ(lisp.LookupSymbol("x"), global);  // a higher level is not
    lisp.RaiseBindingLevel();
    lisp.PopLocals(1);
    lisp.LowerBindingLevel();
    EXPECT_EQ(lisp.LookupSymbol("x"), global);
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
    const int global = lisp.InternSymbol("x", lisp::saVariable);
    const int base = lisp.SymbolCount() + 1;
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
        State s{{}, lisp.FreeNodeHead(), {}};
        for (int n = 1; n <= lisp::kHashNodes; ++n) {
            s.nodes.emplace_back(lisp.HashNodeAt(n).symbol, lisp.HashNodeAt(n).next);
        }
        for (const char* name : {"x", "y", mate.c_str()})
            s.found.push_back(lisp.LookupSymbol(name));
        return s;
    };
    auto goToLevel = [&](int level) {
        while (lisp.BindingLevel() < level) lisp.RaiseBindingLevel();
        while (lisp.BindingLevel() > level) lisp.LowerBindingLevel();
    };
    std::vector<State> before;
    for (const Local& local : locals) {
        goToLevel(local.level);
        before.push_back(state());
        lisp.CreateLocal(local.name);
        EXPECT_EQ(lisp.LookupSymbol("x"), base + local.findsX) << local.name << local.level;
    }
    goToLevel(0);
    EXPECT_EQ(lisp.LookupSymbol("x"), global);
    for (std::size_t i = std::size(locals); i-- > 0;) {
        goToLevel(locals[i].level);
        lisp.PopLocals(1);
        EXPECT_TRUE(state() == before[i]) << "after popping " << i;
    }
}

// Names read while locals are bound are globals entered above them; leaving the binding removes
// exactly its own locals, and a slot it leaves below the top is taken by the next new symbol.
TEST_F(Symbols, LeavingABindingRemovesItsOwnLocalsOnly) {
    lisp.RaiseBindingLevel();
    const int a = lisp.CreateLocal("a");
    lisp.LoadString("(setq fresh 1)");
    const int fresh = lisp.LookupSymbol("fresh");
    EXPECT_EQ(fresh, a + 1);
    EXPECT_EQ(lisp.SymbolAt(fresh).level, 0);
    const int b = lisp.CreateLocal("b");
    EXPECT_EQ(b, fresh + 1);
    lisp.PopLocals(2);
    lisp.LowerBindingLevel();
    EXPECT_EQ(lisp.LookupSymbol("a"), 0);
    EXPECT_EQ(lisp.LookupSymbol("b"), 0);
    EXPECT_EQ(lisp.LookupSymbol("fresh"), fresh);
    EXPECT_EQ(lisp.SymbolCount(), fresh);
    EXPECT_EQ(lisp.InternSymbol("next", lisp::saPlain), a);
    EXPECT_EQ(lisp.LookupSymbol("next"), a);
    EXPECT_EQ(lisp.InternSymbol("after", lisp::saPlain), fresh + 1);
}

// The table's limit is reached only when no slot is left, empty ones included.
TEST_F(Symbols, EmptySlotsAreUsedBeforeTheTableIsFull) {
    lisp.RaiseBindingLevel();
    const int local = lisp.CreateLocal("a");
    lisp.LoadString("(setq fresh 1)");
    lisp.PopLocals(1);
    lisp.LowerBindingLevel();
    EXPECT_EQ(lisp.InternSymbol("first", lisp::saPlain), local);
    FillTheTable(lisp);
}

TEST_F(Symbols, ALocalWrittenInCapitalsIsNotFound) {
    lisp.RaiseBindingLevel();
    lisp.CreateLocal("Abc");
    EXPECT_EQ(lisp.LookupSymbol("Abc"), 0);
    EXPECT_EQ(lisp.SymbolAt(lisp.SymbolCount()).name, "Abc");
}

// Three names of an empty bucket: removing the head moves its successor up and frees one node.
TEST_F(Symbols, RemovingAHeadWithASuccessorFreesOneNode) {
    int bucket = 1;
    while (lisp.HashNodeAt(bucket).symbol != 0) ++bucket;
    std::vector<std::string> names;
    for (int i = 0; names.size() < 3; ++i) {
        const std::string name = "q" + std::to_string(i);
        if (lisp::SymbolHash(name) == bucket) names.push_back(name);
    }
    lisp.RaiseBindingLevel();
    std::vector<int> indices;
    for (const auto& name : names) indices.push_back(lisp.CreateLocal(name));
    const int successor = lisp.HashNodeAt(bucket).next;
    const int freeBefore = lisp.FreeNodeHead();

    lisp.HashRemove(indices[0]);
    EXPECT_EQ(lisp.HashNodeAt(bucket).symbol, indices[1]);
    EXPECT_EQ(lisp.FreeNodeHead(), successor);
    EXPECT_EQ(lisp.HashNodeAt(successor).next, freeBefore);
    EXPECT_EQ(lisp.LookupSymbol(names[1]), indices[1]);
    EXPECT_EQ(lisp.LookupSymbol(names[2]), indices[2]);
    EXPECT_EQ(lisp.LookupSymbol(names[0]), 0);
    EXPECT_EQ(test_support::ReportOf([&] { lisp.HashRemove(indices[0]); }),
              "Err:ハッシュ表削除でエラーが発生しました");
}

TEST_F(Symbols, ReadGlobalVarSeesTheVisibleBinding) {
    lisp::Cell value;
    lisp.ReadGlobalVar("*SEND-OPTION*", value);
    EXPECT_EQ(value.carType, lisp::ctNil);
    lisp.RaiseBindingLevel();
    lisp.SetSymbolValue(lisp::MakeString("x"), lisp.CreateLocal("*send-option*"));
    lisp.ReadGlobalVar("*send-option*", value);
    EXPECT_EQ(value.carText, "x");
    lisp.ReadGlobalVar("no-such-name", value);
    EXPECT_EQ(value.carType, lisp::ctUnset);
}

TEST_F(Symbols, ASecondInitialisationStartsEmpty) {
    Run("(setq a 1) (list 1 2)");
    lisp.InitInterpreter();
    lisp.InitInterpreter();
    EXPECT_EQ(lisp.CellsUsed(), 0);
    EXPECT_EQ(lisp.SymbolCount(), 170);
    EXPECT_EQ(lisp.LookupSymbol("a"), 0);
}

}  // namespace
}  // namespace lisp_test
