// The state that all features share. The DLL owns the one instance; Connect fills it.
#pragma once

#include <functional>
#include <string>

#include "common/env_infor.h"
#include "platform/ide.h"
#include "platform/services.h"
#include "platform/signal.h"

namespace vantrel {

struct SharedState : Services {
    explicit SharedState(const Services& services) : Services(services) {}

    ide::VBE VBInst;
    EnvInfor gEnvInfor;
    std::wstring gConnStr;

    bool gTimeRecord = false;
    bool gAutoSave = false;
    int gSaveTime = 0;  // Seconds.
    std::wstring gSkinFile;

    ide::Window gwinCodeRule, gwinTabOrder;
    Object gdocCodeRule, gdocTabOrder;

    // Disconnects the Connect object that has filled this state; empty while none has.
    std::function<void()> disconnect;
    // The IDE may keep the tool windows after it has disconnected us; this tells them to let go of it.
    Signal<> onDisconnection;
};

}  // namespace vantrel
