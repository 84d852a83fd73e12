#include "support/fixture.h"

namespace vantrel {
namespace {

struct GridTest : testing::Test {
    Form form{L"", {}};
    Grid grid{form, {}, 2, 1};
};

TEST_F(GridTest, SortsNumbersByValueBeforeTextsAndKeepsTies) {
    grid.Bind(
        {{L"h", L""}, {L"b", L"1"}, {L"10", L""}, {L"B", L"2"}, {L"9.5", L""}, {L"a", L""}, {L"-1", L""}});
    grid.Sort(0);
    EXPECT_EQ(Flatten(grid), (Texts{L"h|", L"-1|", L"9.5|", L"10|", L"a|", L"b|1", L"B|2"}));
}

TEST_F(GridTest, FindsCellsPastTheFixedOnesWhenScrolled) {
    grid.Bind(std::vector<Texts>(9, Texts(6)));
    grid.ScrollTo({5, 3});
    for (const Cell cell : {Cell{0, 0}, {0, 3}, {5, 0}, {6, 4}, {8, 5}}) {
        const Rect place = grid.CellRect(cell);
        EXPECT_EQ(grid.CellAt({place.left + 1, place.top + 1}), cell);
    }
    EXPECT_EQ(grid.CellRect({6, 4}).left, 2 * grid.ColWidth(0));
    EXPECT_EQ(grid.CellAt({99999, 99999}), (Cell{Grid::kOutside, Grid::kOutside}));
}

}  // namespace
}  // namespace vantrel
