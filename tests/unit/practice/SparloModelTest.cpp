// The answers of Sparlo's buttons: message, caption and follow-up, check by check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SparloModel.h"

using practice::Answer;
using practice::Dummy1Fields;
using practice::SparloModel;
using practice::Then;

namespace {

void ExpectAnswer(const Answer& answer, const std::string& message, const std::string& caption,
                  Then then) {
    EXPECT_EQ(answer.message, message);
    EXPECT_EQ(answer.caption, caption);
    EXPECT_EQ(answer.then, then);
}

Dummy1Fields AllCorrect() {
    Dummy1Fields fields;
    fields.edit1 = "a";
    fields.edit2 = "b";
    fields.edit3 = "c";
    fields.edit4 = "123456";
    fields.checkBox1 = true;
    fields.checkBox2 = false;
    fields.radioButton1 = true;
    return fields;
}

struct Button2Case {
    const char* name;
    void (*spoil)(Dummy1Fields&);
    const char* message;
};

const char* const kFirstThree = "Error:最初の３つの欄が入力されていません";
const char* const kFixedValue = "Error:４つめの欄が「123456」ではありません";
const char* const kCheckBox1 = "Error:チェックボックスがチェックされていません";
const char* const kCheckBox2 = "Error:不要なチェックボックスがチェックされています";
const char* const kRadio = "Error:ラジオボタンの選択が誤っています";

const std::vector<Button2Case> kButton2Cases = {
    {"Edit1 empty", [](Dummy1Fields& f) { f.edit1.clear(); }, kFirstThree},
    {"Edit2 empty", [](Dummy1Fields& f) { f.edit2.clear(); }, kFirstThree},
    {"Edit3 empty", [](Dummy1Fields& f) { f.edit3.clear(); }, kFirstThree},
    {"all wrong: first check wins",
     [](Dummy1Fields& f) {
         f = Dummy1Fields{};
         f.checkBox2 = true;
     },
     kFirstThree},
    {"Edit4 empty", [](Dummy1Fields& f) { f.edit4.clear(); }, kFixedValue},
    {"Edit4 trailing space", [](Dummy1Fields& f) { f.edit4 = "123456 "; }, kFixedValue},
    {"Edit4 full-width digits", [](Dummy1Fields& f) { f.edit4 = "１２３４５６"; }, kFixedValue},
    {"Edit4 wrong and boxes wrong",
     [](Dummy1Fields& f) {
         f.edit4 = "12345";
         f.checkBox1 = false;
     },
     kFixedValue},
    {"CheckBox1 unchecked", [](Dummy1Fields& f) { f.checkBox1 = false; }, kCheckBox1},
    {"CheckBox1 unchecked and CheckBox2 checked",
     [](Dummy1Fields& f) {
         f.checkBox1 = false;
         f.checkBox2 = true;
     },
     kCheckBox1},
    {"CheckBox2 checked", [](Dummy1Fields& f) { f.checkBox2 = true; }, kCheckBox2},
    {"CheckBox2 checked and RadioButton2 selected",
     [](Dummy1Fields& f) {
         f.checkBox2 = true;
         f.radioButton1 = false;
     },
     kCheckBox2},
    {"RadioButton2 still selected", [](Dummy1Fields& f) { f.radioButton1 = false; }, kRadio},
};

}  // namespace

TEST(CheckSettings, FirstFailingCheckAnswersWithDummy1Caption) {
    for (const Button2Case& c : kButton2Cases) {
        SCOPED_TRACE(c.name);
        SparloModel model;
        Dummy1Fields fields = AllCorrect();
        c.spoil(fields);
        ExpectAnswer(model.CheckSettings(fields), c.message, "Dummy1", Then::Nothing);
        EXPECT_FALSE(model.settingsDone());
    }
}

TEST(CheckSettings, AllPassedSetsSettingsDone) {
    SparloModel model;
    ExpectAnswer(model.CheckSettings(AllCorrect()), "設定ＯＫ", "不要なポップアップ",
                 Then::Nothing);
    EXPECT_TRUE(model.settingsDone());
}

