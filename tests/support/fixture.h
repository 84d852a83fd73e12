// The add-in, connected to the stand-in's model with an empty database.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "common/database.h"
#include "formdesign/doc_tab_order.h"
#include "host/connect.h"
#include "inspection/doc_code_rule.h"
#include "model/ide.h"
#include "platform/grid.h"
#include "support/fakes.h"

namespace vantrel {

using Texts = std::vector<std::wstring>;

// Rows as texts with | between their cells, which is how the tests write them.
Texts Flatten(const std::vector<std::vector<std::wstring>>& rows);
Texts Flatten(const Grid& grid);

// A control's block in a form file. The properties are separated by commas.
std::wstring ControlBlock(const std::wstring& classAndName, const std::wstring& properties);

class AddInTest : public testing::Test, public standin::Shell {
public:
    AddInTest();
    ~AddInTest() override;

    void ConnectAddIn(ide::ConnectMode mode = ide::ConnectMode::Startup);
    void Reconnect();

    // Each adds a component to the project and brings its window to the front. Lines end in \n.
    standin::Component& AddModule(const std::wstring& code, const std::wstring& name = L"Module1");
    standin::Component& AddForm(const std::wstring& controls, const std::wstring& code = L"",
                                const std::wstring& name = L"Form1");
    void Show(standin::Component& component, standin::WindowType type = standin::WindowType::Code);
    // Of the code window in front.
    void PutCursor(int line) { Select({line, 1, line, 1}); }
    void Select(const standin::Selection& selection);
    std::wstring Code() const;

    // Clicks a command's menu item.
    void Click(ToolBarIndex id);
    // The same, for a command that opens a dialog, which `use` then works.
    template <class Dialog = Form, class Use>
    void Click(ToolBarIndex id, Use use) {
        const int before = screen.dialogsShown;
        screen.onDialog = [&](Form& form) { EXPECT_NO_THROW(use(dynamic_cast<Dialog&>(form))); };
        Click(id);
        screen.onDialog = nullptr;
        EXPECT_EQ(screen.dialogsShown, before + 1);
    }
    standin::BarControl& Item(ToolBarIndex id) const;

    // Makes the IDE refuse calls of that member, after letting some pass.
    void Refuse(std::wstring member, int callsToAllow = 0);

    // Makes calls of that member leave the cursor in the first line, as an editor may.
    void MoveCursorOn(std::wstring member);

    void AutoSaveTick() { clock.timers.front().tick(); }
    // Lets that much time pass first.
    void TimeRecordTick(int seconds = 2);

    Texts Query(const std::wstring& sql) const { return Flatten(Database(state.gConnStr).Query(sql)); }
    std::string DatabasePath() const { return ToUtf8(DatabaseFile(state.gConnStr)); }
    void DamageDatabase() const;

    std::string ReadFile(const std::wstring& path) override;
    void WriteFile(const std::wstring& path, const std::string& bytes) override;
    std::wstring Decode(std::string_view bytes) override { return FromUtf8(bytes); }
    std::string Encode(std::wstring_view text) override { return ToUtf8(text); }
    // The resource's number stands in for its pixels.
    standin::Face ClipboardFace() override;
    Object Embed(standin::IdeWindow& window, const std::wstring& progId) override;
    void Focus(standin::IdeWindow& window) override;

    FakeClock clock;
    FakeClipboard clipboard;
    FakeSettings settings;
    FakeFiles files;
    FakeEnvironment environment;
    FakeScreen screen;
    SharedState state{{clock, clipboard, settings, files, environment, screen}};

    std::map<std::wstring, std::string> projectFiles;
    Texts written;
    int focusChanges = 0;
    std::shared_ptr<standin::Ide> ide = std::make_shared<standin::Ide>(static_cast<standin::Shell&>(*this));
    std::shared_ptr<docCodeRule> codeRule;
    std::shared_ptr<docTabOrder> tabOrder;
    const std::shared_ptr<Connect> connectOwner = std::make_shared<Connect>(state);
    Connect& connect = *connectOwner;

private:
    standin::Component& AddComponent(standin::ComponentType type, const std::wstring& file,
                                     const std::wstring& text);

    std::string m_folder;
};

}  // namespace vantrel
