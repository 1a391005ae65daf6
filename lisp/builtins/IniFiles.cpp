// read-inifile and write-inifile: the platform's private-profile behaviour through the portable
// INI library, in both builds. A relative file name is taken against the current directory,
// where the existence check also looks (the Windows services would look in the Windows
// directory instead, so the check and the access would disagree).
#include "FileSystem.h"
#include "FileText.h"
#include "IniFile.h"
#include "Interpreter.h"
#include "SystemBuiltins.h"

namespace lisp {

namespace {

struct IniEntry {
    std::string file;
    std::string section;
    std::string key;
};

// Checks the count, evaluates file, section and key, and insists that the file exists: the
// INI functions never create a file.
IniEntry TakeEntry(BuiltinCall& call) {
    Interpreter& lisp = call.lisp;
    const LocationId where = call.args.location;
    lisp.CheckArgCount(call.name, 3, 4, call.args);
    IniEntry entry;
    entry.file = lisp.EvalNextArgOfType(call.name, ctString, call.args).carText.str();
    entry.section = lisp.EvalNextArgOfType(call.name, ctString, call.args).carText.str();
    entry.key = lisp.EvalNextArgOfType(call.name, ctString, call.args).carText.str();
    if (!files::FileNamed(entry.file)) {
        lisp.Fail(where, call.name, "指定したファイルがありません", entry.file);
    }
    return entry;
}

// A fourth argument is accepted and neither evaluated nor used. A file that cannot be read
// reads as empty, as the platform's service reads it; one that is refused is reported.
void ReadIniFile(BuiltinCall& call) {
    const IniEntry entry = TakeEntry(call);
    ini::IniFile file;
    CheckNotRefused(file.Load(NativePath(entry.file)), entry.file,
                    FileReader{call.lisp.LocationText(call.args.location), call.name});
    call.result = MakeString(file.ReadString(entry.section, entry.key, ""));
}

// The value is a text or nil (absent counts as nil); nil is written as the empty text.
void WriteIniFile(BuiltinCall& call) {
    const IniEntry entry = TakeEntry(call);
    const Cell value = call.lisp.EvalNextArgOfType(call.name, ctString | ctNil, call.args);
    const std::string text = value.carType == ctString ? value.carText.str() : std::string();
    if (!ini::WriteString(NativePath(entry.file), entry.section, entry.key, text)) {
        throw LispError::Platform(entry.file + " に書き込めません");
    }
}

}  // namespace

std::vector<BuiltinRow> IniFileRows() {
    return {{"read-inifile", ReadIniFile}, {"write-inifile", WriteIniFile}};
}

}  // namespace lisp
