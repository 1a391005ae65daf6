// From a file name or a text to evaluated forms: preprocessing, the external converter,
// reading and top-level evaluation.
#include "FileText.h"
#include "Interpreter.h"
#include "JString.h"

namespace lisp {

bool Interpreter::LoadFile(const std::string& name, std::string* printed, LocationId from) {
    std::string file = name;
    if (embedding_.convertScript) {
        std::optional<std::string> converted = embedding_.convertScript(name);
        if (!converted) return false;
        file = std::move(*converted);
    }
    std::vector<std::string> lines;
    const FileReader reader{LocationText(from), "load"};
    const std::string path = NativePath(file);
    if (!ReadSourceLines(path, lines, reader)) {
        // One that is there but cannot be read (no right to it) is no missing file.
        if (FileExists(path)) {
            throw LispError(reader.location, reader.routine, "ファイルを読み込めません", file);
        }
        return false;
    }
    reader_.sourceLines.clear();
    const int tokenStart = TokenCount();
    for (const std::string& line : lines) PreprocessLine(line);
    Tokenize(file);
    ReadForms(tokenStart, TokenCount() - 1);
    const Cell last = EvalTopLevelValue(readFirst_, readLast_);
    if (printed != nullptr) *printed = PrintCell(last);
    return true;
}

void Interpreter::LoadString(const std::string& text) {
    reader_.sourceLines.clear();
    PreprocessLine(text);
    const int tokenStart = TokenCount();
    Tokenize("load-string");
    ReadForms(tokenStart, TokenCount() - 1);
    EvalTopLevelValue(readFirst_, readLast_);
}

std::string Interpreter::EvaluateConsoleText(const std::vector<std::string>& lines) {
    InitInterpreter();
    for (const std::string& line : lines) PreprocessLine(line);
    Tokenize("");
    ReadForms(0, 0);
    std::string printed = EvalTopLevel(0, 0);
    CleanupInterpreter();
    return printed;
}

int Interpreter::PreprocessLine(const std::string& line) {
    // A directive starts with "{" after its blanks: a line without that byte is plain source.
    if (line.find('{') == std::string::npos || !ApplyDirective(line)) {
        reader_.sourceLines.push_back(StripComment(line));
    }
    return static_cast<int>(reader_.sourceLines.size());
}

// "{$I file}" takes the file's lines in, "{$E}" asks for declared variables; false for a
// line that is neither.
bool Interpreter::ApplyDirective(const std::string& line) {
    const std::string trimmed = jstr::JTrim(line);
    const int close = jstr::JPos("}", trimmed);
    if (trimmed.compare(0, 4, "{$I ") == 0 && close > 0) {
        const std::string path = jstr::JTrim(jstr::JCopy(trimmed, 5, close - 5));
        AppendFileLines(path);
        return true;
    }
    if (trimmed == "{$E}") {
        strict_ = true;
        reader_.sourceLines.emplace_back();
        return true;
    }
    return false;
}

// A refused file is reported at the directive's line.
void Interpreter::AppendFileLines(const std::string& path) {
    std::vector<std::string> lines;
    const std::string line = std::to_string(reader_.sourceLines.size() + 1);
    if (!ReadSourceLines(NativePath(path), lines, FileReader{line, {}})) {
        throw LispError("ファイル " + path + " がありません");
    }
    for (const std::string& line : lines) reader_.sourceLines.push_back(StripComment(line));
}

// Comments start at ";" outside double-quoted strings. Neither byte can be the second byte
// of a double-byte character, so the scan works on bytes.
std::string Interpreter::StripComment(const std::string& line) const {
    std::string out;
    std::size_t rest = 0;
    while (rest < line.size()) {
        const std::size_t quote = line.find('"', rest);
        const std::size_t semicolon = line.find(';', rest);
        if (semicolon == std::string::npos) {
            out.append(line, rest, std::string::npos);
            break;
        }
        if (quote == std::string::npos || quote > semicolon) {
            out.append(line, rest, semicolon - rest);
            break;
        }
        out.append(line, rest, quote - rest + 1);
        rest = quote + 1;
        const std::size_t closing = line.find('"', rest);
        if (closing == std::string::npos) {
            throw LispError(std::to_string(reader_.sourceLines.size() + 1), {},
                            "「\"」が閉じていません", {});
        }
        out.append(line, rest, closing - rest + 1);
        rest = closing + 1;
    }
    return out;
}

std::string Interpreter::EvalTopLevel(int first, int last) {
    return PrintCell(EvalTopLevelValue(first, last));
}

Cell Interpreter::EvalTopLevelValue(int first, int last) {
    if (first == 0) first = readFirst_;
    if (last == 0) last = readLast_;
    Cell value = heap_.Unset();
    if (first > last) return value;
    const CellsRoot forms(roots_, first, last);
    int i = first;
    do {
        const Cell& cell = CellAt(i);
        const int next = cell.endMark != 0 ? -cell.endMark : i + 1;
        if (next <= 0) throw LispError("vl_eval", {}, "セルの解釈が不正です", {});
        value = Eval(cell);
        i = next;
    } while (value.carType != ctQuit && i <= last);
    return value;
}

}  // namespace lisp
