/*
 * Takes declaration lines apart and looks up the procedures of the active project by module and
 * name. For a declaration, positions are found in a bare copy of the line and the parts are then
 * cut from the line itself. The lookups search for the module and read its text anew on each call,
 * so edits made in between are seen. Results stay in the object until the next call of the same
 * kind.
 */
#include "analysis/fun_analyse.h"

#include <algorithm>

#include "analysis/source_line.h"
#include "common/messages.h"

namespace vantrel {
namespace {

// The positions of the opening parenthesis, of the commas between the parameters and of the
// matching closing parenthesis; none if the list does not end.
std::vector<size_t> ParameterBounds(std::wstring_view code, size_t open) {
    // For "(a, b)" at position 0 the result is 0, 2, 5. Commas inside an inner pair stand at depth
    // 2 and are passed over. If `open` is npos the loop does not run, and the result is empty.
    std::vector<size_t> bounds{open};
    int depth = 0;
    for (size_t at = open; at < code.size(); ++at) {
        depth += (code[at] == L'(') - (code[at] == L')');
        if (depth == 0 || (depth == 1 && code[at] == L',')) bounds.push_back(at);
        if (depth == 0) return bounds;
    }
    return {};
}

// The list is trimmed as a whole; the blanks around its commas stay with the parameters.
std::vector<std::wstring> Parameters(std::wstring_view line, const std::vector<size_t>& bounds) {
    std::vector<std::wstring> parameters;
    for (size_t i = 1; i < bounds.size(); ++i) {
        // Bounds 0, 2, 5 of "(a, b)" give "a" and " b".
        parameters.emplace_back(line.substr(bounds[i - 1] + 1, bounds[i] - bounds[i - 1] - 1));
    }
    parameters.front().erase(0, parameters.front().find_first_not_of(L' '));
    // For a text of blanks alone, npos + 1 wraps to 0 and everything is erased. An empty list "()"
    // thus leaves one empty entry, which the next line removes.
    parameters.back().erase(parameters.back().find_last_not_of(L' ') + 1);
    if (parameters.size() == 1 && parameters[0].empty()) parameters.clear();
    return parameters;
}

std::wstring_view LastWord(std::wstring_view text) {
    return text.substr(text.rfind(L' ') + 1);
}

std::optional<LineRange> LinesNamed(const ModuleText& text, std::wstring_view name) {
    if (name == kDeclarationsName) return text.DeclarationLines();
    using enum ide::ProcKind;
    // The kind is the outer loop, so a Set is found before a Let even if the Let stands higher in
    // the module.
    for (const ide::ProcKind kind : {Proc, Set, Let, Get}) {
        for (const Procedure& proc : text.Procedures()) {
            if (proc.kind == kind && EqualsNoCase(proc.name, name)) return proc.lines;
        }
    }
    return std::nullopt;
}

}  // namespace

bool CFunAnalyse::WordInLine(std::span<const std::wstring_view> sCode, std::wstring_view sFind) {
    return std::ranges::any_of(sCode, [&](std::wstring_view word) { return EqualsNoCase(word, sFind); });
}

bool CFunAnalyse::GetFunInfor(std::wstring_view sCode) {
    // Positions found in this copy are applied to `sCode` below, so both must line up character
    // for character.
    const std::wstring code = BareCode(sCode);
    const size_t open = code.find(L'(');
    if (open != code.npos && code.find(L')') < open)
        throw Error(kInvalidCall, L"Invalid procedure call or argument");
    const std::vector<size_t> bounds = ParameterBounds(code, open);
    if (bounds.empty()) {
        ShowFailure(m_state.screen, L"请在函数申明所在行上实施命令。");
        return false;
    }

    // "Public Function F(a As Long) As String" gives the head "Public Function F", the name "F"
    // and the type "String". After a failure above, the fields still hold the previous
    // declaration.
    strHead = Trim(sCode.substr(0, open));
    strFunc = LastWord(strHead);
    strPara = Parameters(sCode, bounds);
    const std::wstring asClause = Statements(sCode.substr(bounds.back() + 1)).front();
    strType = asClause.empty() ? L"---" : LastWord(asClause);
    return true;
}

bool CFunAnalyse::IsFunDeclare(std::wstring_view sCode) {
    bFindEnd = false;
    const std::wstring code = BareCode(sCode);
    const auto words = Split(code, L" ");
    if (WordInLine(words, L"Declare")) return false;
    for (const std::wstring_view word : words) {
        bFindEnd = EqualsNoCase(word, L"End");
        // The first telling word decides: "End Sub" stops here with bFindEnd set, and "Exit Sub"
        // stops with it clear, before Sub can count as a declaration.
        if (bFindEnd || EqualsNoCase(word, L"Exit")) return false;
        if (EqualsNoCase(word, L"Function") || EqualsNoCase(word, L"Sub")) return true;
    }
    return false;
}

bool CFunAnalyse::GetAllFunName(const std::wstring& sComName) {
    // The empty entry goes in first and the reversal puts it last: A and B become B, A and the
    // empty one, with a Bound of 2.
    strFunNames = {L""};
    const ide::CodeModule module = FindModule(sComName);
    if (!module) return false;
    const ModuleText text(module);
    for (const Procedure& proc : text.Procedures()) strFunNames.push_back(proc.name);
    std::ranges::reverse(strFunNames);
    return true;
}

const std::wstring& CFunAnalyse::GetFunName(int i) const {
    if (i < 0 || i > Bound()) throw Error(kOutOfRange, L"Subscript out of range");
    return strFunNames[i];
}

void CFunAnalyse::GetFunCodeSize(const std::wstring& sComName, const std::wstring& strProc) {
    // Assigning through the base clears the counters alone and leaves the parts of the last
    // declaration. They stay at zero if the procedure is not found.
    CodeSize& counters = *this;
    counters = {};
    const ide::CodeModule module = FindModule(sComName);
    if (!module) throw Error(kObjectNotSet, L"There is no code module named " + sComName + L".");

    const ModuleText text(module);
    if (const auto lines = LinesNamed(text, strProc)) counters = text.Measure(*lines);
}

ide::CodeModule CFunAnalyse::FindModule(const std::wstring& name) const {
    for (const ide::VBComponent& component : m_state.VBInst.ActiveVBProject().VBComponents()) {
        if (component.Name() != name) continue;
        // A component that yields no code module is passed over, and the search goes on.
        if (auto module = ValueOr(ide::CodeModule{}, [&] { return component.CodeModule(); })) return module;
    }
    return {};
}

}  // namespace vantrel
