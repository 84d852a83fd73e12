// Connect's command handlers, which only forward to the features.
#include "analysis/code_pane.h"
#include "common/messages.h"
#include "formdesign/copy_with_code.h"
#include "generation/commands.h"
#include "host/connect.h"
#include "host/frm_about.h"
#include "host/frm_option.h"
#include "host/ide_commands.h"
#include "inspection/frm_control_name.h"
#include "inspection/variable_check.h"
#include "library/frm_code_base.h"
#include "metrics/code_size.h"
#include "metrics/frm_code_size.h"
#include "metrics/frm_time_report.h"

namespace vantrel {
namespace {

template <class Dialog>
void ShowDialog(SharedState& state) {
    Dialog dialog(state);
    state.screen.ShowModal(dialog);
}

// A report shows the project's code as it is now, or the user is told once why not.
template <class Report>
void ShowReport(SharedState& state) {
    const bool recorded = AttemptOrReport(state.screen, L"无法记录代码规模，报告中的数据可能已过时或缺失。",
                                          [&] { RecordCodeSize(state); });
    Report report(state);
    if (recorded && report.readFailure) ShowFailure(state.screen, L"无法读取度量数据。", *report.readFailure);
    state.screen.ShowModal(report);
}

}  // namespace

void Connect::mnuSet_Click() {
    ShowDialog<frmOption>(m_state);
}

void Connect::mnuAbout_Click() {
    ShowDialog<frmAbout>(m_state);
}

void Connect::mnuProComments_Click() {
    InsertModuleHeader(m_state);
}

void Connect::mnuFunComments_Click() {
    InsertProcedureHeader(m_state);
}

void Connect::mnuBlockComments_Click() {
    MarkBlockDeleted(m_state);
}

void Connect::mnuBlockUnComments_Click() {
    UncommentBlock(m_state);
}

void Connect::mnuBlockEditFlag_Click() {
    MarkBlockModified(m_state);
}

void Connect::mnuCodeFOR_Click() {
    InsertBlock(m_state, Block::For);
}

void Connect::mnuCodeWHILE_Click() {
    InsertBlock(m_state, Block::While);
}

void Connect::mnuCodeIF_Click() {
    InsertBlock(m_state, Block::If);
}

void Connect::mnuCodeSELECT_Click() {
    InsertBlock(m_state, Block::Select);
}

void Connect::mnuCodeError_Click() {
    InsertErrorHandler(m_state);
}

void Connect::mnuCodeCondition_Click() {
    InsertCondition(m_state);
}

void Connect::mnuCodeMsgBox_Click() {
    InsertMsgBoxStatement(m_state);
}

void Connect::mnuCodeFormat_Click() {
    FormatModule(m_state);
}

void Connect::mnuSubCodeFormat_Click() {
    FormatCurrentProc(m_state);
}

void Connect::mnuFormDesignCodeCopy_Click() {
    CopyWithCode(m_state, m_CopiedName);
}

void Connect::mnuFormDesignCodePaste_Click() {
    PasteWithCode(m_state, m_CopiedName);
}

void Connect::mnuFormDesignTabOrder_Click() {
    ShowTableOrder();
}

void Connect::mnuControlCheck_Click() {
    ShowControlNameReport(m_state);
}

void Connect::mnuCodeCheck_Click() {
    CheckVariableNames(m_state);
}

void Connect::mnuControlCheckInForm_Click() {
    mnuControlCheck_Click();
}

void Connect::mnuClearImm_Click() {
    ClearImmediateWindow(m_state);
}

void Connect::mnuCodeMeasure_Click() {
    ShowReport<frmCodeSize>(m_state);
}

void Connect::mnuEffortMeasure_Click() {
    ShowReport<frmCodingTime>(m_state);
}

void Connect::mnuProduceMeasure_Click() {
    ShowReport<frmProductivity>(m_state);
}

void Connect::mnuTimeRecPlay_Click() {
    if (m_timeRecorder->Toggle()) menus.UpdateToggle(i_TimeRecPlay);
}

void Connect::mnuIDECloseAll_Click() {
    CloseWindows(m_state, {ide::WindowType::Code, ide::WindowType::Designer});
}

void Connect::mnuIDECloseAllExceptMe_Click() {
    CloseWindows(m_state, {ide::WindowType::Code, ide::WindowType::Designer}, ActiveWindow::Keep);
}

void Connect::mnuIDECloseDesign_Click() {
    CloseWindows(m_state, {ide::WindowType::Designer});
}

void Connect::mnuIDECloseCodePane_Click() {
    CloseWindows(m_state, {ide::WindowType::Code});
}

void Connect::mnuIDETips_Click() {
    if (!m_library) m_library = std::make_shared<CodeLibrary>(m_state);
    std::shared_ptr(m_library)->Show();  // The copy keeps it alive should we be disconnected meanwhile.
}

void Connect::mnuIDEAutoSave_Click() {
    m_state.gAutoSave = !m_state.gAutoSave;
    menus.UpdateToggle(i_IDEAutoSave);
}

}  // namespace vantrel
