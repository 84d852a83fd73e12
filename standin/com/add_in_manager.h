// Finds add-ins in the registry, and connects and disconnects them through COM.
#pragma once

#include <map>

#include "com/automation_server.h"
#include "model/ide.h"
#include "win32/base/extensibility.h"

namespace standin {

class AddInManager {
public:
    enum ConnectMode { kAfterStartup = 0, kStartup = 1, kExternal = 2, kCommandLine = 3 };
    enum DisconnectMode { kHostShutdown = 0, kUserClosed = 1 };

    // Lists the registered add-ins in the IDE.
    explicit AddInManager(Ide& ide);

    // Connects those that are set to load. Fails if one cannot be created.
    void ConnectAll(ConnectMode mode);
    // Their tool windows are removed only afterwards.
    void DisconnectAll(DisconnectMode mode);
    bool AnyConnected() const { return !m_connected.empty(); }
    // The object of a connected add-in.
    IDispatch* Instance(const std::wstring& progId) const { return m_connected.at(progId).Get(); }

private:
    Ide& m_ide;
    std::vector<std::shared_ptr<AddIn>> m_toLoad;
    std::map<std::wstring, ComPtr<IDTExtensibility2>> m_connected;
};

ComPtr<IUnknown> CreateByProgId(const std::wstring& progId);

}  // namespace standin
