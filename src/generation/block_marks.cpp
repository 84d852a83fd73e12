// Marks the selected lines as deleted or as modified, and takes the commenting back.
#include "analysis/code_pane.h"
#include "common/date_text.h"
#include "generation/commands.h"
#include "platform/text.h"

namespace vantrel {
namespace {

constexpr wchar_t kRule[] = L"'========================================";
constexpr wchar_t kReason[] = L"修改问题（问题号:Dnnnn）";

// Calls `change` with the module and the selected lines, then re-indents the procedure.
template <class Change>
void ChangeBlock(const SharedState& state, Change change) {
    if (!IsCodeWindowActive(state, true)) return;
    const ide::CodePane pane = state.VBInst.ActiveCodePane();
    const ide::Selection selection = pane.GetSelection();
    // A selection of whole lines ends in the line after them, in the column where it began.
    const bool endLineCounts = selection.startColumn != selection.endColumn;
    change(pane.CodeModule(), LineRange{selection.startLine, selection.endLine + endLineCounts});
    FormatCurrentProc(state);
}

void FrameBlock(const SharedState& state, const ide::CodeModule& module, LineRange block,
                const std::wstring& verb) {
    const std::vector<std::wstring> head = {
        kRule,
        L"'" + verb + L"时间：" + DateTimeText(state.clock.Now()),
        L"'" + verb + L"人员：" + state.gEnvInfor.sUserName,
        L"'" + verb + L"原因：" + kReason,
        kRule,
    };
    const std::vector<std::wstring> foot = {kRule, L"'" + verb + L"结束：" + kReason, kRule};
    module.InsertLines(block.first, Join(head, kCrLf));
    module.InsertLines(block.end + static_cast<int>(head.size()), Join(foot, kCrLf));
}

}  // namespace

void MarkBlockDeleted(const SharedState& state) {
    ChangeBlock(state, [&](const ide::CodeModule& module, LineRange block) {
        for (int line = block.first; line < block.end; ++line)
            module.ReplaceLine(line, L"'" + module.Lines(line));
        FrameBlock(state, module, block, L"删除");
    });
}

void MarkBlockModified(const SharedState& state) {
    ChangeBlock(state, [&](const ide::CodeModule& module, LineRange block) {
        FrameBlock(state, module, block, L"修改");
    });
}

void UncommentBlock(const SharedState& state) {
    ChangeBlock(state, [](const ide::CodeModule& module, LineRange block) {
        for (int line = block.first; line < block.end; ++line) {
            std::wstring text = module.Lines(line);
            if (!Trim(text).starts_with(L'\'')) continue;
            text[text.find(L'\'')] = L' ';
            module.ReplaceLine(line, text);
        }
    });
}

}  // namespace vantrel
