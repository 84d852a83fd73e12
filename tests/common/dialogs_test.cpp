/*
 * Checks where InitForm puts a dialog and which skin it gives it, and what ExportGridToFile writes
 * for given separators and quotes.
 */
#include "common/dialogs.h"

#include <fstream>
#include <sstream>

#include "common/grid_export.h"
#include "support/fixture.h"

namespace vantrel {
namespace {

struct DialogsTest : AddInTest {
    Form form{L"", {5000, 9600}};
    Grid grid{form, {}, 2, 0};
};

TEST_F(DialogsTest, ADialogIsCentredAndTakesOnlyASoundSkin) {
    InitForm(state, form);
    // The middle lies at 3450 + 5000 / 2 = 5950 and -500 + 9600 / 2 = 4300. A form too tall for
    // the screen keeps its negative top.
    EXPECT_EQ(std::pair(form.position.x, form.position.y), std::pair(3450, -500));
    EXPECT_EQ(form.CurrentSkin(), Skin{});

    std::stringstream shipped;
    shipped << std::ifstream(SOURCE_DIR "/Skins/MainForm.skn").rdbuf();
    files.contents[state.gSkinFile] = FromUtf8(shipped.str());
    InitForm(state, form);
    EXPECT_EQ(form.CurrentSkin().window, Rgb(0xDC, 0xE6, 0xF2));

    // One bad line rejects the whole file, even after a good line such as Text=#000000, and the
    // form returns to the default skin instead of keeping the one from the round before.
    for (const wchar_t* damaged :
         {L"", L"Window=#12345", L"Window=#12345G", L"Text=#000000\nMZ\x90", L"Wall=#000000"}) {
        files.contents[state.gSkinFile] = damaged;
        InitForm(state, form);
        EXPECT_EQ(form.CurrentSkin(), Skin{});
    }
}

TEST_F(DialogsTest, ExportDoublesQuotesAndReportsFailure) {
    grid.Bind({{L"项目名称", L""}, {L"a \"b\"", L"c,d"}});
    ExportGridToFile(state, grid, L"f", L",", L"\"");
    EXPECT_EQ(files.contents[L"f"], L"\"项目名称\",\"\"\r\n\"a \"\"b\"\"\",\"c,d\"\r\n");
    // Without a separator and a quote, the columns are parted by tabs and quotes inside the text
    // stay single.
    ExportGridToFile(state, grid, L"f");
    EXPECT_EQ(files.contents[L"f"], L"项目名称\t\r\na \"b\"\tc,d\r\n");
    EXPECT_TRUE(screen.messages.empty());

    files.readOnly = true;
    ExportGridToFile(state, grid, L"f");
    EXPECT_TRUE(screen.messages.at(0).text.ends_with(L"Access is denied."));
}

}  // namespace
}  // namespace vantrel
