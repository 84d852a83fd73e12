// The classes that the DLL serves, and their entries in the registry.
#pragma once

#include <span>

#include "win32/base/com.h"

namespace vantrel::win32 {

struct ServedClass {
    const CLSID& id;
    const wchar_t* progId;
    ComPtr<IUnknown> (*create)();
    bool isEmbeddable = false;
};

std::span<const ServedClass> ServedClasses();

void RegisterServer();
// Leaves the user's settings and database.
void UnregisterServer();

}  // namespace vantrel::win32
