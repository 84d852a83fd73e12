// A component's code, and the pane that shows it.
#pragma once

#include <map>
#include <optional>
#include <span>

#include "model/scriptable.h"

namespace standin {

class Component;

struct Selection {
    int startLine = 1, startColumn = 1, endLine = 1, endColumn = 1;
    bool operator==(const Selection&) const = default;
};

class CodePane : public Scriptable {
public:
    explicit CodePane(Component& component);
    void Select(const Selection& wanted);

    Component& component;
    Selection selection;
    std::optional<int> wantedTopLine;  // Until a window has scrolled there.
};

class CodeModule : public Scriptable {
public:
    // The lines as the file has them, Attribute lines included.
    CodeModule(Component& component, std::span<const std::wstring> fileLines);
    void AppendTo(std::vector<std::wstring>& fileLines) const;

    int CountOfLines() const { return static_cast<int>(m_lines.size()); }
    std::wstring Lines(int start, int count) const;
    std::wstring Text() const { return Lines(1, CountOfLines()); }
    void InsertLines(int line, std::wstring_view text);
    void ReplaceLine(int line, std::wstring_view text);
    // What the user has made of the text by typing.
    void SetText(std::wstring_view text);

    Component& component;
    int revision = 0;

private:
    struct Line {
        std::wstring text;
        std::vector<std::wstring> attributes = {};  // Hidden lines that follow it.
    };
    struct Procedure {
        std::wstring name;
        int kind, startLine, bodyLine, lineCount;
    };

    static const Interface& Table();
    const std::vector<Procedure>& Procedures();
    const Procedure& Named(Arguments nameAndKind);
    std::wstring ProcOfLine(int line, int& kind);
    int CountOfDeclarationLines();
    int CreateEventProc(const std::wstring& event, const std::wstring& object);
    void CheckContinuations(int line, const std::vector<std::wstring_view>& inserted) const;
    void Edited();

    std::vector<Line> m_lines;
    int m_indexedRevision = -1;
    std::vector<Procedure> m_procedures;
    std::map<std::pair<std::wstring, int>, size_t> m_byUpperNameAndKind;
};

}  // namespace standin
