#include "platform/text.h"

#include <algorithm>
#include <bit>
#include <charconv>

namespace vantrel {
namespace {

constexpr bool kWideIsUtf16 = sizeof(wchar_t) == 2;
constexpr char32_t kReplacementCharacter = 0xFFFD;

void AppendUtf8(std::string& bytes, char32_t code) {
    constexpr unsigned kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    bytes += static_cast<char>(kLeadMarks[following] | code >> 6 * following);
    while (following-- > 0) bytes += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
}

void AppendWide(std::wstring& text, char32_t code) {
    if (kWideIsUtf16 && code >= 0x10000) {
        text += static_cast<wchar_t>(0xD800 + ((code - 0x10000) >> 10));
        code = 0xDC00 + (code & 0x3FF);
    }
    text += static_cast<wchar_t>(code);
}

// Removes one character's bytes from the front of `bytes`.
char32_t TakeUtf8(std::string_view& bytes) {
    const auto lead = static_cast<unsigned char>(bytes.front());
    bytes.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacementCharacter;
    char32_t code = lead & 0xFF >> length;
    for (int i = 1; i < length; ++i, bytes.remove_prefix(1)) {
        if (bytes.empty() || (bytes.front() & 0xC0) != 0x80) return kReplacementCharacter;
        code = code << 6 | (bytes.front() & 0x3F);
    }
    return code <= 0x10FFFF ? code : kReplacementCharacter;
}

}  // namespace

std::wstring ToUpper(std::wstring_view text) {
    std::wstring upper(text);
    for (wchar_t& c : upper) c = ToUpper(c);
    return upper;
}

bool LessNoCase(std::wstring_view a, std::wstring_view b) {
    return std::ranges::lexicographical_compare(a, b,
                                                [](wchar_t x, wchar_t y) { return ToUpper(x) < ToUpper(y); });
}

std::vector<std::wstring_view> Split(std::wstring_view text, std::wstring_view separator) {
    std::vector<std::wstring_view> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + separator.size())) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::wstring Join(const std::vector<std::wstring>& pieces, std::wstring_view separator) {
    std::wstring text;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) text += separator;
        text += pieces[i];
    }
    return text;
}

std::wstring Quoted(std::wstring_view text, std::wstring_view quote) {
    if (quote.empty()) return std::wstring(text);
    std::wstring quoted;
    for (const auto piece : Split(text, quote)) quoted.append(quote).append(piece).append(quote);
    return quoted;
}

std::optional<double> ParseNumber(std::wstring_view text) {
    const bool negative = text.starts_with(L'-');
    if (negative || text.starts_with(L'+')) text.remove_prefix(1);
    if (text.empty() || !(IsDigit(text.front()) || text.front() == L'.')) return std::nullopt;

    const std::string digits = ToUtf8(text);
    const char* last = digits.data() + digits.size();
    double number = 0;
    const auto [end, error] = std::from_chars(digits.data(), last, number);
    if (error != std::errc{} || end != last) return std::nullopt;
    return negative ? -number : number;
}

std::string ToUtf8(std::wstring_view text) {
    std::string bytes;
    for (size_t i = 0; i < text.size(); ++i) {
        auto code = static_cast<char32_t>(text[i]);
        if (kWideIsUtf16 && code >> 10 == 0x36 && i + 1 < text.size() && text[i + 1] >> 10 == 0x37) {
            code = 0x10000 + ((code & 0x3FF) << 10 | (text[++i] & 0x3FF));
        }
        AppendUtf8(bytes, code);
    }
    return bytes;
}

std::wstring FromUtf8(std::string_view bytes) {
    std::wstring text;
    while (!bytes.empty()) AppendWide(text, TakeUtf8(bytes));
    return text;
}

}  // namespace vantrel
