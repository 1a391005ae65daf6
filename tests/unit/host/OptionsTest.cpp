// Window declarations and the factory that builds the dry-run desktop from program options.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "DryRunHost.h"
#include "HostFactory.h"

namespace {

using host::DryRunOptionError;
using host::DryRunOptions;
using host::ParseWindowDecl;

TEST(WindowDeclTest, ReadsTitleAndOptionalGeometry) {
    const struct {
        std::string text;
        std::string title;
        host::Rect rect;
    } cases[] = {
        {"メモ帳", "メモ帳", {}},
        {"メモ帳@10,20,300,200", "メモ帳", {10, 20, 310, 220}},
        {"a@-10,-20,5,5", "a", {-10, -20, -5, -15}},
        {"a@ 1, 2, 3, 4", "a", {1, 2, 4, 6}},
        {"@0,0,1024,768", "", {0, 0, 1024, 768}},
        {"", "", {}},
        {"user@host", "user@host", {}},
        {"mail@x@1,2,3,4", "mail@x", {1, 2, 4, 6}},
        {"ends with at@", "ends with at@", {}},
        {"ァ1,2,3,4", "ァ1,2,3,4", {}},  // ァ is 0x83 0x40: its second byte is no "@"
    };
    for (const auto& c : cases) {
        const host::WindowDecl decl = ParseWindowDecl(c.text);
        EXPECT_EQ(decl.title, c.title) << c.text;
        EXPECT_EQ(decl.rect.left, c.rect.left) << c.text;
        EXPECT_EQ(decl.rect.top, c.rect.top) << c.text;
        EXPECT_EQ(decl.rect.right, c.rect.right) << c.text;
        EXPECT_EQ(decl.rect.bottom, c.rect.bottom) << c.text;
    }
}

TEST(WindowDeclTest, RejectsMalformedGeometry) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"a@1,2,3", "--window \"a@1,2,3\": the geometry must be LEFT,TOP,WIDTH,HEIGHT"},
        {"a@1,2,3,4,5", "--window \"a@1,2,3,4,5\": the geometry must be LEFT,TOP,WIDTH,HEIGHT"},
        {"a@1,,3,4", "--window \"a@1,,3,4\": the geometry must be LEFT,TOP,WIDTH,HEIGHT"},
        {"a@1-2,3,4,5", "--window \"a@1-2,3,4,5\": the geometry must be LEFT,TOP,WIDTH,HEIGHT"},
        {"a@1,2,-3,4", "--window \"a@1,2,-3,4\": width and height cannot be negative"},
        {"a@1,2,3,99999999999", "--window \"a@1,2,3,99999999999\": a coordinate is out of range"},
    };
    for (const auto& c : cases) {
        try {
            ParseWindowDecl(c.text);
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const DryRunOptionError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class DryRunFactoryTest : public ::testing::Test {
  protected:
    void TearDown() override { std::remove(path_.c_str()); }
    const std::string path_ = ::testing::TempDir() + "host_factory_trace.txt";
};

TEST_F(DryRunFactoryTest, WritesTheTraceToTheFileAsShiftJis) {
    DryRunOptions options;
    options.traceFile = path_;
    options.replies = {"no"};
    options.windows = {"表@1,2,3,4", "b"};
    {
        auto host = host::MakeDryRunHost(options);
        host::MessageBoxRequest box;
        box.text = "表";
        box.buttons = host::BoxButtons::YesNo;
        EXPECT_EQ(host->ShowMessageBox(box), host::BoxAnswer::No);
        EXPECT_EQ(host->WindowTitle(host->ForegroundWindow()), "表");
        EXPECT_EQ(host->TopLevelWindows().size(), 2u);
    }
    EXPECT_EQ(ReadFile(path_), "box 表 -> no\n");
}

TEST_F(DryRunFactoryTest, ConvertsRepliesAndTitlesFromUtf8) {
    DryRunOptions options;
    options.traceFile = path_;
    options.utf8 = true;
    options.replies = {u8"山田"};
    options.windows = {u8"メモ帳@0,0,10,10"};
    {
        auto host = host::MakeDryRunHost(options);
        EXPECT_EQ(host->FindWindowByTitle("メモ帳"), 1u);
        std::string text;
        EXPECT_TRUE(host->InputBox("c", "名前", text));
        EXPECT_EQ(text, "山田");
    }
    EXPECT_EQ(ReadFile(path_), u8"input 名前 -> ok 山田\n");
}

TEST_F(DryRunFactoryTest, RejectsUnusableOptions) {
    DryRunOptions badReply;
    badReply.utf8 = true;
    badReply.replies = {"ok", "\xFF"};
    DryRunOptions badWindow;
    badWindow.windows = {"a@1,2"};
    DryRunOptions badTrace;
    badTrace.traceFile = ::testing::TempDir() + "no/such/folder/trace.txt";
    const std::pair<const DryRunOptions*, std::string> cases[] = {
        {&badReply, "--reply number 2: malformed UTF-8 at byte 0 of the UTF-8 text"},
        {&badWindow, "--window \"a@1,2\": the geometry must be LEFT,TOP,WIDTH,HEIGHT"},
        {&badTrace, "--trace \"" + badTrace.traceFile +
                        "\": cannot open for writing: No such file or directory"},
    };
    for (const auto& [options, message] : cases) {
        try {
            host::MakeDryRunHost(*options);
            ADD_FAILURE() << "accepted: " << message;
        } catch (const DryRunOptionError& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
}

// Without a real desktop every program gets the dry run, asked for or not.
TEST_F(DryRunFactoryTest, NativeBuildAlwaysRunsDry) {
    DryRunOptions options;
    options.traceFile = path_;
    EXPECT_FALSE(host::HasRealDesktop());
    auto host = host::MakeHost(false, options);
    EXPECT_NE(dynamic_cast<host::DryRunHost*>(host.get()), nullptr);
}

}  // namespace
