// What a second player hands to the running one: the folder's name, the message block both ways
// and the script path read from the sender's directory.
#include <gtest/gtest.h>

#include "InstanceMessage.h"

namespace {

TEST(InstanceMessage, TheNameIsTheFoldersWhateverItsLetterCase) {
    const std::string name = player::InstanceName("C:\\Tools\\Tolvex\\");
    EXPECT_EQ(name, player::InstanceName("c:\\TOOLS\\tolvex\\"));
    EXPECT_EQ(name, player::InstanceName("C:/Tools/Tolvex/"));
    EXPECT_NE(name, player::InstanceName("C:\\Tools\\Tolvex2\\"));
    EXPECT_NE(name, player::InstanceName("D:\\Tools\\Tolvex\\"));
    // A mutex name may hold no backslash.
    EXPECT_EQ(std::string::npos, name.find('\\'));
    EXPECT_EQ(0u, name.find("Tolvex.player."));
}

TEST(InstanceMessage, ABlockGivesBackWhatWasPutIn) {
    const std::vector<player::InstanceMessage> cases = {
        {"C:\\work", {}},
        {"C:\\work", {"-F=start.l"}},
        {"", {"-LISP", "second"}},
        {"C:\\\x95\x5c", {"-f=C:\\\x83\x5c\\a b.l", ""}},  // trail bytes 0x5C, an empty parameter
    };
    for (const player::InstanceMessage& sent : cases) {
        const std::optional<player::InstanceMessage> got =
            player::DecodeInstanceMessage(player::EncodeInstanceMessage(sent));
        ASSERT_TRUE(got) << sent.currentDirectory;
        EXPECT_EQ(sent.currentDirectory, got->currentDirectory);
        EXPECT_EQ(sent.params, got->params);
    }
}

TEST(InstanceMessage, OtherBytesAreNoBlock) {
    const std::string good = player::EncodeInstanceMessage({"C:\\", {"-LISP"}});
    const std::vector<std::string> bad = {
        "",
        "-LISP",
        good.substr(0, good.size() - 1),      // the last field not closed
        good.substr(0, good.find('\0') + 1),  // the tag alone
        "Tolvex command line 2" + good.substr(good.find('\0')),
    };
    for (const std::string& bytes : bad) {
        EXPECT_FALSE(player::DecodeInstanceMessage(bytes)) << bytes;
    }
}

TEST(InstanceMessage, ARelativeScriptIsTheSendersDirectorys) {
    struct Case {
        std::string directory;
        std::vector<std::string> params;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"C:\\work", {"-F=start.l"}, {"-F=C:\\work\\start.l"}},
        {"C:\\work\\", {"/f=sub\\start.l", "x"}, {"/f=C:\\work\\sub\\start.l", "x"}},
        {"C:\\work", {"-F=D:\\start.l"}, {"-F=D:\\start.l"}},
        {"C:\\work", {"-F=\\start.l"}, {"-F=\\start.l"}},
        {"C:\\work", {"-F=\\\\server\\start.l"}, {"-F=\\\\server\\start.l"}},
        {"C:\\work", {"-F="}, {"-F="}},
        {"C:\\work", {"-LISP"}, {"-LISP"}},
        {"C:\\work", {"start.l", "-F=x.l"}, {"start.l", "-F=x.l"}},  // only the first counts
        {"C:\\work", {}, {}},
        {"", {"-F=start.l"}, {"-F=start.l"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, player::ParamsForRunningPlayer({c.directory, c.params}))
            << c.directory << " " << (c.params.empty() ? "" : c.params.front());
    }
}

}  // namespace
