// Records working time as segments: stretches in which the active project, the selected component and
// the IDE's run mode all stay the same. An object serves one connection.
#pragma once

#include <cstdint>
#include <string>

#include "common/shared_state.h"

namespace vantrel {

class TimeRecorder {
public:
    static constexpr int kTickMs = 2000;

    explicit TimeRecorder(SharedState& state) : m_state(state) {}

    void TimeRecordTimerProc();
    // Flips gTimeRecord. Asks before switching off, and returns false if the user says no.
    bool Toggle();
    // Writes the open segment; nothing is recorded after that.
    void Finish();

private:
    struct Activity {
        std::wstring gProjectName;  // Empty while there is nothing to record.
        std::wstring gModuleName;
        bool gRunMode = false;
        bool operator==(const Activity&) const = default;
    };

    Activity CurrentActivity() const;
    void StartTimeSegment(Activity activity);
    void RecordTime(const wchar_t* timeType) const;
    const wchar_t* TypeOfOpenSegment() const;

    SharedState& m_state;
    Activity m_segment;
    std::uint32_t gStartTick = 0;
    bool m_finished = false;
};

}  // namespace vantrel
