#include "host/frm_option.h"

#include "common/database.h"
#include "common/messages.h"
#include "common/settings.h"
#include "platform/text.h"

namespace vantrel {

frmOption::frmOption(SharedState& state) : Form(L"选项设置", {5205, 3840}, KaiTiBold(10.5)), m_state(state) {
    InitForm(state, *this);
    Check1.onChange = [this] {
        Text3.SetEnabled(Check1.Checked());
        UpDown1.SetEnabled(Check1.Checked());
    };
    cmdModify.onClick = [this] { ChangeSkin(); };
    cmdZapDatabase.onClick = [this] { EmptyMetrics(); };
    Command1.onClick = [this] { Accept(); };
    Command2.onClick = [this] { Unload(); };
    defaultButton = &Command1;
    cancelButton = &Command2;

    Text1.SetText(setting::kProgrammer.Read(state, state.gEnvInfor.sUserName));
    Text2.SetText(setting::kCompany.Read(state));
    Check2.SetChecked(setting::kTimeRecord.ReadFlag(state));
    Check1.SetChecked(setting::kAutoSave.ReadFlag(state));
    Text3.SetText(setting::kSaveTime.Read(state));
}

std::wstring frmOption::SelectSkinFile() const {
    return m_state.screen.ChooseFile({.purpose = FileDialog::Purpose::Open,
                                      .title = L"Open Skin",
                                      .filterName = L"Skin files (*.skn)",
                                      .filterPattern = L"*.skn",
                                      .defaultExtension = L"skn",
                                      .initialFolder = m_state.environment.AddInFolder() + L"\\Skins"});
}

// The skin stays for this connection even if the dialog is cancelled.
void frmOption::ChangeSkin() {
    const std::wstring file = SelectSkinFile();
    if (file.empty()) return;
    if (const auto skin = LoadSkin(m_state.files, file)) {
        ApplySkin(*skin);
        m_state.gSkinFile = file;
    }
}

void frmOption::EmptyMetrics() const {
    if (!Confirm(m_state.screen,
                 L"选择该指令将删除所有已经记录的时间、规模及效率数据，"
                 L"建议你将这些数据都导出保存后再删除，确信要删除吗？")) {
        return;
    }
    AttemptOrReport(m_state.screen, L"无法清空度量数据。", [&] {
        Database database(m_state.gConnStr);
        database.Transaction([&] {
            database.Execute(L"DELETE FROM CodingSize");
            database.Execute(L"DELETE FROM CodingTime");
        });
    });
}

void frmOption::Accept() {
    setting::kProgrammer.Write(m_state, Text1.Text());
    m_state.gEnvInfor.sUserName = Trim(Text1.Text());
    setting::kCompany.Write(m_state, Text2.Text());
    m_state.gEnvInfor.sCompanyName = Trim(Text2.Text());
    setting::kTimeRecord.WriteFlag(m_state, Check2.Checked());
    setting::kAutoSave.WriteFlag(m_state, Check1.Checked());
    setting::kSaveTime.Write(m_state, Text3.Text());
    setting::kSkin.Write(m_state, m_state.gSkinFile);
    Unload();
}

}  // namespace vantrel
