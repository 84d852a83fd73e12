/*
 * Opens the size and time reports and checks their grids, exports and error messages. The rows
 * come from code counted on opening or are inserted by SQL, and grids are compared as flat text
 * with the heading first. Column shading, sorting and the dragging of headers are checked on the
 * grid itself, using mouse events with coordinates.
 */
#include "metrics/frm_code_size.h"
#include "metrics/frm_time_report.h"
#include "support/fixture.h"

namespace vantrel {
namespace {

using ReportsTest = AddInTest;

// Gives one character per column, so four columns with the first and third grey read "#.#.".
std::wstring Shading(const Grid& grid) {
    std::wstring pattern;
    for (int col = 0; col < grid.Cols(); ++col) pattern += grid.ColColor(col) == kLightGrey ? L'#' : L'.';
    return pattern;
}

TEST_F(ReportsTest, CodeSizeShowsTheModuleAndTheProjectAndExportsTheTabInFront) {
    AddModule(L"Dim n\nProperty Get P()\nEnd Property\n\nProperty Let P(v)\n' c\nEnd Property");
    // The quotes would change the query's condition if they were not doubled. The second grid must
    // have 4 rows, the heading and three of this project, without the one of Other.
    ide->project->name = L"a\" or \"1";
    Query(L"INSERT INTO CodingSize (ProjectName) VALUES ('Other')");
    Click<frmCodeSize>(i_CodeMeasure, [&](auto& dialog) {
        // The last row sums the others: 1 + 4 + 2 = 7 lines. The 4 belong to the Let, which takes
        // the blank line above it.
        EXPECT_EQ(Flatten(dialog.MSFlexGrid1),
                  (Texts{L"函数/过程|代码总行数|有效代码行|空行|注释行", L"声明部分|1|1|0|0", L"P|4|2|1|1",
                         L"P|2|2|0|0", L"总    计|7|5|1|1"}));
        EXPECT_EQ(dialog.MSFlexGrid2.Rows(), 4);
        EXPECT_EQ(Flatten(dialog.MSFlexGrid2).at(0),
                  L"项目名称|模块名称|过程名称|总代码行|有效代码行|空行|注释行");
        EXPECT_EQ(Shading(dialog.MSFlexGrid2), L"#.#.#.#");
        EXPECT_TRUE(dialog.MSFlexGrid2.boldHeader);

        screen.fileToChoose = L"module.csv";
        dialog.cmdExport.Click();
        dialog.tabstrp.Select(1);
        dialog.cmdExport.Click();  // Cancelled.
        screen.fileToChoose = L"project.csv";
        dialog.cmdExport.Click();
    });
    // The cancelled export in between left no file, and each saved file starts with the headings
    // of its own tab.
    EXPECT_EQ(files.contents.size(), 2u);
    EXPECT_TRUE(files.contents[L"module.csv"].starts_with(L"\"函数/过程\","));
    EXPECT_TRUE(files.contents[L"project.csv"].starts_with(L"\"项目名称\","));
    EXPECT_TRUE(clipboard.text.ends_with(L"注释行  from codingsize where projectname = \"a\"\" or \"\"1\""));
}

TEST_F(ReportsTest, WithNothingToReadTheGridsKeepTheirDesign) {
    ide->RemoveProject();
    DamageDatabase();
    // Without data the grids keep these column names and one empty row, while the module's grid
    // still shows its rows with zeros.
    const Texts unbound = {L"ProjectName|ModuleName|Designer|Time", L"|||"};
    Click<frmCodeSize>(i_CodeMeasure, [&](auto& dialog) {
        EXPECT_EQ(Flatten(dialog.MSFlexGrid1).at(1), L"声明部分|0|0|0|0");
        EXPECT_EQ(Flatten(dialog.MSFlexGrid1).at(2), L"总    计|0|0|0|0");
        EXPECT_EQ(Flatten(dialog.MSFlexGrid2), unbound);
    });
    Click<frmProductivity>(i_ProduceMeasure,
                           [&](auto& dialog) { EXPECT_EQ(Flatten(dialog.MSHFlexGrid1), unbound); });
}

TEST_F(ReportsTest, AReportThatIsNotCurrentSaysWhy) {
    AddModule(L"Dim n");
    // Opening any of the three reports records the sizes first, so the trigger makes each of them
    // complain once.
    Query(L"CREATE TRIGGER Full BEFORE INSERT ON CodingSize BEGIN SELECT raise(ABORT, 'full'); END");
    for (const auto id : {i_CodeMeasure, i_EffortMeasure, i_ProduceMeasure}) {
        screen.messages.clear();
        Click(id, [](Form&) {});
        ASSERT_EQ(screen.messages.size(), 1u);
        EXPECT_TRUE(screen.messages[0].text.ends_with(L"\r\nfull"));
    }
}

TEST_F(ReportsTest, TheTimeReportsOpenSortedShadedAndWithABoldHeader) {
    // The database gives these in the order of texts.
    Query(L"INSERT INTO CodingTime (ProjectName, TimeType) VALUES ('10', '设计时间'), ('9', '设计时间')");
    for (const auto id : {i_EffortMeasure, i_ProduceMeasure}) {
        Click<frmTimeReport>(id, [](auto& dialog) {
            const Grid& grid = dialog.MSHFlexGrid1;
            // Row 0 is the heading. 9 above 10 means that numbers are sorted by value.
            EXPECT_EQ(grid.TextMatrix(1, 0), L"9");
            EXPECT_EQ(Shading(grid), L"#.#.");
            EXPECT_TRUE(grid.boldHeader);
        });
    }
}

TEST_F(ReportsTest, DraggingAHeaderMovesItsColumnAndSortsByTheNewFirst) {
    Query(
        L"INSERT INTO CodingTime (ProjectName, ModuleName, Designer, TimeType, Time) VALUES"
        L" ('A', 'M', 'Li', '设计时间', 600), ('B', 'M', 'Li', '设计时间', 540)");
    frmCodingTime dialog(state);
    Grid& grid = dialog.MSHFlexGrid1;
    // Sends all four events every time, even the drop, so the dialog itself must know whether a
    // drag had begun.
    const auto drag = [&](Point from, int buttons, int distance, Point to) {
        grid.onMouseDown({buttons, from});
        grid.onMouseMove({buttons, {from.x + distance, from.y}});
        grid.onMouseUp({0, to});
        grid.onDragDrop(to);
    };
    const Point lastHeader{4500, 100}, firstHeader{100, 100}, dataCell{100, 400};
    // None of these three may move a column: 49 is one short of the distance needed, the right
    // button does not drag, and the last drop falls below the header. The rows also stay unsorted,
    // 10 before 9, from 600 / 60 and 540 / 60.
    drag(lastHeader, kLeftButton, 49, firstHeader);
    drag(lastHeader, kRightButton, 50, firstHeader);
    drag(lastHeader, kLeftButton, 50, dataCell);
    EXPECT_EQ(Flatten(grid), (Texts{L"项目名称|模块名称|设计人员|花费工作量", L"A|M|Li|10", L"B|M|Li|9"}));

    drag(lastHeader, kLeftButton, 50, firstHeader);
    EXPECT_EQ(Flatten(grid), (Texts{L"花费工作量|项目名称|模块名称|设计人员", L"9|B|M|Li", L"10|A|M|Li"}));
    // The shading belongs to the positions. Had it moved with the column, it would read ".#.#".
    EXPECT_EQ(Shading(grid), L"#.#.");
    EXPECT_EQ(grid.ColWidth(0), 1284);
}

}  // namespace
}  // namespace vantrel
