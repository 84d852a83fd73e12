// What the generating commands share.
#pragma once

#include <optional>
#include <string>

#include "analysis/code_pane.h"

namespace vantrel {

void ShowNoProcedureHint(const SharedState& state);
// The procedure at the cursor. If there is none, tells the user.
std::optional<Procedure> RequireProcedure(const SharedState& state);

// The text with the line ends that the IDE expects.
std::wstring WithCrLf(std::wstring_view text);

}  // namespace vantrel
