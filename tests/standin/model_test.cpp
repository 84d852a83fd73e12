#include "support/fixture.h"

namespace vantrel {
namespace {

using ModelTest = AddInTest;

constexpr char kForm[] =
    "VERSION 5.00\r\n"
    "Object = \"{831FDD16}#2.0#0\"; \"MSCOMCTL.OCX\"\r\n"
    "Begin VB.MDIForm frmMain \r\n"
    "   Begin VB.TextBox Text1 \r\n"
    "      BeginProperty Font \r\n"
    "         Name            =   \"Arial\"\r\n"
    "         Index           =   7\r\n"
    "      EndProperty\r\n"
    "      Tag             =   \"\xFF\"\r\n"
    "   End\r\n"
    "End\r\n"
    "Attribute VB_Name = \"frmMain\"\r\n"
    "Sub A()\r\n"
    "Attribute A.VB_Description = \"d\"\r\n"
    "End Sub";

TEST_F(ModelTest, HidesHeadersAndSavesWhatItReadByteForByte) {
    projectFiles[L"C:\\Q\\Q.vbp"] = "Type=Exe\nform=sub\\Main.frm\nClass=C; C.cls\nName=\"Q\"\n";
    projectFiles[L"C:\\Q\\sub\\Main.frm"] = kForm;
    projectFiles[L"C:\\Q\\C.cls"] =
        "VERSION 1.0 CLASS\nBEGIN\n  MultiUse = -1\nEND\nAttribute VB_Name = \"Cls\"\nDim n\n";
    const auto before = projectFiles;
    standin::Project& project = ide->OpenProject(L"C:\\Q\\Q.vbp");
    standin::Component& form = project.Find(L"frmMain");
    EXPECT_EQ(form.type, standin::ComponentType::MdiForm);
    EXPECT_EQ(form.module->Text(), L"Sub A()\r\nEnd Sub");
    EXPECT_EQ(form.designer->Controls().at(0)->Index(), -1);
    EXPECT_EQ(project.Find(L"Cls").module->Text(), L"Dim n");

    project.SaveAs(project.fileName);
    for (const auto& component : project.components) component->SaveAs(component->fileName);
    EXPECT_EQ(projectFiles, before);

    form.module->SetText(L"Sub A()\r\nx\r\nEnd Sub");
    form.SaveAs(form.fileName);
    EXPECT_EQ(projectFiles[form.fileName],
              std::string(kForm).insert(sizeof kForm - sizeof "End Sub", "x\r\n") + "\r\n");
}

TEST_F(ModelTest, LeavesOutFilesThatAreMissingOrMalformed) {
    projectFiles[L"Q.vbp"] =
        "Type=Exe\nModule=Gone; Gone.bas\nForm=Cut.frm\nForm=Code.frm\nModule=Binary; Binary.bas\n";
    projectFiles[L"Cut.frm"] = "VERSION 5.00\nBegin VB.Form F\n   Begin VB.Label L\n   End\n";
    projectFiles[L"Code.frm"] = "Dim n\n";
    projectFiles[L"Binary.bas"] = std::string("MZ\0", 3);
    EXPECT_THROW(ide->OpenProject(L"Code.frm"), Error);
    const standin::Project& project = ide->OpenProject(L"Q.vbp");
    EXPECT_TRUE(project.components.empty());
    ASSERT_EQ(project.problems.size(), 4u);
    EXPECT_EQ(project.problems[1], L"Cut.frm: \"Begin VB.Form F\" has no End.");
}

}  // namespace
}  // namespace vantrel
