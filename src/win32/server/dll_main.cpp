// The DLL's entry points.
#include <cstdlib>

#include "win32/base/window.h"
#include "win32/server/registration.h"
#include "win32/server/server.h"
#include "win32/system/windows_services.h"

namespace vantrel::win32 {
namespace {

struct Globals {
    WindowsServices services;
    SharedState state{services.All()};
};

// Not a static object: when a process ends with the add-in still connected, the IDE objects in the
// state are long gone and must not be released.
Globals* gGlobals = nullptr;

class ClassFactory : public ComObject<IClassFactory> {
public:
    explicit ClassFactory(const ServedClass& served) : m_served(served) {}

    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** result) override {
        return Guarded([&] {
            Out(result) = nullptr;
            return outer ? CLASS_E_NOAGGREGATION : m_served.create()->QueryInterface(iid, result);
        });
    }

    STDMETHODIMP LockServer(BOOL lock) override {
        gModuleLocks += lock ? 1 : -1;
        return S_OK;
    }

private:
    const ServedClass& m_served;
};

}  // namespace

SharedState& TheState() {
    return gGlobals->state;
}

}  // namespace vantrel::win32

using namespace vantrel::win32;

#ifndef _WIN64
// The compiler's thread library imports GetTickCount64 for timed waits, which we never make. Windows XP
// lacks it and would refuse to load the DLL, so we fill that import ourselves.
static ULONGLONG WINAPI TickCount64() {
    return GetTickCount();
}
decltype(&TickCount64) gTickCount64Import asm("__imp__GetTickCount64@0") = TickCount64;

// The compiler's start-up code hands our unwind tables to libgcc_s_dw2-1.dll if that happens to be loaded.
// The unwinder that is linked into us then has none, and aborts at the first exception. The linker calls
// this in its place (--wrap), before any constructor.
extern "C" {
extern const char kUnwindTables[] asm(".startof..eh_frame");
void __register_frame_info(const void* tables, void* record);
void* __deregister_frame_info(const void* tables);

void __wrap___gcc_register_frame() {
    static void* record[16];  // For the unwinder's own use; it needs fewer than half.
    __register_frame_info(kUnwindTables, record);
    std::atexit([] { __deregister_frame_info(kUnwindTables); });
}
}
#endif

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void* processIsEnding) {
    if (reason == DLL_PROCESS_ATTACH) return vantrel::Attempt([] { gGlobals = new Globals; });
    if (reason == DLL_PROCESS_DETACH && !processIsEnding) {
        delete gGlobals;
        Window::UnregisterPlainClass();
    }
    return TRUE;
}

STDAPI DllGetClassObject(REFCLSID id, REFIID iid, void** result) {
    return Guarded([&] {
        Out(result) = nullptr;
        for (const ServedClass& served : ServedClasses()) {
            if (served.id == id) return Make<ClassFactory>(served)->QueryInterface(iid, result);
        }
        return CLASS_E_CLASSNOTAVAILABLE;
    });
}

STDAPI DllCanUnloadNow() {
    return gModuleLocks == 0 ? S_OK : S_FALSE;
}

STDAPI DllRegisterServer() {
    return Guarded(RegisterServer);
}

STDAPI DllUnregisterServer() {
    return Guarded(UnregisterServer);
}
