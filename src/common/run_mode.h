// Whether the IDE is running the user's program.
#pragma once

#include "platform/ide.h"

namespace vantrel {

// True in break mode too. The object model does not tell, but the File menu's first item is disabled then.
inline bool IsRunMode(const ide::VBE& vbe) {
    return !vbe.CommandBars().Item(L"File").Controls().Item(1).Enabled();
}

}  // namespace vantrel
