// Records the size of the active project's code.
#pragma once

#include "common/shared_state.h"

namespace vantrel {

// Replaces the project's rows of CodingSize all at once, or fails and leaves them.
void RecordCodeSize(const SharedState& state);
// The same for when nobody waits for the result: never fails.
void RecCurPrjCodeSize(const SharedState& state);

}  // namespace vantrel
