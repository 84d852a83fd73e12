/*
 * Checks the figures that the database's views compute, how the commands behave when the file is
 * no database, and two threads writing at once. The fixture's Query returns each row as one text
 * with the columns joined by a bar, which is the form the expectations use.
 */
#include <fstream>
#include <sstream>
#include <thread>

#include "support/fixture.h"

namespace vantrel {
namespace {

using DatabaseTest = AddInTest;

TEST_F(DatabaseTest, EffortIsSummedPerTableAndWithoutIdleTime) {
    // Names that differ only in case belong together: A gets 100 + 100 = 200 seconds, or 3.33
    // minutes, and the 999 idle seconds stay out.
    Query(
        L"INSERT INTO CodingTime (ProjectName, ModuleName, Designer, TimeType, Time) VALUES"
        L" ('A', 'M', 'Li', '设计时间', 100), ('a', 'm', 'LI', '运行/调试时间', 100), ('A', 'M', 'Li', "
        L"'空闲时间', 999),"
        L" ('NoCode', 'M', 'Li', '设计时间', 60), ('Large', 'M', 'Li', '设计时间', 28800),"
        L" ('Vast', 'M', 'Li', '设计时间', 60)");
    Query(
        L"INSERT INTO CodingSize (ProjectName, EffectSize) VALUES ('A', 4), ('A', 3), ('NoTime', 5), "
        L"('Zero', 0), ('Large', 210000), ('Vast', 210000)");
    EXPECT_EQ(Query(L"SELECT upper(ProjectName), 总计 FROM DesignTime"),
              (Texts{L"A|3.33", L"LARGE|480", L"NOCODE|1", L"VAST|1"}));
    // Efficiency is minutes per line to three significant digits: 3.33 / 7 = 0.476 and 480 /
    // 210000 = 0.00229. Where the time or the code is absent or zero it is 0, so no division by
    // zero shows.
    EXPECT_EQ(Query(L"SELECT upper(项目名称), 工作量总计, 有效代码总计, 效率 FROM EffortCompare"),
              (Texts{L"A|3.33|7|0.476", L"LARGE|480|210000|0.00229", L"NOCODE|1|0|0", L"NOTIME|0|5|0",
                     L"VAST|1|210000|0.00000476", L"ZERO|0|0|0"}));
}

TEST_F(DatabaseTest, ADamagedFileIsReportedOnceAndLeftAloneByEveryCommand) {
    AddForm(ControlBlock(L"TextBox Text1", L""), L"Dim n As Long");
    DamageDatabase();
    const auto expectOneMessage = [&](ToolBarIndex id) {
        Click(id);
        ASSERT_EQ(screen.messages.size(), 1u) << id;
        // Taking the messages out empties the list, so the next command is counted from zero.
        EXPECT_TRUE(std::exchange(screen.messages, {})[0].text.ends_with(L"\r\nfile is not a database"));
    };
    for (const auto id : {i_ControlCheck, i_CodeCheck}) expectOneMessage(id);
    EXPECT_TRUE(screen.dialogsShown == 0 && !state.gwinCodeRule.Visible()) << "No findings would mean clean.";
    // These two reports read the database even without an open project, so they must report the
    // damage then as well.
    for (const bool hasProject : {true, false}) {
        if (!hasProject) ide->RemoveProject();
        for (const auto id : {i_EffortMeasure, i_ProduceMeasure}) expectOneMessage(id);
    }
    ide->OpenProject(L"C:\\P\\P.vbp");
    AddModule(L"");
    expectOneMessage(i_CodeMeasure);

    // The tips, the timer and the shutdown must pass in silence, and none of them may replace the
    // damaged file.
    Click(i_IDETips, [](Form&) {});
    TimeRecordTick();
    connect.AddinInstance_OnBeginShutdown();

    std::stringstream content;
    content << std::ifstream(DatabasePath()).rdbuf();
    EXPECT_EQ(content.str(), "Standard Jet DB, and certainly not SQLite");
    EXPECT_TRUE(screen.messages.empty());
}

TEST_F(DatabaseTest, TwoWritersCreateItOnceAndLoseNoRow) {
    const auto write = [&] {
        for (int i = 0; i < 25; ++i) {
            // Each insert opens the database anew, so both threads may meet a file that does not
            // exist yet. The text is bound as a parameter and stays data, quote and all.
            EXPECT_NO_THROW(Database(state.gConnStr)
                                .Execute(L"INSERT INTO URLs VALUES (?)", {L"'); DROP TABLE URLs; --"}));
        }
    };
    { const std::jthread one(write), other(write); }
    // Both threads were joined at the end of the block above, so the 2 * 25 rows must be there.
    EXPECT_EQ(Query(L"SELECT count(*) FROM URLs"), Texts{L"50"});
    // One row, not two: the rows that a new database starts with went in once.
    EXPECT_EQ(Query(L"SELECT VarPrefix FROM VarNameStandard WHERE VarName = 'long'"), Texts{L"lng"});
}

}  // namespace
}  // namespace vantrel
