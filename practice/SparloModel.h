// The checks behind Sparlo's buttons, free of any window: the form reads its controls, asks
// here, shows the answer's message box and then carries out the answer's follow-up.
#pragma once

#include <array>
#include <string>

namespace practice {

// What the window does after the message box has been closed.
enum class Then {
    Nothing,
    EndProgram,
    AppendEntry,  // append Edit8's text as a new line of Memo1 and empty Edit8
};

struct Answer {
    std::string message;
    std::string caption;
    Then then = Then::Nothing;
};

// The values of page Dummy1 that Button2 examines.
struct Dummy1Fields {
    std::string edit1;
    std::string edit2;
    std::string edit3;
    std::string edit4;
    bool checkBox1 = false;
    bool checkBox2 = false;
    bool radioButton1 = false;
};

// Program state (SettingsDone, EntryCount) and the answers of the buttons that show a box.
class SparloModel {
  public:
    // Dummy1 "設定" (Button2): the first failing check answers; all passed sets SettingsDone.
    Answer CheckSettings(const Dummy1Fields& fields);
    // Dummy1 "最後に押す「実行」ボタン" (Button1): ends the program once the settings are done.
    Answer FinalRun() const;
    // Dummy2-1, 2-2 and 2-3 "実行" (Button3, Button4, Button5); the later pages compare with
    // Edit5 of Dummy2-1.
    static Answer CheckFirstText(const std::string& edit5);
    static Answer CheckSecondText(const std::string& edit5, const std::string& edit6);
    static Answer CheckThirdText(const std::string& edit5, const std::string& edit7);
    // Dummy3 "登録" (Button6): a non-empty Edit8 counts as one entry.
    Answer RegisterEntry(const std::string& edit8);
    // Dummy3 "更新" (Button7): ends the program once ten entries are in.
    Answer FinishEntries();
    // Dummy4 "更新" (Button9).
    static Answer EndAtOnce();

    bool settingsDone() const { return SettingsDone; }
    int entryCount() const { return EntryCount; }

  private:
    bool SettingsDone = false;
    int EntryCount = 0;
};

}  // namespace practice
