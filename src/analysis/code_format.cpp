#include "analysis/code_format.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>

#include "analysis/source_line.h"

namespace vantrel {
namespace {

using Word = std::wstring_view;
using Words = std::span<const Word>;

constexpr int kStep = 3;
constexpr int kMaxIndent = INT16_MAX / kStep * kStep;
constexpr Word kColon = L":";

int WordIndex(Words words, Word keyword) {
    const auto found = std::ranges::find_if(words, [&](Word word) { return EqualsNoCase(word, keyword); });
    return found == words.end() ? -1 : static_cast<int>(found - words.begin());
}

bool HasWord(Words words, Word keyword) {
    return WordIndex(words, keyword) >= 0;
}

// Splits a line at blanks, up to its comment. A string literal is not split, so it yields no keyword.
// A colon between two statements is a word by itself.
void SplitWords(std::wstring_view line, std::vector<Word>& words) {
    words.clear();
    for (size_t at = 0; at < line.size() && !StartsComment(line, at);) {
        const size_t start = at;
        if (line[at] == L' ' || IsStatementEnd(line, at)) {
            if (line[at++] != L' ') words.push_back(kColon);
            continue;
        }
        for (; at < line.size(); ++at) {
            const wchar_t c = line[at];
            if (c > L':') continue;  // Letters, above all.
            if (c == L' ' || c == L'\'' || IsStatementEnd(line, at)) break;
            if (c == L'"') at = std::min(line.find(L'"', at + 1), line.size() - 1);
            if (c == L'\t' && at + 1 < line.size() && StartsComment(line, at + 1))
                line = line.substr(0, at + 1);
        }
        words.emplace_back(line.data() + start, at - start);
    }
}

// A line number, or a name or a number with a colon.
bool IsLabelWord(Word word) {
    if (!word.ends_with(L':')) return ParseNumber(word).has_value();
    word.remove_suffix(1);
    if (word.empty() || IsDigit(word.front())) return ParseNumber(word).has_value();
    // The reserved words that can be a whole statement.
    return std::ranges::all_of(word, IsNameCharacter) &&
           !IsOneOf(word, L"ELSE", L"DO", L"LOOP", L"NEXT", L"WEND", L"END", L"REM", L"STOP", L"RESUME",
                    L"RETURN", L"CLOSE", L"PRINT", L"DOEVENTS");
}

bool OpensBlock(Word first) {
    return IsOneOf(first, L"SELECT", L"FOR", L"WHILE", L"DO", L"WITH");
}

// `words` begins with the statement in question. End by itself stops the program and closes nothing.
bool ClosesBlock(Words words) {
    if (IsOneOf(words[0], L"END")) return words.size() > 1 && words[1] != kColon;
    return IsOneOf(words[0], L"NEXT", L"WEND", L"LOOP");
}

// Whether the statements after the first close the block that it opens.
bool ClosesOwnBlock(Words words) {
    int depth = 1;
    for (auto start = std::ranges::find(words, kColon); start != words.end();) {
        const Words statement(start + 1, std::find(start + 1, words.end(), kColon));
        start += std::ssize(statement) + 1;
        if (statement.empty()) continue;
        depth += OpensBlock(statement[0]) - ClosesBlock(statement);
        if (IsOneOf(statement[0], L"NEXT")) {  // Next j, i closes two loops.
            for (const Word word : statement) depth -= static_cast<int>(std::ranges::count(word, L','));
        }
    }
    return depth <= 0;
}

bool OpensTypeOrEnum(Words words) {
    const bool opens = HasWord(words, L"ENUM") || (HasWord(words, L"TYPE") && !HasWord(words, L"AS"));
    return opens && !HasWord(words, L"END");
}

bool IsSingleLineIf(Words words) {
    const int then = WordIndex(words, L"THEN");
    return then >= 0 && then + 1 < std::ssize(words);
}

// Public and Private stand only at module level. Friend, Static and Property count when they declare
// a procedure.
bool IsModuleLevel(Words words) {
    if (IsOneOf(words[0], L"PUBLIC", L"PRIVATE", L"FUNCTION", L"SUB")) return true;
    while (words.size() > 1 && IsOneOf(words[0], L"FRIEND", L"STATIC")) words = words.subspan(1);
    if (IsOneOf(words[0], L"FUNCTION", L"SUB")) return true;
    return words.size() > 1 && IsOneOf(words[0], L"PROPERTY") && IsOneOf(words[1], L"GET", L"LET", L"SET");
}

bool OpensProcedure(Words words) {
    const bool hasParameters =
        std::ranges::any_of(words, [](Word word) { return word.find(L'(') != word.npos; });
    const bool isRoutine = HasWord(words, L"SUB") || HasWord(words, L"FUNCTION");
    return (isRoutine && hasParameters && !HasWord(words, L"DECLARE")) || HasWord(words, L"PROPERTY");
}

}  // namespace

const std::wstring& CodeFormat::FormatLine(std::wstring_view sCode) {
    std::wstring_view text = Trim(sCode);
    if (text.empty()) return m_line = sCode;

    Word label = text.substr(0, text.find(L' '));
    if (!IsLabelWord(label)) label = {};
    text = Trim(text.substr(label.size()));
    if (text.empty()) return m_line = label;

    SplitWords(text, m_words);
    size_t column = m_words.empty() ? iIndent : PlaceLine();
    if (!label.empty()) column = std::max(column, label.size() + 1);

    return m_line.assign(label).append(column - label.size(), L' ').append(text);
}

int CodeFormat::PlaceLine() {
    const Words words = m_words;
    const Word first = words.front();
    if (OpensBlock(first)) return ClosesOwnBlock(words) ? iIndent : Open();
    if (OpensTypeOrEnum(words)) return Open();
    if (IsOneOf(first, L"IF")) {
        return IsOneOf(words.back(), L"THEN", L"_") || !IsSingleLineIf(words) ? Open() : iIndent;
    }
    if (IsOneOf(first, L"#IF", L"#ELSE", L"#END")) return 0;
    if (ClosesBlock(words)) return iIndent = std::max(iIndent - kStep, 0);
    if (IsOneOf(first, L"CASE", L"ELSE", L"ELSEIF")) {
        iIndent = std::max(iIndent - kStep, 0);
        return Open();
    }
    if (IsModuleLevel(words)) {
        iIndent = 0;
        if (OpensProcedure(words)) return Open();
    }
    return iIndent;
}

// Goes one level in, and returns the level that the opening line itself stands at.
int CodeFormat::Open() {
    return std::exchange(iIndent, std::min(iIndent + kStep, kMaxIndent));
}

}  // namespace vantrel
