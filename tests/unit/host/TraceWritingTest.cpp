// How the trace reaches its file: every line, in order, whether written line by line or in
// pieces; held lines go out on their own a moment later, before a reply is taken, on an
// interrupt's release and at the end; a write that fails is told by Flush.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <memory>
#include <thread>

#include "DryRunHost.h"
#include "TempFolder.h"

namespace {

using Writing = host::Trace::Writing;

std::unique_ptr<std::ostream> FileStream(const std::string& path) {
    return std::make_unique<std::ofstream>(path, std::ios::binary);
}

host::Trace FileTrace(const std::string& path, Writing writing) {
    return host::Trace(FileStream(path), false, writing);
}

// Polls the file until it holds text (the writer works on a thread of its own).
bool FileComesToHold(const test_support::TempFolder& folder, const std::string& name,
                     const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        if (folder.Read(name) == text) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return folder.Read(name) == text;
}

TEST(TraceWritingTest, EveryLineArrivesInOrderEitherWay) {
    const test_support::TempFolder folder;
    auto line = [](int n) { return "key " + std::to_string(n) + " up"; };
    std::string expected;
    for (int n = 0; n < 20000; ++n) expected += line(n) + "\n";
    for (const Writing writing : {Writing::kEveryLine, Writing::kBuffered}) {
        {
            host::Trace trace = FileTrace(folder.Path("t.txt"), writing);
            for (int n = 0; n < 20000; ++n) trace.Line(line(n));
            int error = -1;
            EXPECT_TRUE(trace.Flush(error));
            EXPECT_EQ(error, 0);
            EXPECT_EQ(folder.Read("t.txt"), expected);
            trace.Line("last");
        }
        EXPECT_EQ(folder.Read("t.txt"), expected + "last\n") << "the end writes what is held";
    }
}

TEST(TraceWritingTest, HeldLinesGoOutOnTheirOwnAMomentLater) {
    const test_support::TempFolder folder;
    host::Trace trace = FileTrace(folder.Path("t.txt"), Writing::kBuffered);
    trace.Line("block on");
    EXPECT_TRUE(FileComesToHold(folder, "t.txt", "block on\n"));
    trace.Line("key 65 down");
    EXPECT_TRUE(FileComesToHold(folder, "t.txt", "block on\nkey 65 down\n"));
}

// The dry run lets the trace out before it takes a reply and when an interrupt lets go.
TEST(TraceWritingTest, RepliesAndInterruptsWriteOutTheHeldLines) {
    const test_support::TempFolder folder;
    host::DryRunHost host(FileTrace(folder.Path("t.txt"), Writing::kBuffered), {"ok"}, {});
    host.SendKey(16, true, true, 0x2A);
    host.ShowMessageBox({"text", "caption"});
    EXPECT_EQ(folder.Read("t.txt").rfind("key 16 down ext\n", 0), 0u);
    host.ReleaseAllInputAndStop();
    EXPECT_EQ(folder.Read("t.txt"), "key 16 down ext\nbox text -> ok\nkey 16 up ext\n");
}

TEST(TraceWritingTest, AFailedWriteIsToldByFlush) {
    if (!std::ifstream("/dev/full")) GTEST_SKIP() << "no /dev/full";
    for (const Writing writing : {Writing::kEveryLine, Writing::kBuffered}) {
        host::Trace trace = FileTrace("/dev/full", writing);
        trace.Line("key 65 down");
        int error = 0;
        EXPECT_FALSE(trace.Flush(error));
        EXPECT_EQ(error, ENOSPC);
        trace.Line("key 65 up");
        EXPECT_FALSE(trace.Flush(error)) << "a failure stays told";
    }
}

}  // namespace
