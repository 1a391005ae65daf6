// Files, directories and the environment: directory-namestring, file-namestring,
// directory-exist-p, file-exist-p, copy-file, move-file, delete-file, create-directory,
// delete-directory, getenv, get-currentdir, get-exedir, load and load-string.
// The file and directory operations report failure only as nil; the cause is not passed on.
#include "FileSystem.h"
#include "Interpreter.h"
#include "PathText.h"
#include "SystemBuiltins.h"

namespace lisp {

namespace {

void SetTruth(BuiltinCall& call, bool value) {
    call.result = value ? MakeT() : MakeNil();
}

std::string FirstValue(const BuiltinCall& call) {
    return call.values[0].carText.str();
}
std::string SecondValue(const BuiltinCall& call) {
    return call.values[1].carText.str();
}

void DirectoryNamestring(BuiltinCall& call) {
    call.result = MakeString(paths::DirectoryNameString(FirstValue(call)));
}

void FileNamestring(BuiltinCall& call) {
    call.result = MakeString(paths::FileNameString(FirstValue(call)));
}

void DirectoryExistP(BuiltinCall& call) {
    SetTruth(call, files::IsDirectory(paths::WithFinalBackslash(FirstValue(call))));
}

void FileExistP(BuiltinCall& call) {
    SetTruth(call, files::SearchFindsFile(FirstValue(call)));
}

void CopyFile(BuiltinCall& call) {
    SetTruth(call, files::CopyFileOver(FirstValue(call), SecondValue(call)));
}

void MoveFile(BuiltinCall& call) {
    SetTruth(call, files::MoveFileNoReplace(FirstValue(call), SecondValue(call)));
}

void DeleteFile(BuiltinCall& call) {
    SetTruth(call, files::DeleteFileOnly(FirstValue(call)));
}

void CreateDirectory(BuiltinCall& call) {
    SetTruth(call, files::MakeDirectory(FirstValue(call)));
}

void DeleteDirectory(BuiltinCall& call) {
    SetTruth(call, files::RemoveEmptyDirectory(FirstValue(call)));
}

// An empty value counts as unset, as the platform reports no value for it. The whole value is
// given however long it is (the platform's 255-byte buffer would lose a longer one).
void Getenv(BuiltinCall& call) {
    const auto value = files::EnvironmentValue(FirstValue(call));
    call.result = value && !value->empty() ? MakeString(*value) : MakeNil();
}

// Arguments are neither counted nor evaluated.
void GetCurrentdir(BuiltinCall& call) {
    call.result = MakeString(paths::WithFinalBackslash(files::CurrentDirectory()));
}

void GetExedir(BuiltinCall& call) {
    const std::string exeDir = paths::WindowsPathText(call.Context<session::PlayerState>().ExeDir);
    call.result = MakeString(paths::WithFinalBackslash(paths::DirectoryNameString(exeDir)));
}

// A quit in the file ends that file only; the values of its forms are not returned.
void Load(BuiltinCall& call) {
    const std::string file = FirstValue(call);
    if (!files::FileNamed(file)) {
        call.lisp.Fail(call.args.location, call.name, "指定したファイルがありません", file);
    }
    call.lisp.LoadFile(file, nullptr, call.args.location);
}

void LoadString(BuiltinCall& call) {
    call.lisp.LoadString(FirstValue(call));
}

}  // namespace

std::vector<BuiltinRow> FileRows() {
    return {
        {"directory-namestring", DirectoryNamestring},
        {"file-namestring", FileNamestring},
        {"directory-exist-p", DirectoryExistP},
        {"file-exist-p", FileExistP},
        {"copy-file", CopyFile},
        {"move-file", MoveFile},
        {"delete-file", DeleteFile},
        {"create-directory", CreateDirectory},
        {"delete-directory", DeleteDirectory},
        {"getenv", Getenv},
        {"get-currentdir", GetCurrentdir},
        {"get-exedir", GetExedir},
        {"load", Load},
        {"load-string", LoadString},
    };
}

}  // namespace lisp
