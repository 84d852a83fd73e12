#include "analysis/source_line.h"

namespace vantrel {
namespace {

bool StartsComment(std::wstring_view line, size_t at) {
    if (line[at] == L'\'') return true;
    if (ToUpper(line[at]) != L'R' || !EqualsNoCase(line.substr(at, 3), L"REM")) return false;
    const bool startsWord = at == 0 || line[at - 1] == L' ' || line[at - 1] == L'\t' || line[at - 1] == L':';
    return startsWord && (at + 3 == line.size() || !IsNameCharacter(line[at + 3]));
}

}  // namespace

void BareCode(std::wstring_view line, std::wstring& code) {
    code.assign(line);
    bool inString = false;
    for (size_t at = 0; at < line.size(); ++at) {
        if (line[at] == L'"') {
            inString = !inString;
        } else if (inString) {
            code[at] = L'"';
        } else if (StartsComment(line, at)) {
            code.resize(at);
            return;
        }
    }
}

std::wstring BareCode(std::wstring_view line) {
    std::wstring code;
    BareCode(line, code);
    return code;
}

std::vector<std::wstring> Statements(std::wstring_view line) {
    const std::wstring code = BareCode(line);
    std::vector<std::wstring> statements;
    for (size_t start = 0, at = 0; at <= code.size(); ++at) {
        if (at < code.size() && !IsStatementEnd(code, at)) continue;
        statements.emplace_back(Trim(std::wstring_view(code).substr(start, at - start)));
        start = at + 1;
    }
    return statements;
}

bool IsCommentLine(std::wstring_view line) {
    line = Trim(line);
    return !line.empty() && StartsComment(line, 0);
}

bool IsContinued(std::wstring_view line) {
    return line.substr(0, line.find_last_not_of(L' ') + 1).ends_with(L" _");
}

bool IsEndStatement(std::wstring_view text) {
    return text == L"End Sub" || text == L"End Function" || text == L"End Property";
}

}  // namespace vantrel
