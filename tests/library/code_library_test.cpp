/*
 * Stores code entries through the library window and checks the tree, the details, the database
 * and the folder picker. Fill completes the inputs, cmdOK stores them and clears them again, and a
 * window opened later has to show the same entries from the database. An entry that fails to store
 * must stay in the inputs, and the picked folder is saved on disconnection.
 */
#include "library/frm_code_base.h"
#include "support/fixture.h"

namespace vantrel {
namespace {

struct CodeLibraryTest : AddInTest {
    // Picks the category last to show that cmdOK waits for it. It needs a window with no category
    // chosen, so it can be repeated only after a successful store has cleared the inputs.
    static void Fill(frmCodeBase& window, int category, const std::wstring& author,
                     const std::wstring& source) {
        window.dirAdd.SetPath(L"C:\\Code");
        window.fileAdd.Select(1);
        window.cboType.Select(1);
        window.txtAuthor.SetText(author);
        window.cboURL.SetText(source);
        window.txtDesc.SetText(L"one\r\ntwo");
        EXPECT_FALSE(window.cmdOK.Enabled());
        window.cboCategory.Select(category);
        EXPECT_TRUE(window.cmdOK.Enabled());
    }

    static constexpr int kFirstEntry = 17;  // After the root and the categories.
};

TEST_F(CodeLibraryTest, EntriesOfOneNameKeepTheirOwnDetailsAndShareTheirSource) {
    // This entry has no category node to hang under, so the tree must show only the three added
    // later.
    Query(L"INSERT INTO Code (Filename, Category) VALUES ('lost.bas', 'no such category')");
    const auto expectEntries = [](frmCodeBase& window) {
        ASSERT_EQ(window.tv1.Nodes().size(), kFirstEntry + 3u);
        // Sources differing in case are kept apart, while o'web, used by two entries, is listed
        // once.
        EXPECT_EQ(window.cboURL.Items(), (Texts{L"o'web", L"O'WEB"}));
        window.tv1.Select(kFirstEntry + 1);
        // Selecting an empty category leaves the details of the second entry showing. Node 3,
        // which is category 2 counted after the root, holds the entries, and selecting it clears
        // them.
        window.tv1.Select(16);  // An empty category.
        EXPECT_EQ(window.txtAuthor2.Text() + window.txtFrom.Text() + window.txtDescription.Text(),
                  L"王O'WEBone\r\ntwo");
        window.tv1.Select(3);
        EXPECT_EQ(window.txtAuthor2.Text(), L"");
    };
    Click<frmCodeBase>(i_IDETips, [&](auto& window) {
        for (const auto& [author, source] :
             {std::pair(L"Li", L"o'web"), {L"王", L"O'WEB"}, {L"Wu", L"o'web"}}) {
            Fill(window, 2, author, source);
            window.cmdOK.Click();
            EXPECT_EQ(
                window.fileAdd.Text() + window.cboType.Text() + window.cboURL.Text() + window.txtDesc.Text(),
                L"");
        }
        expectEntries(window);
    });
    Click<frmCodeBase>(i_IDETips, expectEntries);
    // Row 0 is the entry inserted by SQL, so row 1 is the first one stored through the window.
    EXPECT_EQ(Query(L"SELECT * FROM Code").at(1), L"it's 排序.bas|数据库|Code|one\r\ntwo|o'web|Li");
}

TEST_F(CodeLibraryTest, AnEntryThatCannotBeStoredStaysInTheInputs) {
    frmCodeBase window(state);
    Fill(window, 0, L"Li", L"web");
    // Comes after the window has loaded, so only the storing fails.
    DamageDatabase();
    window.cmdOK.Click();
    EXPECT_EQ(screen.messages.size(), 1u);
    EXPECT_EQ(std::ssize(window.tv1.Nodes()), kFirstEntry);
    EXPECT_TRUE(window.cmdOK.Enabled());
}

TEST_F(CodeLibraryTest, ThePickerAlwaysShowsAReadableFolderAndRemembersItAtDisconnection) {
    // A missing folder falls back to the nearest parent that exists, and a missing drive or an
    // empty setting to C:\.
    for (const auto& [stored, shown] :
         {std::pair(L"X:\\gone", L"C:\\"), {L"", L"C:\\"}, {L"C:\\Code\\gone", L"C:\\Code"}}) {
        settings.values[L"Folders/Source"] = stored;
        EXPECT_EQ(frmCodeBase(state).dirAdd.Path(), shown);
    }
    Click<frmCodeBase>(i_IDETips, [](auto& window) {
        Fill(window, 0, L"Li", L"web");
        window.drvAdd.Select(0);  // Not ready.
        EXPECT_EQ(window.drvAdd.Text(), L"C:");
        window.drvAdd.Select(2);
        EXPECT_EQ(window.fileAdd.Items(), Texts{L"d.cls"});
        // Changing the drive drops the selected file, so the entry is no longer complete.
        EXPECT_FALSE(window.cmdOK.Enabled());
    });
    // Still the last value set in the loop above: closing the window stores nothing.
    EXPECT_EQ(settings.values[L"Folders/Source"], L"C:\\Code\\gone");
    connect.AddinInstance_OnDisconnection();
    EXPECT_EQ(settings.values[L"Folders/Source"], L"D:\\");
}

}  // namespace
}  // namespace vantrel
