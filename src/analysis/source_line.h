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

template <class... Keywords>
constexpr bool IsOneOf(std::wstring_view word, const Keywords&... keywords) {
    return (EqualsNoCase(word, std::wstring_view(keywords, std::size(keywords) - 1)) || ...);
}

// Whether an apostrophe or the word Rem stands at that position, which must be outside strings.
constexpr bool StartsComment(std::wstring_view line, size_t at) {
    if (line[at] == L'\'') return true;
    if (ToUpper(line[at]) != L'R' || !EqualsNoCase(line.substr(at, 3), L"REM")) return false;
    const bool startsWord = at == 0 || line[at - 1] == L' ' || line[at - 1] == L'\t' || line[at - 1] == L':';
    return startsWord && (at + 3 == line.size() || !IsNameCharacter(line[at + 3]));
}

// The line without its comment, and with the insides of string literals overwritten by quotes.
// Whatever is found in the result is code, and stands at the same position in the line.
std::wstring BareCode(std::wstring_view line);

// Whether a colon that ends a statement stands there, outside strings; the one in := does not.
constexpr bool IsStatementEnd(std::wstring_view code, size_t at) {
    return code[at] == L':' && !code.substr(at).starts_with(L":=");
}

// The statements of a line as bare code, trimmed.
std::vector<std::wstring> Statements(std::wstring_view line);

// Begins with an apostrophe or with the word Rem.
bool IsCommentLine(std::wstring_view line);
// Goes on in the next line.
bool IsContinued(std::wstring_view line);
// Removes the name, keyword or #directive that the code begins with, after any blanks and tabs. Empty if
// something else comes first.
std::wstring_view TakeWord(std::wstring_view& code);

}  // namespace vantrel
