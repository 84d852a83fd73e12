// Finds and measures the procedures of a code module. They are found in its text: the IDE looks them up by
// name, and under #If one name can stand twice.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/ide.h"

namespace vantrel {

// Stands for a module's declarations section wherever a procedure's name is expected.
inline constexpr wchar_t kDeclarationsName[] = L"声明部分";

// The end is not part of the range.
struct LineRange {
    int first = 0, end = 0;
};

// Declarations in the branches of an #If that share one body are one procedure. Each accessor of a property
// is a procedure of its own.
struct Procedure {
    std::wstring name;
    ide::ProcKind kind = ide::ProcKind::Proc;
    std::wstring_view keyword;  // Sub, Function or Property.

    // With the comments, blank lines, #If and #Else above it, and the #End If below.
    LineRange lines;
    // From the first declaration through the End line, or through its last line of code if it has no End.
    LineRange code;
    // The lines between the declarations and the End line. Nothing unless the End statement begins a line
    // and lies under no further #If.
    std::optional<LineRange> body;
    // Where the statements between the declarations and End lie in the module's text.
    size_t statementsBegin = 0, statementsEnd = 0;
};

struct CodeSize {
    int iAllSize = 0, iEffectSize = 0, iBlankSize = 0, iCommentSize = 0;

    CodeSize& operator+=(const CodeSize& other);
    bool operator==(const CodeSize&) const = default;
};

// A module's code as it was when this object was made.
class ModuleText {
public:
    explicit ModuleText(const ide::CodeModule& module);
    ModuleText(const ModuleText&) = delete;

    std::span<const std::wstring_view> Lines() const { return m_lines; }
    std::span<const std::wstring_view> Lines(LineRange range) const;
    LineRange DeclarationLines() const;
    // From top to bottom.
    const std::vector<Procedure>& Procedures() const { return m_procedures; }
    // The name is empty in the declarations section.
    Procedure ProcedureAt(int line) const;

    // The procedure's statements, as lines that mean the same in another procedure.
    std::vector<std::wstring> StatementLines(const Procedure& proc) const;
    CodeSize Measure(LineRange range) const;

private:
    std::wstring m_text;
    std::vector<std::wstring_view> m_lines;
    std::vector<Procedure> m_procedures;
};

struct MeasuredPart {
    std::wstring name;
    CodeSize size;
};

// The procedures from top to bottom, then the declarations section.
std::vector<MeasuredPart> MeasureModule(const ide::CodeModule& module);

}  // namespace vantrel
