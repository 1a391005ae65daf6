// The settings files shipped in the distribution, as packed (Shift-JIS, CR LF): every key is
// present once, nothing else reads as a key, and each gives exactly the program's default, but
// for the recorder's options beyond the documented ones, which the shipped file turns on.
#include <gtest/gtest.h>

#include <algorithm>

#include "IniFile.h"
#include "RecorderSettings.h"
#include "SettingsFile.h"

namespace {

using Keys = std::vector<std::string>;

const std::string kShipped = TOLVEX_SHIPPED_DIR;

Keys Sorted(Keys keys) {
    for (auto& key : keys) std::transform(key.begin(), key.end(), key.begin(), ::tolower);
    std::sort(keys.begin(), keys.end());
    return keys;
}

ini::IniFile Loaded(const std::string& name) {
    ini::IniFile file;
    EXPECT_EQ(file.Load(kShipped + "/" + name), fileio::ReadOutcome::kRead) << name;
    return file;
}

TEST(ShippedSettings, PlayerFileHoldsEveryKeyOnce) {
    const auto file = Loaded("Tolvex.INI");
    EXPECT_EQ(Sorted(file.ReadSections()), Sorted({"Option", "Lisp"}));
    EXPECT_EQ(Sorted(file.ReadKeys("Option")),
              Sorted({"menu_wait", "editor", "form_title", "form_top", "form_left", "form_height",
                      "form_width", "form_rowcount", "form_colwidth", "form_fontname",
                      "form_fontsize", "form_stayontop", "form_historyfile", "form_historycount",
                      "form_permanentfile", "notlisp", "hidetaskbar", "about"}));
    EXPECT_EQ(Sorted(file.ReadKeys("Lisp")), Sorted({"left", "top", "width", "height"}));
}

TEST(ShippedSettings, PlayerFileGivesTheDefaults) {
    const session::Settings defaults;
    const auto shipped = automation::ReadSettings(kShipped + "/Tolvex.INI");
    struct Integer {
        const char* key;
        int shipped;
        int expected;
    };
    const Integer integers[] = {
        {"menu_wait", shipped.menuWait, defaults.menuWait},
        {"form_top", shipped.formTop, defaults.formTop},
        {"form_left", shipped.formLeft, defaults.formLeft},
        {"form_height", shipped.formHeight, defaults.formHeight},
        {"form_width", shipped.formWidth, defaults.formWidth},
        {"form_rowcount", shipped.formRowCount, defaults.formRowCount},
        {"form_colwidth", shipped.formColWidth, defaults.formColWidth},
        {"form_fontsize", shipped.formFontSize, defaults.formFontSize},
        {"form_stayontop", shipped.formStayOnTop, defaults.formStayOnTop},
        {"form_historycount", shipped.formHistoryCount, defaults.formHistoryCount},
        {"notlisp", shipped.notLisp, defaults.notLisp},
        {"hidetaskbar", shipped.hideTaskbar, defaults.hideTaskbar},
        {"about", shipped.about, defaults.about},
        {"Lisp left", shipped.lispLeft, defaults.lispLeft},
        {"Lisp top", shipped.lispTop, defaults.lispTop},
        {"Lisp width", shipped.lispWidth, defaults.lispWidth},
        {"Lisp height", shipped.lispHeight, defaults.lispHeight},
    };
    for (const auto& i : integers) EXPECT_EQ(i.shipped, i.expected) << i.key;
    struct Text {
        const char* key;
        std::string shipped;
        std::string expected;
    };
    const Text texts[] = {
        {"editor", shipped.editor, defaults.editor},
        {"form_title", shipped.formTitle, defaults.formTitle},
        {"form_fontname", shipped.formFontName, defaults.formFontName},
        {"form_historyfile", shipped.formHistoryFile, defaults.formHistoryFile},
        {"form_permanentfile", shipped.formPermanentFile, defaults.formPermanentFile},
    };
    for (const auto& t : texts) EXPECT_EQ(t.shipped, t.expected) << t.key;
}

TEST(ShippedSettings, RecorderFileGivesTheDefaultsAndTurnsTheOptionsOn) {
    const auto file = Loaded("Penrik.INI");
    EXPECT_EQ(Sorted(file.ReadSections()), Sorted({"Options"}));
    EXPECT_EQ(Sorted(file.ReadKeys("Options")),
              Sorted({"width", "height", "top", "left", "Interval", "Windows", "Pauses"}));
    const auto options = recorder::ReadRecordingOptions(file, ini::IniFile{});
    EXPECT_TRUE(options.windows);
    EXPECT_EQ(500, options.pausesMs);
    const recorder::ScreenSize screen{1024, 768};
    const auto shipped = recorder::ReadRecorderSettings(file, screen);
    const auto defaults = recorder::ReadRecorderSettings(ini::IniFile{}, screen);
    EXPECT_EQ(shipped.window.left, defaults.window.left);
    EXPECT_EQ(shipped.window.top, defaults.window.top);
    EXPECT_EQ(shipped.window.width, defaults.window.width);
    EXPECT_EQ(shipped.window.height, defaults.window.height);
    EXPECT_EQ(shipped.intervalMs, defaults.intervalMs);
}

TEST(ShippedSettings, FilesArePackedWithWindowsLineEnds) {
    for (const char* name : {"Tolvex.INI", "Penrik.INI", "Tolvex.l"}) {
        const auto text = Loaded(name).Text();
        ASSERT_FALSE(text.empty()) << name;
        size_t lone = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) ++lone;
        }
        EXPECT_EQ(lone, 0u) << name;
        EXPECT_EQ(text.substr(text.size() - 2), "\r\n") << name;
    }
}

}  // namespace
