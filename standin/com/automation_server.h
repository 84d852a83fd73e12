// Shows the model to add-ins as COM objects, and is as strict about how they are called as the real IDE.
#pragma once

#include "model/scriptable.h"
#include "win32/base/com.h"

namespace standin {

using vantrel::win32::ComPtr;

// The same pointer for the same object, for as long as anyone holds it.
ComPtr<IDispatch> DispatchOf(const Object& object);
// An object of an add-in, which the model only passes around.
Object Foreign(IDispatch* object);

}  // namespace standin
