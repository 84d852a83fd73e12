// The interface through which the IDE loads and unloads an add-in.
#pragma once

#include <windows.h>

#include <oaidl.h>

// The members have the DISPIDs 1 to 5.
struct IDTExtensibility2 : IDispatch {
    STDMETHOD(OnConnection)(IDispatch* application, int mode, IDispatch* addIn, SAFEARRAY** custom) = 0;
    STDMETHOD(OnDisconnection)(int mode, SAFEARRAY** custom) = 0;
    STDMETHOD(OnAddInsUpdate)(SAFEARRAY** custom) = 0;
    STDMETHOD(OnStartupComplete)(SAFEARRAY** custom) = 0;
    STDMETHOD(OnBeginShutdown)(SAFEARRAY** custom) = 0;
};
__CRT_UUID_DECL(IDTExtensibility2, 0xB65AD801, 0xABAF, 0x11D0, 0xBB, 0x8B, 0x00, 0xA0, 0xC9, 0x0F, 0x27, 0x44)
