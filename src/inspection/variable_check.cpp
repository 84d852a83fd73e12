#include "inspection/variable_check.h"

#include "analysis/code_pane.h"
#include "analysis/source_line.h"
#include "analysis/string_analyser.h"
#include "common/messages.h"
#include "inspection/prefix_rules.h"

namespace vantrel {
namespace {

struct Declaration {
    std::wstring name, type;
};

// Finds every "name As [New] type". The name can be the last word of the line before.
class DeclarationScanner {
public:
    std::vector<Declaration> Scan(std::wstring_view line) {
        std::vector<Declaration> found;
        if (IsCommentLine(line)) return found;
        m_words.Restart();
        for (auto word = m_words.PopWord(Trim(line), true, &m_delimiters); word; word = m_words.PopWord()) {
            // An empty word before As comes from a parenthesis: arrays and return types are not checked.
            if (EqualsNoCase(*word, L"As") && m_previous != L"As" && !m_previous.empty()) {
                auto type = m_words.PopWord();
                if (type && EqualsNoCase(*type, L"New")) type = m_words.PopWord();
                if (type) found.push_back({m_previous, *type});
            }
            m_previous = std::move(*word);
        }
        return found;
    }

private:
    const std::vector<std::wstring> m_delimiters{L" ", L",", L"(", L")"};
    clsStringAnalyser m_words;
    std::wstring m_previous;
};

void ListFindings(const SharedState& state, const ide::CodeModule& module, const PrefixRules& rules) {
    const auto component = ValueOr(std::wstring(), [&] { return state.VBInst.SelectedVBComponent().Name(); });
    const bool namesProcedures = IsCodeWindowActive(state, false);
    const ModuleText text(module);
    DeclarationScanner scanner;
    for (int line = 1; line <= std::ssize(text.Lines()); ++line) {
        for (const auto& [name, type] : scanner.Scan(text.Lines()[line - 1])) {
            if (!rules.MissingPrefix(type, name)) continue;
            const std::wstring proc = namesProcedures ? text.ProcedureAt(line).name : L"";
            Attempt([&] { state.gdocCodeRule.Call(L"AddItem", component, proc, line, name, type); });
        }
    }
}

}  // namespace

void CheckVariableNames(const SharedState& state) {
    const ide::CodePane pane = state.VBInst.ActiveCodePane();
    if (!pane) return;
    const auto restoreSelection = ValueOr(ScopeGuard(), [&] { return KeepSelection(pane); });
    AttemptOrReport(state.screen, L"无法检查变量命名。", [&] {
        // The rules come first: an empty list would say that the code is clean.
        const auto rules = PrefixRules::ForVariables(state.gConnStr);
        Attempt([&] { state.gwinCodeRule.SetVisible(true); });
        Attempt([&] { state.gdocCodeRule.Call(L"Restart"); });
        ListFindings(state, pane.CodeModule(), rules);
    });
}

}  // namespace vantrel
