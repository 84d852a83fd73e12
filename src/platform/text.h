// Text helpers. Letter case means ASCII case, and trimming removes blanks only: tabs stay.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

inline constexpr wchar_t kCrLf[] = L"\r\n";

constexpr wchar_t ToUpper(wchar_t c) {
    return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c;
}

constexpr bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

constexpr bool EqualsNoCase(std::wstring_view a, std::wstring_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (ToUpper(a[i]) != ToUpper(b[i])) return false;
    }
    return true;
}

constexpr std::wstring_view Trim(std::wstring_view text, std::wstring_view blanks = L" ") {
    const size_t first = text.find_first_not_of(blanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::wstring ToUpper(std::wstring_view text);
bool LessNoCase(std::wstring_view a, std::wstring_view b);

// The pieces between separators, empty ones included; an empty text is one empty piece.
std::vector<std::wstring_view> Split(std::wstring_view text, std::wstring_view separator);
std::wstring Join(const std::vector<std::wstring>& pieces, std::wstring_view separator);

// `text` between two `quote`s, with every quote inside it doubled.
std::wstring Quoted(std::wstring_view text, std::wstring_view quote = L"\"");

// A whole text that is a decimal number, with optional sign, fraction and exponent.
std::optional<double> ParseNumber(std::wstring_view text);

std::string ToUtf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view bytes);

}  // namespace vantrel
