// What can be told about one line of Visual Basic by itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"

namespace vantrel {

constexpr bool IsNameCharacter(wchar_t c) {
    return (ToUpper(c) >= L'A' && ToUpper(c) <= L'Z') || IsDigit(c) || c == L'_' || c > 0x7F;
}

// The line without its comment, and with the insides of string literals overwritten by quotes.
// Whatever is found in the result is code, and stands at the same position in the line.
std::wstring BareCode(std::wstring_view line);
void BareCode(std::wstring_view line, std::wstring& code);

// Whether a colon at that position of bare code ends a statement; the one in := does not.
constexpr bool IsStatementEnd(std::wstring_view code, size_t at) {
    return code[at] == L':' && !code.substr(at).starts_with(L":=");
}

// The statements of a line as bare code, trimmed.
std::vector<std::wstring> Statements(std::wstring_view line);

// Begins with an apostrophe or with the word Rem.
bool IsCommentLine(std::wstring_view line);
// Goes on in the next line.
bool IsContinued(std::wstring_view line);
// Exactly End Sub, End Function or End Property.
bool IsEndStatement(std::wstring_view text);

}  // namespace vantrel
