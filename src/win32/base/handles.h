// Owning types for Windows handles, and Windows failures as Error.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <type_traits>

#include "platform/error.h"

namespace vantrel::win32 {

template <auto Close>
struct Closer {
    template <class Handle>
    void operator()(Handle handle) const {
        Close(handle);
    }
};

template <class Handle, auto Close>
using Unique = std::unique_ptr<std::remove_pointer_t<Handle>, Closer<Close>>;

using UniqueBitmap = Unique<HBITMAP, DeleteObject>;
using UniqueBrush = Unique<HBRUSH, DeleteObject>;
using UniqueFont = Unique<HFONT, DeleteObject>;
using UniqueMemoryDc = Unique<HDC, DeleteDC>;
using UniqueKey = Unique<HKEY, RegCloseKey>;
using UniqueWindow = Unique<HWND, DestroyWindow>;

// A Win32 error code or an HRESULT, with the system's own words for it.
Error SystemError(DWORD code = GetLastError());

// The DLL or program that this code is linked into, and its full path.
HMODULE ThisModule();
std::wstring ThisModulePath();

}  // namespace vantrel::win32
