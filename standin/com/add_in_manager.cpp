/*
 * Lists the add-ins registered for the current user and drives them through IDTExtensibility2. The
 * constructor records them all and picks those to load, ConnectAll creates and connects these, and
 * DisconnectAll notifies them and removes their windows. In between, m_connected holds their event
 * interfaces by progId.
 */
#include "com/add_in_manager.h"

#include <shlwapi.h>

namespace standin {
namespace {

using namespace vantrel::win32;

constexpr wchar_t kAddInsKey[] = L"Software\\Microsoft\\Visual Basic\\6.0\\Addins";
constexpr DWORD kLoadAtStartup = 1;

// The "custom" argument of every event.
class EmptyArray {
public:
    EmptyArray() {
        m_array.parray = SafeArrayCreateVector(VT_VARIANT, 1, 0);
        m_array.vt = VT_ARRAY | VT_VARIANT;
    }
    operator SAFEARRAY**() { return &m_array.parray; }

private:
    Variant m_array;
};

}  // namespace

ComPtr<IUnknown> CreateByProgId(const std::wstring& progId) {
    CLSID id;
    Check(CLSIDFromProgID(progId.c_str(), &id));
    ComPtr<IUnknown> object;
    Check(CoCreateInstance(id, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(object.GetAddressOf())));
    return object;
}

AddInManager::AddInManager(Ide& ide) : m_ide(ide) {
    HKEY opened = nullptr;
    // A missing key means that there are no add-ins, not a failure.
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kAddInsKey, 0, KEY_READ, &opened) != ERROR_SUCCESS) return;
    const UniqueKey key(opened);
    wchar_t progId[256];
    for (DWORD index = 0; RegEnumKeyW(key.get(), index, progId, std::size(progId)) == ERROR_SUCCESS;
         ++index) {
        ide.addIns.push_back(std::make_shared<AddIn>(progId));
        // Stays 0 if the value is missing, so the add-in is listed but not loaded. A value of 3
        // has the startup bit set, 2 does not.
        DWORD behavior = 0, size = sizeof behavior;
        SHGetValueW(key.get(), progId, L"LoadBehavior", nullptr, &behavior, &size);
        if (behavior & kLoadAtStartup) m_toLoad.push_back(ide.addIns.back());
    }
}

void AddInManager::ConnectAll(ConnectMode mode) {
    for (const auto& addIn : m_toLoad) {
        const auto object = CreateByProgId(addIn->progId);
        Query<IDispatch>(object.Get());
        const auto events = m_connected[addIn->progId] = Query<IDTExtensibility2>(object.Get());
        Check(events->OnConnection(DispatchOf(m_ide.Self()).Get(), mode, DispatchOf(addIn->Self()).Get(),
                                   EmptyArray()));
        addIn->connected = true;
        // Add-ins connected later get no such event, as the startup is already over.
        if (mode == kStartup) events->OnStartupComplete(EmptyArray());
    }
}

void AddInManager::DisconnectAll(DisconnectMode mode) {
    // The map is emptied first, so a nested call made from an event finds nothing left to
    // disconnect.
    for (const auto& [progId, events] : std::exchange(m_connected, {})) {
        if (mode == kHostShutdown) events->OnBeginShutdown(EmptyArray());
        events->OnDisconnection(mode, EmptyArray());
    }
    for (const auto& addIn : m_ide.addIns) addIn->connected = false;
    // Walks a copy, because Remove changes the model's list.
    for (const auto& window : std::vector(m_ide.windows)) {
        if (window->addIn) m_ide.Remove(*window);
    }
}

}  // namespace standin
