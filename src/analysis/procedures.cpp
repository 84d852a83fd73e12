#include "analysis/procedures.h"

#include <algorithm>

#include "analysis/source_line.h"

namespace vantrel {
namespace {

constexpr std::wstring_view kKeywords[] = {L"Sub", L"Function", L"Property"};

// A line together with the lines that continue it.
struct LogicalLine {
    LineRange lines;
    size_t begin, end;       // In the module's text.
    std::wstring_view code;  // Empty for a comment. Positions in it are those of the line's text.
};

// Bare, and with blanks in place of the continuations.
std::wstring JoinedCode(std::wstring_view text) {
    std::wstring code = BareCode(text);
    for (size_t at = 0; (at = code.find(kCrLf, at)) != code.npos;) {
        for (const size_t blank : {code.find_last_not_of(L' ', at - 1), at, at + 1}) code.at(blank) = L' ';
    }
    return code;
}

// Empty for a word that is none of them.
std::wstring_view KeywordOf(std::wstring_view word) {
    for (const std::wstring_view keyword : kKeywords) {
        if (EqualsNoCase(word, keyword)) return keyword;
    }
    return {};
}

// `word` is the first of a line, and `rest` what follows it.
std::optional<Procedure> ParseDeclaration(std::wstring_view word, std::wstring_view rest) {
    while (IsOneOf(word, L"Public", L"Private", L"Friend", L"Global", L"Static")) word = TakeWord(rest);
    if (KeywordOf(word).empty()) return std::nullopt;
    Procedure proc;
    proc.keyword = KeywordOf(word);
    if (IsOneOf(word, L"Property")) {
        using enum ide::ProcKind;
        word = TakeWord(rest);
        if (!IsOneOf(word, L"Get", L"Let", L"Set")) return std::nullopt;
        proc.kind = IsOneOf(word, L"Get") ? Get : IsOneOf(word, L"Let") ? Let : Set;
    }
    proc.name = TakeWord(rest);
    // A member of a Type may be called Sub or Function.
    if (proc.name.empty() || IsOneOf(proc.name, L"As")) return std::nullopt;
    return proc;
}

// The position after the colon that ends the statement at `at`; npos for the last statement of the line.
size_t NextStatement(std::wstring_view code, size_t at) {
    if (code.find(L':', at) == code.npos) return code.npos;
    // A time literal can put a colon into a parameter list.
    for (int parentheses = 0; at < code.size(); ++at) {
        parentheses += (code[at] == L'(') - (code[at] == L')');
        if (parentheses <= 0 && IsStatementEnd(code, at)) return at + 1;
    }
    return code.npos;
}

constexpr std::wstring_view kLineNumberCharacters = L"0123456789 \t:";

// The position of End Sub, End Function or End Property; npos if the line has none.
size_t FindEndStatement(std::wstring_view code) {
    for (size_t at = 0; (at = code.find_first_not_of(kLineNumberCharacters, at)) != code.npos;
         at = NextStatement(code, at)) {
        std::wstring_view statement = code.substr(at);
        if (IsOneOf(TakeWord(statement), L"End") && !KeywordOf(TakeWord(statement)).empty()) return at;
    }
    return code.npos;
}

// Is shown a module's lines from the top. Does not evaluate the conditions of #If: all branches count.
class ProcedureFinder {
public:
    void Read(const LogicalLine& line) {
        std::wstring_view rest = line.code;
        const std::wstring_view word = TakeWord(rest);
        if (IsOneOf(word, L"#If")) ++m_depth;
        if ((word.empty() && rest.empty()) || IsOneOf(word, L"#If", L"#ElseIf", L"#Else")) return;
        if (IsOneOf(word, L"#End", L"#EndIf")) {
            m_depth = std::max(m_depth - 1, 0);
            if (m_isOpen && m_depth < m_bodyDepth) BeginBody(line, line.code.npos);
        } else if (auto declared = ParseDeclaration(word, rest)) {
            Declare(std::move(*declared), line);
        }
        if (m_isOpen) Extend(line);
        m_afterCode = line.lines.end;
    }

    // Whatever follows the last procedure belongs to it.
    std::vector<Procedure> Finish(int endLine) {
        for (auto proc = m_found.rbegin(); proc != m_found.rend(); ++proc)
            proc->lines.end = std::exchange(endLine, proc->lines.first);
        return std::move(m_found);
    }

private:
    void Declare(Procedure proc, const LogicalLine& line) {
        const bool declaresAgain = m_isOpen && m_depth > 0 && proc.kind == m_found.back().kind &&
                                   EqualsNoCase(proc.name, m_found.back().name);
        if (!declaresAgain) {
            proc.lines.first = m_afterCode;
            proc.code.first = line.lines.first;
            m_found.push_back(std::move(proc));
        }
        m_isOpen = true;
        BeginBody(line, NextStatement(line.code, 0));
    }

    // At that position in the line; for npos, in the next line.
    void BeginBody(const LogicalLine& line, size_t at) {
        m_bodyDepth = m_depth;
        m_bodyLine = line.lines.end;
        m_found.back().statementsBegin =
            at == line.code.npos ? line.end + std::wstring_view(kCrLf).size() : line.begin + at;
    }

