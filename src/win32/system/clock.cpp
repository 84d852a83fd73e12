#include <map>

#include "win32/base/handles.h"
#include "win32/system/windows_services.h"

namespace vantrel::win32 {
namespace {

// A thread timer carries nothing but its id.
std::map<UINT_PTR, std::function<void()>> gTicks;

void CALLBACK OnTimer(HWND, UINT, UINT_PTR id, DWORD) {
    Attempt([&] {
        // A message can still be in the queue after its timer was killed, and a tick can kill its own timer.
        if (gTicks.contains(id)) std::function(gTicks.at(id))();
    });
}

}  // namespace

DateTime WindowsClock::Now() const {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

std::uint32_t WindowsClock::TickCount() const {
    return GetTickCount();
}

Subscription WindowsClock::StartTimer(int periodMs, std::function<void()> tick) {
    const UINT_PTR id = SetTimer(nullptr, 0, periodMs, OnTimer);
    if (id == 0) throw SystemError();
    gTicks[id] = std::move(tick);
    return Subscription([id] {
        KillTimer(nullptr, id);
        gTicks.erase(id);
    });
}

}  // namespace vantrel::win32
