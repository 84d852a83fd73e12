#include "metrics/time_recorder.h"

#include "common/database.h"
#include "common/date_text.h"
#include "common/messages.h"
#include "common/run_mode.h"

namespace vantrel {
namespace {

constexpr wchar_t kDesignTime[] = L"设计时间";
constexpr wchar_t kRunTime[] = L"运行/调试时间";
constexpr wchar_t kIdleTime[] = L"空闲时间";

constexpr wchar_t kSwitchOffQuestion[] =
    L"关闭时间记录功能后，你将无法收集到你编程花费的时间，进而影响编程效率的度量，"
    L"确认要关闭自动时间记录功能吗？";

}  // namespace

void TimeRecorder::TimeRecordTimerProc() {
    if (!m_state.gTimeRecord || m_finished) return;
    Activity activity = CurrentActivity();
    if (activity == m_segment) return;
    RecordTime(kDesignTime);
    StartTimeSegment(std::move(activity));
}

bool TimeRecorder::Toggle() {
    if (m_state.gTimeRecord && !Confirm(m_state.screen, kSwitchOffQuestion)) return false;
    RecordTime(TypeOfOpenSegment());
    m_state.gTimeRecord = !m_state.gTimeRecord;
    // After switching off, the timer leaves this segment alone, and it becomes the idle time.
    StartTimeSegment(CurrentActivity());
    return true;
}

void TimeRecorder::Finish() {
    RecordTime(TypeOfOpenSegment());
    m_segment = {};
    m_finished = true;
}

TimeRecorder::Activity TimeRecorder::CurrentActivity() const {
    const ide::VBE& vbe = m_state.VBInst;
    return ValueOr(Activity{}, [&] {
        const ide::VBProject project = vbe.ActiveVBProject();
        const ide::VBComponent component = vbe.SelectedVBComponent();
        if (!project || !component) return Activity{};
        return Activity{project.Name(), component.Name(),
                        ValueOr(m_segment.gRunMode, [&] { return IsRunMode(vbe); })};
    });
}

void TimeRecorder::StartTimeSegment(Activity activity) {
    m_segment = std::move(activity);
    gStartTick = m_state.clock.TickCount();
}

void TimeRecorder::RecordTime(const wchar_t* timeType) const {
    if (m_segment.gProjectName.empty()) return;
    const std::uint32_t elapsedMs =
        m_state.clock.TickCount() - gStartTick;  // Unsigned, so right across a wrap.
    Attempt([&] {
        Database(m_state.gConnStr)
            .Execute(
                L"INSERT INTO CodingTime (ProjectName, ModuleName, TimeType, Time, RecDate, Designer, "
                L"Comments)"
                L" VALUES (?, ?, ?, ?, ?, ?, ?)",
                {m_segment.gProjectName, m_segment.gModuleName.empty() ? L" " : m_segment.gModuleName,
                 m_segment.gRunMode ? kRunTime : timeType, elapsedMs / 1000.0,
                 DateTimeText(m_state.clock.Now()), m_state.gEnvInfor.sUserName, L"自动记录"});
    });
}

const wchar_t* TimeRecorder::TypeOfOpenSegment() const {
    return m_state.gTimeRecord ? kDesignTime : kIdleTime;
}

}  // namespace vantrel
