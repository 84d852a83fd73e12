#include "analysis/source_line.h"

namespace vantrel {

std::wstring BareCode(std::wstring_view line) {
    std::wstring code(line);
    bool inString = false;
    for (size_t at = 0; at < line.size(); ++at) {
        inString ^= line[at] == L'"';
        if (inString) {
            code[at] = L'"';
        } else if (StartsComment(line, at)) {
            return code.erase(at);
        }
    }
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

bool TakeWord(std::wstring_view& code, std::wstring_view word) {
    const auto withoutIndent = [](std::wstring_view text) {
        while (text.starts_with(L' ') || text.starts_with(L'\t')) text.remove_prefix(1);
        return text;
    };
    std::wstring_view rest = withoutIndent(code);
    if (!EqualsNoCase(rest.substr(0, word.size()), word)) return false;
    rest.remove_prefix(word.size());
    if (!rest.empty() && IsNameCharacter(rest.front())) return false;
    code = withoutIndent(rest);
    return true;
}

}  // namespace vantrel
