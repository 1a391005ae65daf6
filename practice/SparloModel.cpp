#include "SparloModel.h"

namespace practice {
namespace {

const char* const kDummy1Caption = "Dummy1";
const char* const kFixedValue = "123456";
const char* const kEnterSomething = "Error:入力してください";
const char* const kNextPlease = "ＯＫ:次に進んでください";
const char* const kSameTextPlease = "Error:2-1、2-2、2-3には同じ文字を入力してください";
const int kEntriesNeeded = 10;

Answer Dummy1Error(const char* message) {
    return {message, kDummy1Caption, Then::Nothing};
}

bool SameAsEdit5(const std::string& edit5, const std::string& other) {
    return !edit5.empty() && other == edit5;
}

}  // namespace

Answer SparloModel::CheckSettings(const Dummy1Fields& fields) {
    if (fields.edit1.empty() || fields.edit2.empty() || fields.edit3.empty()) {
        return Dummy1Error("Error:最初の３つの欄が入力されていません");
    }
    if (fields.edit4 != kFixedValue) {
        return Dummy1Error("Error:４つめの欄が「123456」ではありません");
    }
    if (!fields.checkBox1) return Dummy1Error("Error:チェックボックスがチェックされていません");
    if (fields.checkBox2) return Dummy1Error("Error:不要なチェックボックスがチェックされています");
    if (!fields.radioButton1) return Dummy1Error("Error:ラジオボタンの選択が誤っています");
    SettingsDone = true;
    return {"設定ＯＫ", "不要なポップアップ", Then::Nothing};
}

Answer SparloModel::FinalRun() const {
    if (SettingsDone) return {"実行終了", "", Then::EndProgram};
    return {"Error:設定が終了していません", "", Then::Nothing};
}

Answer SparloModel::CheckFirstText(const std::string& edit5) {
    if (edit5.empty()) return {kEnterSomething, "", Then::Nothing};
    return {kNextPlease, "", Then::Nothing};
}

Answer SparloModel::CheckSecondText(const std::string& edit5, const std::string& edit6) {
    if (SameAsEdit5(edit5, edit6)) return {kNextPlease, "", Then::Nothing};
    return {kSameTextPlease, "", Then::Nothing};
}

Answer SparloModel::CheckThirdText(const std::string& edit5, const std::string& edit7) {
    if (SameAsEdit5(edit5, edit7)) return {"ＯＫ:終了します", "", Then::EndProgram};
    return {kSameTextPlease, "", Then::Nothing};
}

Answer SparloModel::RegisterEntry(const std::string& edit8) {
    if (edit8.empty()) return {kEnterSomething, "", Then::Nothing};
    ++EntryCount;
    return {"登録します", "", Then::AppendEntry};
}

Answer SparloModel::FinishEntries() {
    if (EntryCount >= kEntriesNeeded) {
        EntryCount = 0;
        return {"終了します", "", Then::EndProgram};
    }
    return {"Error:登録件数が足りません", "", Then::Nothing};
}

Answer SparloModel::EndAtOnce() {
    return {"終了します", "", Then::EndProgram};
}

}  // namespace practice
