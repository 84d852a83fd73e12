// Checks the names that the active module declares against the rules for their types.
#pragma once

#include "common/shared_state.h"

namespace vantrel {

// Shows the code-rule window and lists the findings there, or tells the user why it cannot.
void CheckVariableNames(const SharedState& state);

}  // namespace vantrel
