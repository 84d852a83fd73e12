// Embeds an ActiveX control in a window. Like the real IDE, it never resizes the control.
#pragma once

#include "com/automation_server.h"

namespace standin {

class OleHost {
public:
    // Fails if the object cannot be created or will not be embedded.
    OleHost(const std::wstring& progId, HWND parent);
    OleHost(const OleHost&) = delete;
    ~OleHost();

    ComPtr<IDispatch> Document() const;

private:
    ComPtr<IOleObject> m_object;
};

}  // namespace standin
