// Reaches COM objects by name through IDispatch, and their events through connection points.
#pragma once

#include "platform/automation.h"
#include "win32/base/com.h"

namespace vantrel::win32 {

// Nothing for a null pointer, and the other way round.
Object Wrap(IUnknown* object);
ComPtr<IUnknown> Unwrap(const Object& object);
ComPtr<IDispatch> UnwrapDispatch(const Object& object);

}  // namespace vantrel::win32