TEST(FinalRun, EndsTheProgramOnlyAfterSettings) {
    SparloModel model;
    ExpectAnswer(model.FinalRun(), "Error:設定が終了していません", "", Then::Nothing);
    model.CheckSettings(AllCorrect());
    ExpectAnswer(model.FinalRun(), "実行終了", "", Then::EndProgram);
}

TEST(FinalRun, SettingsDoneStaysTrueAfterALaterFailure) {
    SparloModel model;
    model.CheckSettings(AllCorrect());
    model.CheckSettings(Dummy1Fields{});
    EXPECT_TRUE(model.settingsDone());
    ExpectAnswer(model.FinalRun(), "実行終了", "", Then::EndProgram);
}

TEST(CheckFirstText, AsksForText) {
    ExpectAnswer(SparloModel::CheckFirstText(""), "Error:入力してください", "", Then::Nothing);
    ExpectAnswer(SparloModel::CheckFirstText(" "), "ＯＫ:次に進んでください", "", Then::Nothing);
}

struct SameTextCase {
    const char* edit5;
    const char* other;
    bool same;
};

const std::vector<SameTextCase> kSameTextCases = {
    {"abc", "abc", true},   {"日本語", "日本語", true}, {"abc", "ABC", false},
    {"abc", "abc ", false}, {"abc", "", false},         {"", "", false},
    {"", "abc", false},
};

TEST(Button4And5Click, CompareWithEdit5) {
    const std::string error = "Error:2-1、2-2、2-3には同じ文字を入力してください";
    for (const SameTextCase& c : kSameTextCases) {
        SCOPED_TRACE(std::string(c.edit5) + " / " + c.other);
        const Answer page3 = SparloModel::CheckSecondText(c.edit5, c.other);
        const Answer page4 = SparloModel::CheckThirdText(c.edit5, c.other);
        if (c.same) {
            ExpectAnswer(page3, "ＯＫ:次に進んでください", "", Then::Nothing);
            ExpectAnswer(page4, "ＯＫ:終了します", "", Then::EndProgram);
        } else {
            ExpectAnswer(page3, error, "", Then::Nothing);
            ExpectAnswer(page4, error, "", Then::Nothing);
        }
    }
}

TEST(RegisterEntry, CountsOnlyEntriesWithText) {
    SparloModel model;
    ExpectAnswer(model.RegisterEntry(""), "Error:入力してください", "", Then::Nothing);
    EXPECT_EQ(model.entryCount(), 0);
    ExpectAnswer(model.RegisterEntry("x"), "登録します", "", Then::AppendEntry);
    EXPECT_EQ(model.entryCount(), 1);
}

TEST(FinishEntries, NeedsTenEntries) {
    SparloModel model;
    ExpectAnswer(model.FinishEntries(), "Error:登録件数が足りません", "", Then::Nothing);
    for (int i = 0; i < 9; ++i) {
        model.RegisterEntry("entry");
        model.RegisterEntry("");
    }
    ExpectAnswer(model.FinishEntries(), "Error:登録件数が足りません", "", Then::Nothing);
    EXPECT_EQ(model.entryCount(), 9);
    model.RegisterEntry("tenth");
    ExpectAnswer(model.FinishEntries(), "終了します", "", Then::EndProgram);
    EXPECT_EQ(model.entryCount(), 0);
}

TEST(EndAtOnce, AlwaysEnds) {
    ExpectAnswer(SparloModel::EndAtOnce(), "終了します", "", Then::EndProgram);
}

TEST(SparloModel, MessagesAreShiftJisBytes) {
    // "設定ＯＫ" in code page 932.
    const std::string expected = "\x90\xdd\x92\xe8\x82\x6e\x82\x6a";
    SparloModel model;
    EXPECT_EQ(model.CheckSettings(AllCorrect()).message, expected);
}
