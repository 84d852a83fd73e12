// Finds and measures the procedures of a code module.
#pragma once

#include <vector>

#include "platform/ide.h"

namespace vantrel {

// Stands for a module's declarations section wherever a procedure's name is expected.
inline constexpr wchar_t kDeclarationsName[] = L"声明部分";

// The order in which kinds are tried wherever one has to be found.
inline constexpr ide::ProcKind kProcKinds[] = {ide::ProcKind::Proc, ide::ProcKind::Set, ide::ProcKind::Let,
                                               ide::ProcKind::Get};

// The end is not part of the range.
struct LineRange {
    int first = 0, end = 0;
};

struct CodeSize {
    int iAllSize = 0, iEffectSize = 0, iBlankSize = 0, iCommentSize = 0;

    CodeSize& operator+=(const CodeSize& other);
    bool operator==(const CodeSize&) const = default;
};

struct MeasuredPart {
    std::wstring name;
    CodeSize size;
};

// The name is empty in the declarations section, and when the IDE will not tell.
ide::Procedure ProcedureAt(const ide::CodeModule& module, int line);
// From top to bottom; a property once for each accessor.
std::vector<ide::Procedure> ListProcedures(const ide::CodeModule& module);

// The IDE gives Subs and Functions the same kind.
bool IsSub(const ide::CodeModule& module, const ide::Procedure& proc);

// With the comments and blank lines that the IDE counts to the procedure.
LineRange ProcedureLines(const ide::CodeModule& module, const ide::Procedure& proc);
LineRange DeclarationLines(const ide::CodeModule& module);
// From the line after the declaration, however often that is continued, to the procedure's last line.
LineRange LinesAfterDeclaration(const ide::CodeModule& module, const ide::Procedure& proc);
std::vector<std::wstring> ReadLines(const ide::CodeModule& module, LineRange range);

CodeSize Measure(const ide::CodeModule& module, LineRange range);
// The procedures from top to bottom, then the declarations section.
std::vector<MeasuredPart> MeasureModule(const ide::CodeModule& module);

}  // namespace vantrel
