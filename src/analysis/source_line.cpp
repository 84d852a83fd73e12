#include "analysis/source_line.h"

#include <utility>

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

std::wstring_view TakeWord(std::wstring_view& code) {
    while (code.starts_with(L' ') || code.starts_with(L'\t')) code.remove_prefix(1);
    size_t length = code.starts_with(L'#');
    while (length < code.size() && IsNameCharacter(code[length])) ++length;
    return std::exchange(code, code.substr(length)).substr(0, length);
}

}  // namespace vantrel
