// Records the size of the active project's code.
#pragma once

#include "common/shared_state.h"

namespace vantrel {

// Replaces the project's rows of CodingSize, all at once or not at all. Never fails and shows nothing.
void RecCurPrjCodeSize(const SharedState& state);

}  // namespace vantrel
