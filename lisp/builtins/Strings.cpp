#include "Strings.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "CoreArgs.h"
#include "JString.h"
#include "Width.h"

namespace lisp {

namespace {

// The parts are evaluated first, so that the result is made in one piece.
void Concat(BuiltinCall& call) {
    call.lisp.CheckArgCount(call.name, 1, 0, call.args);
    Cell& cursor = call.args;
    const auto count = static_cast<std::size_t>(call.lisp.ListLength(cursor));
    constexpr std::size_t kInline = 8;
    Text inlineParts[kInline];
    std::vector<Text> moreParts(count > kInline ? count : 0);
    Text* const parts = count > kInline ? moreParts.data() : inlineParts;
    for (std::size_t i = 0; i < count; ++i) {
        parts[i] = call.lisp.EvalNextArgOfType(call.name, ctString | ctNil, cursor).carText;
    }
    call.result = MakeString(Text::Joined(parts, count));
}

using TextMap = std::string (*)(const std::string&);

// One text or nil (taken as the text "nil") through a jstring operation.
template <TextMap map>
void MapText(BuiltinCall& call) {
    call.lisp.CheckArgCount(call.name, 1, 1, call.args);
    Cell& cursor = call.args;
    call.result = MakeString(map(NextTextOrNilName(call, cursor)));
}

void StringMatch(BuiltinCall& call) {
    const Text& text = call.values[1].carText;
    const auto kind = text.CharsAreBytes() ? jstr::JTextKind::kSingleBytes : jstr::JTextKind::kAny;
    const int position = jstr::JPos(call.values[0].carText.view(), text.view(), kind);
    call.result = position == 0 ? MakeNil() : MakeInteger(position - 1);
}

void SubstituteString(BuiltinCall& call) {
    call.lisp.CheckArgCount(call.name, 3, 3, call.args);
    Cell& cursor = call.args;
    const std::string text = NextText(call, cursor);
    const std::string find = NextText(call, cursor);
    const std::string replacement = NextText(call, cursor);
    try {
        call.result = MakeString(jstr::JReplaceAll(text, find, replacement, kMaxTextLength));
    } catch (const std::length_error&) {
        throw TextTooLong();
    }
}

// Always at least one element; a separator at the very end adds no empty last element.
void SplitString(BuiltinCall& call) {
    const std::string text = call.values[0].carText.str();
    const std::string separator = call.values[1].carText.str();
    ListBuilder parts(call.lisp, call.args.location);
    const char* rest = text.c_str();
    do {
        parts.Add(MakeString(jstr::JCutToken(rest, separator.c_str())));
    } while (*rest != '\0');
    call.result = parts.Finish();
}

template <jstr::Width to>
void ConvertWidth(BuiltinCall& call) {
    call.result = MakeString(jstr::WidthConvert(call.values[0].carText.str(), to));
}

}  // namespace

std::vector<BuiltinRow> StringRows() {
    return {
        {"concat", Concat},
        {"string-upcase", MapText<jstr::JUpperCase>},
        {"string-downcase", MapText<jstr::JLowerCase>},
        {"trim", MapText<jstr::JTrim>},
        {"ltrim", MapText<jstr::JTrimLeft>},
        {"rtrim", MapText<jstr::JTrimRight>},
        {"string-match", StringMatch},
        {"substitute-string", SubstituteString},
        {"split-string", SplitString},
        {"zenkaku-to-hankaku", ConvertWidth<jstr::Width::kHalf>},
        {"hankaku-to-zenkaku", ConvertWidth<jstr::Width::kFull>},
    };
}

}  // namespace lisp
