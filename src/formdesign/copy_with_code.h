// Copies a control in a form designer together with its event procedures.
#pragma once

#include <string>

#include "common/shared_state.h"

namespace vantrel {

// Copies the one selected control and remembers its name in `copiedName`.
void CopyWithCode(const SharedState& state, std::wstring& copiedName);
// Pastes, and gives each pasted control the event code that the module has for `copiedName`.
void PasteWithCode(const SharedState& state, const std::wstring& copiedName);

}  // namespace vantrel
