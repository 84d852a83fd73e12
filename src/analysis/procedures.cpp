#include "analysis/procedures.h"

#include <algorithm>

#include "analysis/source_line.h"

namespace vantrel {
namespace {

struct LocatedProcedure {
    ide::Procedure proc;
    LineRange lines;
};

// Walks upwards: the line before a procedure's start is the last line of the one above.
std::vector<LocatedProcedure> LocateProcedures(const ide::CodeModule& module) {
    std::vector<LocatedProcedure> found;
    for (int last = module.CountOfLines(); last >= 1;) {
        ide::Procedure proc = ProcedureAt(module, last);
        if (proc.name.empty()) break;
        const int first = module.ProcStartLine(proc);
        if (first > last)
            break;  // A name that stands twice, as under #If and #Else, must not lead back down.
        found.push_back({std::move(proc), {first, last + 1}});
        last = first - 1;
    }
    std::ranges::reverse(found);
    return found;
}

std::wstring ReadText(const ide::CodeModule& module, LineRange range) {
    return module.Lines(range.first, range.end - range.first);
}

}  // namespace

CodeSize& CodeSize::operator+=(const CodeSize& other) {
    iAllSize += other.iAllSize;
    iEffectSize += other.iEffectSize;
    iBlankSize += other.iBlankSize;
    iCommentSize += other.iCommentSize;
    return *this;
}

ide::Procedure ProcedureAt(const ide::CodeModule& module, int line) {
    ide::Procedure proc;
    for (const ide::ProcKind kind : kProcKinds) {
        if (Attempt([&] { proc = module.ProcOfLine(line, kind); })) break;
    }
    return proc;
}

std::vector<ide::Procedure> ListProcedures(const ide::CodeModule& module) {
    std::vector<ide::Procedure> procedures;
    for (auto& located : LocateProcedures(module)) procedures.push_back(std::move(located.proc));
    return procedures;
}

bool IsSub(const ide::CodeModule& module, const ide::Procedure& proc) {
    const std::wstring declaration = BareCode(module.Lines(module.ProcBodyLine(proc)));
    return std::ranges::any_of(Split(declaration, L" "),
                               [](auto word) { return EqualsNoCase(word, L"Sub"); });
}

LineRange ProcedureLines(const ide::CodeModule& module, const ide::Procedure& proc) {
    const int first = module.ProcStartLine(proc);
    // The IDE's count for the last procedure can overshoot the module.
    return {first, std::min(first + module.ProcCountLines(proc), module.CountOfLines() + 1)};
}

LineRange DeclarationLines(const ide::CodeModule& module) {
    return {1, module.CountOfDeclarationLines() + 1};
}

LineRange LinesAfterDeclaration(const ide::CodeModule& module, const ide::Procedure& proc) {
    const int end = ProcedureLines(module, proc).end;
    int last = module.ProcBodyLine(proc);
    while (last + 1 < end && IsContinued(module.Lines(last))) ++last;
    return {last + 1, end};
}

std::vector<std::wstring> ReadLines(const ide::CodeModule& module, LineRange range) {
    if (range.first >= range.end) return {};
    const std::wstring text = ReadText(module, range);
    const auto lines = Split(text, kCrLf);
    return {lines.begin(), lines.end()};
}

CodeSize Measure(const ide::CodeModule& module, LineRange range) {
    CodeSize size;
    if (range.first >= range.end) return size;
    const std::wstring text = ReadText(module, range);
    for (const std::wstring_view line : Split(text, kCrLf)) {
        ++size.iAllSize;
        ++(Trim(line).empty() ? size.iBlankSize : IsCommentLine(line) ? size.iCommentSize : size.iEffectSize);
    }
    return size;
}

std::vector<MeasuredPart> MeasureModule(const ide::CodeModule& module) {
    std::vector<MeasuredPart> parts;
    for (auto& [proc, lines] : LocateProcedures(module))
        parts.push_back({std::move(proc.name), Measure(module, lines)});
    parts.push_back({kDeclarationsName, Measure(module, DeclarationLines(module))});
    return parts;
}

}  // namespace vantrel