    void Extend(const LogicalLine& line) {
        Procedure& proc = m_found.back();
        proc.code.end = line.lines.end;
        proc.statementsEnd = line.end;
        const size_t end = FindEndStatement(line.code);
        if (end == line.code.npos) return;

        m_isOpen = false;
        // Under a further #If each branch has an End of its own, and the statements are not one piece.
        const bool endsEveryBranch = m_depth == m_bodyDepth;
        proc.statementsEnd = endsEveryBranch ? line.begin + end : proc.statementsBegin;
        if (endsEveryBranch && end == line.code.find_first_not_of(kLineNumberCharacters))
            proc.body = {m_bodyLine, line.lines.first};
    }

    std::vector<Procedure> m_found;
    bool m_isOpen = false;             // The last one found has not ended yet.
    int m_depth = 0, m_bodyDepth = 0;  // Of #If: here, and where that one's body begins.
    int m_bodyLine = 0;
    int m_afterCode = 1;  // Where the next procedure's lines begin.
};

std::vector<Procedure> FindProcedures(std::wstring_view text, std::span<const std::wstring_view> lines) {
    ProcedureFinder finder;
    std::wstring joined;
    const int count = static_cast<int>(lines.size());
    for (int first = 0, last = 0; first < count; first = ++last) {
        while (last + 1 < count && IsContinued(lines[last])) ++last;
        const size_t begin = lines[first].data() - text.data(),
                     end = lines[last].data() - text.data() + lines[last].size();
        std::wstring_view code = text.substr(begin, end - begin);
        // Of a single statement only the first words count, and no string or comment comes before those.
        if (last > first || code.find(L':') != code.npos) {
            code = joined = JoinedCode(code);
        } else if (IsCommentLine(Trim(code, L" \t"))) {
            code = {};
        }
        finder.Read({{first + 1, last + 2}, begin, end, code});
    }
    return finder.Finish(count + 1);
}

}  // namespace

CodeSize& CodeSize::operator+=(const CodeSize& other) {
    iAllSize += other.iAllSize;
    iEffectSize += other.iEffectSize;
    iBlankSize += other.iBlankSize;
    iCommentSize += other.iCommentSize;
    return *this;
}

ModuleText::ModuleText(const ide::CodeModule& module) {
    const int count = module.CountOfLines();
    if (count == 0) return;
    m_text = module.Lines(1, count);
    m_lines = Split(m_text, kCrLf);
    m_procedures = FindProcedures(m_text, m_lines);
    if (m_procedures.empty()) return;
    // Which of the comments above the first procedure are still declarations is for the IDE to say.
    Procedure& first = m_procedures.front();
    first.lines.first = std::clamp(module.CountOfDeclarationLines() + 1, first.lines.first, first.code.first);
}

std::span<const std::wstring_view> ModuleText::Lines(LineRange range) const {
    return Lines().subspan(range.first - 1, range.end - range.first);
}

LineRange ModuleText::DeclarationLines() const {
    return {1,
            m_procedures.empty() ? static_cast<int>(m_lines.size()) + 1 : m_procedures.front().lines.first};
}

Procedure ModuleText::ProcedureAt(int line) const {
    const auto below = std::ranges::upper_bound(m_procedures, line, {},
                                                [](const Procedure& proc) { return proc.lines.first; });
    return below == m_procedures.begin() ? Procedure{} : *std::prev(below);
}

std::vector<std::wstring> ModuleText::StatementLines(const Procedure& proc) const {
    if (proc.statementsBegin >= proc.statementsEnd) return {};
    std::wstring_view text(m_text.data() + proc.statementsBegin, m_text.data() + proc.statementsEnd);
    std::vector<std::wstring> lines;
    if (m_text[proc.statementsBegin - 1] == L':') {
        // They begin on the declaration's line. At the start of a line, a name with a colon would be a label.
        for (;;) {
            text.remove_prefix(std::min(text.find_first_not_of(L" :"), text.size()));
            const size_t nameLength = std::ranges::find_if_not(text, IsNameCharacter) - text.begin();
            if (!text.substr(nameLength).starts_with(L':')) break;
            lines.emplace_back(text.substr(0, nameLength));
            text.remove_prefix(nameLength);
        }
    }
    for (const std::wstring_view line : Split(text, kCrLf)) lines.emplace_back(line);
    if (Trim(lines.back(), L" \t").empty()) lines.pop_back();  // What stands before End in its line.
    return lines;
}

CodeSize ModuleText::Measure(LineRange range) const {
    CodeSize size;
    for (const std::wstring_view line : Lines(range)) {
        ++size.iAllSize;
        ++(Trim(line).empty() ? size.iBlankSize : IsCommentLine(line) ? size.iCommentSize : size.iEffectSize);
    }
    return size;
}

std::vector<MeasuredPart> MeasureModule(const ide::CodeModule& module) {
    const ModuleText text(module);
    std::vector<MeasuredPart> parts;
    for (const Procedure& proc : text.Procedures()) parts.push_back({proc.name, text.Measure(proc.lines)});
    parts.push_back({kDeclarationsName, text.Measure(text.DeclarationLines())});
    return parts;
}

}  // namespace vantrel
