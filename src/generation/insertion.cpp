#include "generation/insertion.h"

#include "common/messages.h"

namespace vantrel {

void ShowNoProcedureHint(const SharedState& state) {
    ShowHint(state.screen, L"请在有效函数或者过程中使用本功能！");
}

std::optional<Procedure> RequireProcedure(const SharedState& state) {
    Procedure proc = GetCurrentProcName(state);
    if (!proc.name.empty()) return proc;
    ShowNoProcedureHint(state);
    return std::nullopt;
}

std::wstring WithCrLf(std::wstring_view text) {
    std::wstring result;
    for (const wchar_t c : text) {
        if (c == L'\n') result += L'\r';
        result += c;
    }
    return result;
}

}  // namespace vantrel
