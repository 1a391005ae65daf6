// IsOwnWindowClick: the last line, a left click in either form, inside the window's rectangle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OwnWindowClick.h"

namespace {

struct ClickCase {
    std::vector<std::string> recording;
    bool own;
};

TEST(IsOwnWindowClick, RecognisesALeftClickInsideTheWindow) {
    const recorder::WindowBounds window{100, 200, 125, 200};
    const std::vector<ClickCase> cases = {
        {{}, false},
        {{"(click 150 300 \"l\")"}, true},
        {{"click 150 300 \"l\""}, true},
        // the edges count as inside
        {{"(click 100 200 \"l\")"}, true},
        {{"(click 225 400 \"l\")"}, true},
        {{"(click 99 300 \"l\")"}, false},
        {{"(click 226 300 \"l\")"}, false},
        {{"(click 150 199 \"l\")"}, false},
        {{"(click 150 401 \"l\")"}, false},
        // right and middle clicks, keys and other texts never qualify
        {{"(click 150 300 \"r\")"}, false},
        {{"click 150 300 \"r\""}, false},
        {{"(click 150 300 \"m\")"}, false},
        {{"(key \"A\")"}, false},
        {{""}, false},
        {{"(click 150 300 \"l\") "}, false},
        {{"(clack 150 300 \"l\")"}, false},
        // only the last line counts
        {{"(click 150 300 \"l\")", "(key \"A\")"}, false},
        {{"(key \"A\")", "(click 150 300 \"l\")"}, true},
        // the memo may be edited: a word that is not a number counts as 0
        {{"(click 15x 300 \"l\")"}, false},
    };
    for (const ClickCase& c : cases) {
        EXPECT_EQ(c.own, recorder::IsOwnWindowClick(c.recording, window))
            << (c.recording.empty() ? "(empty)" : c.recording.back());
    }
}

TEST(IsOwnWindowClick, ReadsAWordThatIsNoNumberAsZero) {
    const recorder::WindowBounds atOrigin{0, 0, 10, 10};
    const recorder::WindowBounds apart{1, 1, 10, 10};
    for (const char* line :
         {"(click x 5 \"l\")", "(click 5 +y \"l\")", "click 99999999999 5 \"l\""}) {
        EXPECT_TRUE(recorder::IsOwnWindowClick({line}, atOrigin)) << line;
        EXPECT_FALSE(recorder::IsOwnWindowClick({line}, apart)) << line;
    }
    EXPECT_TRUE(recorder::IsOwnWindowClick({"(click -3 -4 \"l\")"}, {-5, -5, 10, 10}));
}

}  // namespace
