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

bool IsEndStatement(std::wstring_view text) {
    return text == L"End Sub" || text == L"End Function" || text == L"End Property";
}

}  // namespace vantrel
