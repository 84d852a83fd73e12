/*
 * Operates the options dialog through its controls and checks what reaches the settings, the
 * running state and the database. Accepting writes the settings but changes only part of the
 * state, while a chosen skin changes the state at once and is left out of the settings on Cancel.
 * Emptying the tables is tried with a refusal, a failure and a success in turn.
 */
#include "host/frm_option.h"
#include "support/fixture.h"

namespace vantrel {
namespace {

using OptionsTest = AddInTest;

TEST_F(OptionsTest, AcceptStoresAllButChangesOnlyTheNamesAtOnce) {
    Click<frmOption>(i_SetOption, [](auto& dialog) {
        EXPECT_EQ(dialog.Text1.Text() + dialog.Text2.Text() + dialog.Text3.Text(), L"LiSelvana5");
        dialog.Text1.SetText(L" 王 ");
        dialog.UpDown1.Step(1);
        dialog.Check1.SetChecked(false);
        EXPECT_FALSE(dialog.Text3.Enabled() || dialog.UpDown1.Enabled());
        dialog.Command1.Click();
    });
    // The name is stored with its spaces, though the state gets it trimmed. The interval is stored
    // as 6, one step above 5, even though auto save was switched off after the step.
    EXPECT_EQ(settings.values, (std::map<std::wstring, std::wstring>{{L"Option/Programmer", L" 王 "},
                                                                     {L"Option/Company", L"Selvana"},
                                                                     {L"Option/TimeRecord", L"1"},
                                                                     {L"Option/AutoSave", L"0"},
                                                                     {L"Option/SaveTime", L"6"},
                                                                     {L"Option/Skin", state.gSkinFile}}));
    EXPECT_EQ(state.gEnvInfor.sUserName, L"王");
    EXPECT_TRUE(state.gAutoSave);
    // The state still says auto save is on, so a new dialog must take the stored value to show the
    // field disabled.
    EXPECT_FALSE(frmOption(state).Text3.Enabled());
}

TEST_F(OptionsTest, AChosenSkinOutlastsCancelButIsNotStored) {
    files.contents = {{L"red.skn", L"Window=#FF0000"}, {L"bad.skn", L"?"}};
    Click<frmOption>(i_SetOption, [&](auto& dialog) {
        // Order matters: red.skn loads first, so an unreadable file and a cancelled choice can
        // both be seen to leave it in place.
        for (const wchar_t* file : {L"red.skn", L"bad.skn", L""}) {
            screen.fileToChoose = file;
            dialog.cmdModify.Click();
            EXPECT_EQ(dialog.CurrentSkin().window, Rgb(255, 0, 0));
        }
        dialog.Command2.Click();
    });
    EXPECT_EQ(state.gSkinFile, L"red.skn");
    EXPECT_TRUE(settings.values.empty());
}

TEST_F(OptionsTest, BothTablesAreEmptiedOrNeither) {
    const auto counts = [&] {
        return Query(L"SELECT (SELECT count(*) FROM CodingSize), count(*) FROM CodingTime")[0];
    };
    Query(L"INSERT INTO CodingSize DEFAULT VALUES");
    Query(L"INSERT INTO CodingTime DEFAULT VALUES");
    frmOption dialog(state);
    screen.answer = Answer::No;
    dialog.cmdZapDatabase.Click();

    screen.answer = Answer::Yes;
    // The trigger aborts the deletion from CodingTime, so a deletion already made in CodingSize
    // has to be rolled back.
    Query(L"CREATE TRIGGER Stuck BEFORE DELETE ON CodingTime BEGIN SELECT raise(ABORT, 'stuck'); END");
    dialog.cmdZapDatabase.Click();
    EXPECT_TRUE(screen.messages.back().text.ends_with(L"stuck"));
    // One row in each table also proves that answering No deleted nothing.
    EXPECT_EQ(counts(), L"1|1");

    Query(L"DROP TRIGGER Stuck");
    dialog.cmdZapDatabase.Click();
    EXPECT_EQ(counts(), L"0|0");
}

}  // namespace
}  // namespace vantrel
