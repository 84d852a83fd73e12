#include "model/code_module.h"

#include <algorithm>

#include "model/ide.h"

namespace standin {
namespace {

using vantrel::kCrLf;
using vantrel::Split;
using vantrel::ToUpper;
using vantrel::Trim;

constexpr int kMaxContinuations = 24;

bool IsContinued(std::wstring_view line) {
    return Trim(line).ends_with(L" _");
}

bool IsBlankOrComment(std::wstring_view line) {
    line = Trim(line, L" \t");
    return line.empty() || line.starts_with(L'\'') || StartsWithWord(line, L"Rem");
}

// The editor changes the case of keywords. The stand-in does so only for the truth value of a #Const.
std::wstring AsReadBack(std::wstring_view line) {
    std::wstring text(line);
    const size_t last = text.find_last_of(L" =") + 1;
    if (StartsWithWord(line, L"#Const") && (line.substr(last) == L"true" || line.substr(last) == L"false"))
        text[last] = ToUpper(text[last]);
    return text;
}

// The name and the kind, if the line declares a procedure.
std::optional<std::pair<std::wstring, int>> ParseDeclaration(std::wstring_view line) {
    const auto take = [&line](std::wstring_view word) {
        if (!StartsWithWord(line, word)) return false;
        line = Trim(Trim(line, L" \t").substr(word.size()));
        return true;
    };
    take(L"Public") || take(L"Private") || take(L"Friend");
    take(L"Static");
    int kind = 0;
    if (take(L"Property")) {
        kind = take(L"Let") ? 1 : take(L"Set") ? 2 : take(L"Get") ? 3 : -1;
    } else if (!take(L"Sub") && !take(L"Function")) {
        kind = -1;
    }
    const std::wstring_view name = line.substr(0, line.find_first_of(L" (:'$%&!#@"));
    // A member of a Type may be called Sub or Function.
    if (kind < 0 || name.empty() || vantrel::EqualsNoCase(name, L"As")) return std::nullopt;
    return std::pair(std::wstring(name), kind);
}

const Interface& PaneTable() {
    static const Interface table =
        InterfaceOf<CodePane>()
            .Property(L"CodeModule", [](CodePane& self) { return self.component.module->Self(); })
            .Property(
                L"TopLine", [](CodePane& self) { return self.wantedTopLine.value_or(1); },
                [](CodePane& self, const Value& line) {
                    self.wantedTopLine = line.Number();
                    self.component.ide.shell.Changed();
                })
            .Method(L"GetSelection", 4, 4,
                    [](CodePane& self, Arguments out) {
                        ByRef<int>(out[0]) = self.selection.startLine;
                        ByRef<int>(out[1]) = self.selection.startColumn;
                        ByRef<int>(out[2]) = self.selection.endLine;
                        ByRef<int>(out[3]) = self.selection.endColumn;
                    })
            .Method(L"SetSelection", 4, 4, [](CodePane& self, Arguments in) {
                self.Select({in[0].Number(), in[1].Number(), in[2].Number(), in[3].Number()});
            });
    return table;
}

}  // namespace

CodePane::CodePane(Component& component) : Scriptable(PaneTable()), component(component) {}

void CodePane::Select(const Selection& wanted) {
    if (std::min({wanted.startLine, wanted.startColumn, wanted.endLine, wanted.endColumn}) < 1)
        throw InvalidCall();
    selection = wanted;
    component.ide.shell.Changed();
}

const Interface& CodeModule::Table() {
    using Self = CodeModule;
    static const Interface table =
        InterfaceOf<Self>()
            .Indexed(L"Lines", 2,
                     [](Self& self, Arguments in) { return self.Lines(in[0].Number(), in[1].Number()); })
            .Property(L"CountOfLines", &Self::CountOfLines)
            .Property(L"CountOfDeclarationLines", &Self::CountOfDeclarationLines)
            .Indexed(
                L"ProcOfLine", 2,
                [](Self& self, Arguments in) { return self.ProcOfLine(in[0].Number(), ByRef<int>(in[1])); })
            .Indexed(L"ProcStartLine", 2, [](Self& self, Arguments in) { return self.Named(in).startLine; })
            .Indexed(L"ProcBodyLine", 2, [](Self& self, Arguments in) { return self.Named(in).bodyLine; })
            .Indexed(L"ProcCountLines", 2, [](Self& self, Arguments in) { return self.Named(in).lineCount; })
            .Method(L"InsertLines", 2, 2,
                    [](Self& self, Arguments in) { self.InsertLines(in[0].Number(), in[1].Text()); })
            .Method(L"ReplaceLine", 2, 2,
                    [](Self& self, Arguments in) { self.ReplaceLine(in[0].Number(), in[1].Text()); })
            .Method(L"CreateEventProc", 2, 2,
                    [](Self& self, Arguments in) { return self.CreateEventProc(in[0].Text(), in[1].Text()); })
            .Property(L"CodePane", [](Self& self) {
                self.component.ide.WindowOf(self.component,
                                            WindowType::Code);  // Asking for the pane opens it.
                return self.component.pane->Self();
            });
    return table;
}

CodeModule::CodeModule(Component& component, std::span<const std::wstring> fileLines)
    : Scriptable(Table()), component(component) {
    for (const std::wstring& line : fileLines) {
        if (line.starts_with(L"Attribute ") && !m_lines.empty()) {
            m_lines.back().attributes.push_back(line);
        } else {
            m_lines.push_back({line});
        }
    }
}

void CodeModule::AppendTo(std::vector<std::wstring>& fileLines) const {
    for (const Line& line : m_lines) {
        fileLines.push_back(line.text);
        fileLines.insert(fileLines.end(), line.attributes.begin(), line.attributes.end());
    }
}

std::wstring CodeModule::Lines(int start, int count) const {
    if (start < 1 || count < 0) throw InvalidCall();
    std::wstring text;
    for (int line = start; line - start < count && line <= CountOfLines(); ++line) {
        if (line > start) text += kCrLf;
        text += m_lines[line - 1].text;
    }
    return text;
}

void CodeModule::InsertLines(int line, std::wstring_view text) {
    if (line < 1) throw InvalidCall();
    line = std::min(line, CountOfLines() + 1);
    const auto texts = Split(text, kCrLf);
    CheckContinuations(line, texts);

    const bool movesCursor = !m_lines.empty();
    const auto first = m_lines.insert(m_lines.begin() + line - 1, texts.size(), Line{});
    for (size_t i = 0; i < texts.size(); ++i) first[i].text = AsReadBack(texts[i]);
    for (int* selected : {&component.pane->selection.startLine, &component.pane->selection.endLine}) {
        if (movesCursor && *selected >= line) *selected += static_cast<int>(texts.size());
    }
    Edited();
}

// The line's hidden attributes are lost with it.
void CodeModule::ReplaceLine(int line, std::wstring_view text) {
    if (line < 1 || line > CountOfLines()) throw InvalidCall();
    const size_t lineEnd = text.find(kCrLf);
    if (lineEnd != text.npos) InsertLines(line + 1, text.substr(lineEnd + 2));
    m_lines[line - 1] = {std::wstring(text.substr(0, lineEnd))};
    Edited();
}

void CodeModule::SetText(std::wstring_view text) {
    const auto texts = text.empty() ? std::vector<std::wstring_view>() : Split(text, kCrLf);
    const size_t common = std::min(texts.size(), m_lines.size());
    size_t head = 0, tail = 0;
    while (head < common && m_lines[head].text == texts[head]) ++head;
    while (head + tail < common && m_lines.rbegin()[tail].text == texts.rbegin()[tail]) ++tail;

    // The lines between are reused from the top, so that a line which is typed in keeps its attributes.
    const auto endOfChange = m_lines.end() - tail;
    if (texts.size() > m_lines.size()) {
        m_lines.insert(endOfChange, texts.size() - m_lines.size(), Line{});
    } else {
        m_lines.erase(endOfChange - (m_lines.size() - texts.size()), endOfChange);
    }
    for (size_t i = head; i + tail < texts.size(); ++i) m_lines[i].text = texts[i];
    Edited();
}

// Blank lines and comments belong to the procedure below them; at the module's end, to the last.
const std::vector<CodeModule::Procedure>& CodeModule::Procedures() {
    if (std::exchange(m_indexedRevision, revision) == revision) return m_procedures;
    m_procedures.clear();
    m_byUpperNameAndKind.clear();
    for (int line = 1, afterCode = 1; line <= CountOfLines(); ++line) {
        const std::wstring& text = m_lines[line - 1].text;
        const bool continues = line > 1 && IsContinued(m_lines[line - 2].text);
        if (const auto declared = continues ? std::nullopt : ParseDeclaration(text)) {
            if (!m_procedures.empty())
                m_procedures.back().lineCount = afterCode - m_procedures.back().startLine;
            m_byUpperNameAndKind.try_emplace({ToUpper(declared->first), declared->second},
                                             m_procedures.size());
            // The count of the last procedure overshoots a module that ends in an empty line.
            const int end = CountOfLines() + 1 + m_lines.back().text.empty();
            m_procedures.push_back({declared->first, declared->second, afterCode, line, end - afterCode});
        }
        if (continues ? afterCode == line : !IsBlankOrComment(text)) afterCode = line + 1;
    }
    return m_procedures;
}

const CodeModule::Procedure& CodeModule::Named(Arguments nameAndKind) {
    const auto& procedures = Procedures();
    const auto found = m_byUpperNameAndKind.find({ToUpper(nameAndKind[0].Text()), nameAndKind[1].Number()});
    if (found == m_byUpperNameAndKind.end()) throw Error(35, L"Sub or Function not defined");
    return procedures[found->second];
}

std::wstring CodeModule::ProcOfLine(int line, int& kind) {
    if (line < 1) throw InvalidCall();
    const auto& procedures = Procedures();
    const auto below = std::ranges::upper_bound(procedures, line, {}, &Procedure::startLine);
    if (below == procedures.begin()) return {};
    kind = std::prev(below)->kind;
    return std::prev(below)->name;
}

int CodeModule::CountOfDeclarationLines() {
    return Procedures().empty() ? CountOfLines() : Procedures().front().startLine - 1;
}

// The new procedure goes where its name belongs in the alphabet.
int CodeModule::CreateEventProc(const std::wstring& event, const std::wstring& object) {
    if (!component.designer) throw InvalidCall();
    const std::wstring parameters = component.designer->EventParameters(object, event),
                       name = object + L"_" + event;
    const auto& procedures = Procedures();
    const auto next =
        std::ranges::find_if(procedures, [&](auto& proc) { return vantrel::LessNoCase(name, proc.name); });
    const int line = next == procedures.end() ? CountOfLines() + 1 : next->startLine;
    InsertLines(line, L"\r\nPrivate Sub " + name + L"(" + parameters + L")\r\n\r\nEnd Sub");
    return line + 1;
}

void CodeModule::CheckContinuations(int line, const std::vector<std::wstring_view>& inserted) const {
    int run = 0;
    while (line - run > 1 && IsContinued(m_lines[line - run - 2].text)) ++run;
    for (const std::wstring_view text : inserted) {
        run = IsContinued(text) ? run + 1 : 0;
        if (run > kMaxContinuations) throw Error(40192, L"Too many line continuations");
    }
}

void CodeModule::Edited() {
    ++revision;
    component.MarkDirty();
}

}  // namespace standin
