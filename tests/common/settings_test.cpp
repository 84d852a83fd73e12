/*
 * Checks which options the add-in ends up with after connecting, from stored values, defaults and
 * the environment.
 */
#include "support/fixture.h"

namespace vantrel {
namespace {

using SettingsTest = AddInTest;

TEST_F(SettingsTest, DefaultsApplyOnlyToKeysThatAreAbsent) {
    EXPECT_EQ(state.gEnvInfor.sUserName, L"Li");
    EXPECT_EQ(state.gEnvInfor.sCompanyName, L"Selvana");
    EXPECT_TRUE(state.gAutoSave && state.gTimeRecord);
    EXPECT_EQ(state.gSkinFile, environment.folder + L"\\Skins\\MainForm.skn");

    environment.logonName.reset();
    // An empty company name is a stored value and is kept; only a key that is absent gets the
    // default.
    settings.values = {{L"Option/Company", L""}, {L"Option/TimeRecord", L"-1"}, {L"Option/AutoSave", L"0"}};
    // The options are read while connecting, so changed settings need a new connection to show.
    Reconnect();
    EXPECT_EQ(state.gEnvInfor.sUserName, L"<unknown>");
    EXPECT_EQ(state.gEnvInfor.sCompanyName, L"");
    EXPECT_TRUE(state.gTimeRecord && !state.gAutoSave);
}

TEST_F(SettingsTest, EachUnusableOptionFallsBackByItself) {
    // Halves round to the even number, so 2.5 gives 2 and 3.5 gives 4. Zero, negative numbers,
    // text and values beyond 32767 give the default of 5 minutes.
    const std::pair<const wchar_t*, int> intervals[] = {{L"2.5", 2},       {L"3.5", 4}, {L" 10 ", 10},
                                                        {L"32767", 32767}, {L"0", 5},   {L"-3", 5},
                                                        {L"", 5},          {L"ten", 5}, {L"40000", 5}};
    for (const auto& [stored, minutes] : intervals) {
        // The unusable TimeRecord falls back to on, while the valid skin beside it is still taken.
        settings.values = {
            {L"Option/TimeRecord", L"yes"}, {L"Option/SaveTime", stored}, {L"Option/Skin", L"s.skn"}};
        Reconnect();
        // The timer counts milliseconds: 2 minutes are 120000.
        EXPECT_EQ(clock.timers.front().periodMs, minutes * 60000) << ToUtf8(stored);
        EXPECT_TRUE(state.gTimeRecord);
        EXPECT_EQ(state.gSkinFile, L"s.skn");
    }
}

}  // namespace
}  // namespace vantrel
