// Built-ins that hold a list while they evaluate or make more: a collection at every new cell
// (the check mode) leaves what they hold whole.
#include "CoreFixture.h"

namespace core_test {
namespace {

class Collection : public ScriptTest {
  protected:
    Collection() { fixture_.CheckCells(); }
};

TEST_P(Collection, KeepsWhatBuiltinsHold) {
    Check();
}

INSTANTIATE_TEST_SUITE_P(
    Builtins, Collection,
    ::testing::Values(
        ScriptCase{"(equal (list 1 (list 2)) (list 1 (list 2)))", "t "},
        ScriptCase{"(assoc (list 1) (list (list 0 5) (list (list 1) 7)))", "((1 ) 7 )  "},
        ScriptCase{"(subseq (list 1 2 3 4) 1 (length (list 1 2 3)))", "(2 3 )  "},
        ScriptCase{"(eval (list 'list 1 (list 'quote (list 2 3))))", "(1 (2 3 )  )  "},
        ScriptCase{"(list (split-string \"a,b\" \",\") (split-string \"c\" \",\"))",
                   "((\"a\" \"b\" )  (\"c\" ) )  "},
        ScriptCase{"(let ((a (list 1 2))) (load-string \"(setq b (list 3 4))\") (list a b))",
                   "((1 2 )  (3 4 )  )  "}));

}  // namespace
}  // namespace core_test
