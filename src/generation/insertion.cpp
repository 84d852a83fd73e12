#include "generation/insertion.h"

#include "common/messages.h"

namespace vantrel {

std::optional<ide::Procedure> RequireProcedure(const SharedState& state) {
    ide::Procedure proc = GetCurrentProcName(state);
    if (!proc.name.empty()) return proc;
    ShowHint(state.screen, L"请在有效函数或者过程中使用本功能！");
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
