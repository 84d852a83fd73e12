/*
 * Shows the IDE model in one top-level window and turns the user's input back into calls on the
 * model. Changed posts a single kRefresh for a burst of changes, and Refresh then brings panes,
 * tabs and layout in line with the model's window list. Commands go the other way: a toolbar
 * button or menu item is stored, clicked by a posted kClick, and built-in commands arrive in
 * Execute. These paths share m_panes, keyed by model window, so SyncPanes has to run before a pane
 * is looked up.
 */
#include "app/main_window.h"

#include <commdlg.h>
#include <windowsx.h>

#include <algorithm>

#include "win32/base/files.h"

namespace standin {
namespace {

using namespace vantrel::win32;

constexpr wchar_t kTitle[] = L"Stand-in IDE";
// WM_APP starts the range left to applications, so these numbers do not collide with system or
// common control messages.
constexpr UINT kRefresh = WM_APP, kClick = WM_APP + 1;

// The size is in twips, 20 to the point, so 180 means 9 points. The negative height asks
// CreateFontW to match the character height, not the taller cell height.
HFONT MakeFont(const wchar_t* face, int twips, DWORD pitch) {
    return CreateFontW(-ToPixels(twips), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0,
                       pitch, face);
}

// Moves and shows or hides in one call, without changing the Z order or taking the activation.
// SWP_NOCOPYBITS has the window redrawn whole instead of reusing its old pixels.
void Place(HWND window, bool visible, int left, int top, int width, int height) {
    SetWindowPos(
        window, nullptr, left, top, width, height,
        SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS | (visible ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

}  // namespace

Apartment::Apartment() {
    // OleInitialize enters a single-threaded apartment and adds the OLE services, such as the
    // clipboard, that CoInitialize alone does not set up.
    Check(OleInitialize(nullptr));
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&classes);
}

// The model receives this object as its Shell before any window exists, which is why Changed tests
// the handle. The bars come last, and OnMessage leaves everything to the base class until they are
// there.
MainWindow::MainWindow()
    : m_font(MakeFont(L"MS Shell Dlg", 180, DEFAULT_PITCH)),
      m_codeFont(MakeFont(L"WenQuanYi Micro Hei Mono", 195, DEFAULT_PITCH)),
      m_ide(std::make_shared<Ide>(static_cast<Shell&>(*this))),
      m_addIns(*m_ide) {
    Create(PlainClass(), WS_OVERLAPPEDWINDOW, 0, nullptr);
    // Panes keep a reference to m_paneHost, not a copy, so it has to be filled before the first
    // pane is made and must outlive them all.
    m_paneHost = {Handle(), m_font.get(), m_codeFont.get(), [this](const wchar_t* bar, POINT at) {
                      ClickSoon(m_bars->TrackMenu(m_ide->bars->Named(bar), at));
                  }};
    // TCS_FOCUSNEVER keeps a click on a tab from taking the keyboard focus away from the panes.
    m_tabs.Create(WC_TABCONTROLW, WS_CHILD | TCS_FOCUSNEVER, 0, Handle());
    m_immediateTitle.Create(WC_STATICW, WS_CHILD | SS_CENTERIMAGE, 0, Handle());
    SetWindowTextW(m_immediateTitle.Handle(), L" Immediate");
    for (const Window* window : {&m_tabs, &m_immediateTitle})
        SetWindowFont(window->Handle(), m_font.get(), FALSE);
    m_bars.emplace(*m_ide->bars, Handle(), m_font.get());
    m_ide->bars->onBuiltIn = [this](BuiltIn command) { Execute(command); };

    // At 96 DPI this is 1120 by 720 pixels, cut down to the primary screen if that is smaller.
    MoveWindow(Handle(), 0, 0, std::min(ToPixels(16800), GetSystemMetrics(SM_CXSCREEN)),
               std::min(ToPixels(10800), GetSystemMetrics(SM_CYSCREEN)), FALSE);
    // Creates and places the panes before the window is first shown.
    Refresh();
    ShowWindow(Handle(), SW_SHOW);
}

// The add-ins go first, while the model, the panes and the window they may still use exist. The
// window is destroyed here, not later, because OnMessage needs members that are gone once this
// destructor has finished.
MainWindow::~MainWindow() {
    m_addIns.DisconnectAll(AddInManager::kHostShutdown);
    DestroyWindow(Handle());
}

void MainWindow::OpenProject(const std::wstring& file) {
    Try(L"Cannot open " + file, [&] {
        wchar_t fullPath[MAX_PATH] = L"";
        // A relative name is made absolute now, because the current directory can change later,
        // for example through the file dialog.
        GetFullPathNameW(file.c_str(), std::size(fullPath), fullPath, nullptr);
        const Project& project = m_ide->OpenProject(fullPath);
        // Components without a module have no code to show; if no component has one, no window is
        // brought forward.
        const auto first =
            std::ranges::find_if(project.components, [](auto& component) { return !!component->module; });
        if (first != project.components.end()) m_ide->SetFocus(m_ide->WindowOf(**first, WindowType::Code));
        if (project.problems.empty()) return;

        constexpr size_t kMostShown = 15;
        std::vector<std::wstring> problems = project.problems;
        // Keeps the message box on the screen: 20 problems are shown as the first 15 and an
        // ellipsis.
        if (problems.size() > kMostShown) problems.resize(kMostShown), problems.push_back(L"…");
        const std::wstring text =
            L"These files were left out and will not be changed:\n\n" + vantrel::Join(problems, L"\n");
        MessageBoxW(Handle(), text.c_str(), kTitle, MB_ICONWARNING);
    });
}

// Catches only Error; other exceptions pass through to the caller. A step that fails halfway is
// not rolled back.
void MainWindow::Try(const std::wstring& what, const std::function<void()>& step) const {
    try {
        step();
    } catch (const Error& error) {
        MessageBoxW(Handle(), (what + L"\n\n" + error.description).c_str(), kTitle, MB_ICONERROR);
    }
}

void MainWindow::Refresh() {
    // Cleared first, so that a change made during the refresh posts another one instead of being
    // lost.
    m_refreshPosted = false;
    m_bars->Refresh();
    SyncPanes();
    SyncTabs();
    Layout();
    for (const auto& [window, pane] : m_panes) pane->Refresh();

    // Run mode is not stored here: a disabled first control in the File menu is taken to mean it.
    const bool running = !m_ide->bars->Named(L"File").controls.front()->enabled;
    const std::wstring project = m_ide->project ? m_ide->project->name + L" - " : L"";
    const std::wstring title = project + kTitle + (running ? L" [run]" : L" [design]");
    // Set only when it differs, so that the title bar is not redrawn at every refresh.
    if (WindowText(Handle()) != title) SetWindowTextW(Handle(), title.c_str());
}

// The refresh comes first because a window just added to the model has no pane yet. A tool window
// must have been through Embed, or the lookup throws.
HWND MainWindow::PaneOf(IdeWindow& window) {
    Refresh();
    return m_panes.at(&window)->Handle();
}

std::string MainWindow::ReadFile(const std::wstring& path) {
    return ReadBytes(path);
}

void MainWindow::WriteFile(const std::wstring& path, const std::string& bytes) {
    WriteBytes(path, bytes);
}

std::wstring MainWindow::Decode(std::string_view bytes) {
    return FromAnsi(bytes);
}

std::string MainWindow::Encode(std::wstring_view text) {
    return ToAnsi(text);
}

// Makes the pane here and not in SyncPanes, because only this call knows the progId. The pane is
// stored after its document has been obtained, so a failure leaves the map as it was. The window
// has to be in the model's list by the next refresh, or SyncPanes destroys the pane again.
Object MainWindow::Embed(IdeWindow& window, const std::wstring& progId) {
    auto pane = std::make_unique<ToolPane>(window, m_paneHost, progId);
    const Object document = Foreign(pane->Document().Get());
    m_panes[&window] = std::move(pane);
    return document;
}

// The exchange returns the old flag, so ten changes in a row post one message. Without a window
// there is nothing to post to, and the flag stays unset.
void MainWindow::Changed() {
    if (Handle() && !std::exchange(m_refreshPosted, true)) PostMessageW(Handle(), kRefresh, 0, 0);
}

LRESULT MainWindow::OnMessage(const Message& message) {
    // Creating the window already sends messages, at a time when the bars do not exist.
    if (!m_bars) return Window::OnMessage(message);
    switch (message.id) {
        case kRefresh:
            if (m_refreshPosted) Refresh();
            return 0;
        case kClick:
            // Emptied before the click, so that a command which queues another control or runs its
            // own message loop does not have its entry wiped or clicked twice. A null control does
            // nothing.
            if (const auto control = std::exchange(m_clicked, nullptr)) control->Click();
            return 0;
        case WM_COMMAND:
            // A zero lParam means a menu; otherwise it is the control that sent the message. Edit
            // panes also notify their parent this way, and those messages must not be looked up as
            // commands.
            if (!message.lParam || reinterpret_cast<HWND>(message.lParam) == m_bars->Toolbar()) {
                ClickSoon(m_bars->Find(LOWORD(message.wParam)));
            }
            return 0;
        case WM_NOTIFY:
            OnNotify(*reinterpret_cast<NMHDR*>(message.lParam));
            return 0;
        case WM_SIZE:
            Layout();
            return 0;
        case WM_ACTIVATE:
            // Gives the focus back to the active pane when the user returns to the program; the
            // default handling would put it on the main window itself.
            if (LOWORD(message.wParam) == WA_INACTIVE || !m_panes.contains(m_ide->activeWindow)) break;
            SetFocus(m_panes.at(m_ide->activeWindow)->Handle());
            return 0;
        case WM_CLOSE:
            // Only ends the message loop. The window is destroyed by the destructor, after the
            // add-ins have been shut down.
            if (OfferToSave()) PostQuitMessage(0);
            return 0;
    }
    return Window::OnMessage(message);
}

void MainWindow::OnNotify(NMHDR& header) {
    if (header.code == TBN_GETINFOTIPW) m_bars->ProvideTooltip(reinterpret_cast<NMTBGETINFOTIPW&>(header));
    // Sent when the user picks a tab, not for the TCM_SETCURSEL in SyncTabs, so the two do not
    // call each other in a circle. The tab's index is also the index in m_documents.
    if (header.code == TCN_SELCHANGE) return m_ide->SetFocus(*m_documents.at(m_tabs.Send(TCM_GETCURSEL)));
    for (const auto& [window, pane] : m_panes) {
        if (pane->Handle() == header.hwndFrom) return pane->OnNotify(header);
    }
}

// Not at once: the command may well destroy the pane or the button whose message is being handled.
void MainWindow::ClickSoon(std::shared_ptr<BarControl> control) {
    // There is room for one control: a second call before the message arrives replaces the first.
    m_clicked = std::move(control);
    PostMessageW(Handle(), kClick, 0, 0);
}

void MainWindow::Execute(BuiltIn command) {
    Ide& ide = *m_ide;
    Component* selected = ide.selectedComponent;
    switch (command) {
        case BuiltIn::OpenProject:
            return ChooseProject();
        case BuiltIn::Save:
            return Save();
        case BuiltIn::Print:
            MessageBoxW(Handle(), L"The stand-in prints nothing.", kTitle, MB_ICONINFORMATION);
            return;
        case BuiltIn::RemoveProject:
            if (OfferToSave()) ide.RemoveProject();
            return;
        case BuiltIn::Exit:
            // Takes the same path as the close button, including the offer to save.
            Send(WM_CLOSE);
            return;
        case BuiltIn::ViewCode:
            if (selected && selected->module) ide.SetFocus(ide.WindowOf(*selected, WindowType::Code));
            return;
        case BuiltIn::ViewObject:
            if (selected && selected->designer) ide.SetFocus(ide.WindowOf(*selected, WindowType::Designer));
            return;
        case BuiltIn::ViewImmediate:
            ide.immediateWindow->visible = true;
            return ide.SetFocus(*ide.immediateWindow);
        case BuiltIn::Hide:
            // The project window cannot be hidden by this command.
            if (ide.activeWindow && ide.activeWindow != ide.projectWindow) ide.Close(*ide.activeWindow);
            return;
        case BuiltIn::Start:
        case BuiltIn::End:
            return ide.bars->ShowRunMode(command == BuiltIn::Start);
        case BuiltIn::ToggleAddIns:
            // One connected add-in is enough to make this a disconnect of all of them.
            if (m_addIns.AnyConnected()) return m_addIns.DisconnectAll(AddInManager::kUserClosed);
            return Try(L"An add-in cannot be loaded.",
                       [&] { m_addIns.ConnectAll(AddInManager::kAfterStartup); });
        default:
            // Makes sure that the active window has a pane and that the pane shows the model's
            // latest text before the command changes it.
            Refresh();
            if (ide.activeWindow) m_panes.at(ide.activeWindow)->Edit(command);
    }
}

void MainWindow::ChooseProject() {
    wchar_t file[MAX_PATH] = L"";
    OPENFILENAMEW request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = Handle();
    // The list ends with two nulls: the one written here and the literal's own terminator.
    request.lpstrFilter = L"Projects (*.vbp)\0*.vbp\0";
    request.lpstrFile = file;
    request.nMaxFile = std::size(file);
    request.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    // Asked before the dialog opens, so that Cancel leaves the current project in place.
    if (OfferToSave() && GetOpenFileNameW(&request)) OpenProject(file);
}

void MainWindow::Save() const {
    if (!m_ide->project) return;
    // Each component gets its own Try, so one file that cannot be written does not keep the others
    // from being saved.
    for (const auto& component : m_ide->project->components) {
        if (component->isDirty)
            Try(L"Cannot save " + component->fileName, [&] { component->SaveAs(component->fileName); });
    }
}

bool MainWindow::OfferToSave() const {
    const auto isDirty = [&] {
        return m_ide->project && std::ranges::any_of(m_ide->project->components, &Component::isDirty);
    };
    if (!isDirty()) return true;
    const int answer =
        MessageBoxW(Handle(), L"Save the changes to the project?", kTitle, MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDYES) Save();
    // No goes ahead and drops the changes. After Yes, a component that is still dirty, as when its
    // file could not be written, gives false and keeps the project open.
    return answer == IDNO || !isDirty();
}

void MainWindow::SyncPanes() {
    const auto& open = m_ide->windows;
    for (auto pane = m_panes.begin(); pane != m_panes.end();) {
        // Stepped on before the removal, which invalidates only the iterator to the removed entry.
        const auto current = pane++;
        // Extracted first, because destroying a window sends messages that look at the map.
        if (std::ranges::count(open, current->first, &std::shared_ptr<IdeWindow>::get) == 0)
            m_panes.extract(current);
    }
    for (const auto& window : open) {
        if (m_panes.contains(window.get())) continue;
        const auto add = [&]<class Kind>() {
            m_panes.emplace(window.get(), std::make_unique<Kind>(*window, m_paneHost));
        };
        // The kind cannot be deduced from an argument, hence the explicit operator() call. Tool
        // windows have no case here because Embed makes their panes.
        if (window->type == WindowType::Code) add.operator()<CodeEditor>();
        if (window->type == WindowType::Designer) add.operator()<DesignerPane>();
        if (window->type == WindowType::Immediate) add.operator()<TextPane>();
        if (window->type == WindowType::Project) add.operator()<ProjectPane>();
    }
}

void MainWindow::SyncTabs() {
    m_documents.clear();
    std::vector<std::wstring> captions;
    for (const auto& window : m_ide->windows) {
        // Only windows that belong to a component get a tab. Both vectors grow together, so a
        // tab's index finds its window.
        if (!window->component) continue;
        m_documents.push_back(window.get());
        captions.push_back(window->caption + (window->component->isDirty ? L" *" : L""));
    }
    // Only when they change, or the tabs would flicker with every key that is typed.
    if (std::exchange(m_tabCaptions, captions) != captions) {
        m_tabs.Send(TCM_DELETEALLITEMS);
        for (WPARAM index = 0; std::wstring & caption : captions) {
            TCITEMW tab{};
            tab.mask = TCIF_TEXT;
            tab.pszText = caption.data();
            m_tabs.Send(TCM_INSERTITEMW, index++, &tab);
        }
    }
    const auto front =
        std::ranges::find(m_documents, m_ide->LastActive({WindowType::Code, WindowType::Designer}));
    m_tabs.Send(TCM_SETCURSEL, front - m_documents.begin());
}

// The project at the left, the tool windows docked at the right, and between them the documents above
// the Immediate window.
void MainWindow::Layout() {
    const RECT client = ClientRect(Handle());
    const auto isShownTool = [](const auto& window) {
        return window->type == WindowType::Tool && window->visible;
    };
    const int tools = static_cast<int>(std::ranges::count_if(m_ide->windows, isShownTool));
    const bool immediate = m_ide->immediateWindow->visible;
    const int strip = ToPixels(345), top = std::max(ToPixels(450), 30), height = client.bottom - top;
    // At 96 DPI, a client area of 1200 by 800 with two tools gives top 30, height 770, left 200,
    // right 800 and width 600. With the Immediate window shown, bottom is 800 - 154 = 646, and
    // each tool is 385 high.
    const int left = ToPixels(3000), right = client.right - (tools > 0 ? client.right / 3 : 0),
              width = right - left;
    const int bottom = client.bottom - (immediate ? height / 5 : 0);

    Place(m_bars->Toolbar(), true, 0, 0, client.right, top);
    Place(m_tabs.Handle(), true, left, top, width, strip);
    Place(m_immediateTitle.Handle(), immediate, left, bottom, width, strip);
    const IdeWindow* front = m_ide->LastActive({WindowType::Code, WindowType::Designer});
    for (int docked = 0; const auto& window : m_ide->windows) {
        // A tool window can be in the model before Embed has stored its pane.
        if (!m_panes.contains(window.get())) continue;
        const HWND pane = m_panes.at(window.get())->Handle();
        // All documents share one rectangle, and only the front one is visible.
        if (window->component)
            Place(pane, window.get() == front, left, top + strip, width, bottom - top - strip);
        if (window->type == WindowType::Project) Place(pane, window->visible, 0, top, left, height);
        if (window->type == WindowType::Immediate)
            Place(pane, immediate, left, bottom + strip, width, height / 5 - strip);
        if (window->type == WindowType::Tool && !window->visible) ShowWindow(pane, SW_HIDE);
        // Multiplying before dividing spreads the rounding: three tools in 770 pixels start at
        // offsets 0, 256 and 513. Only shown tools advance the counter, so hidden ones leave no
        // gap, and the divisor cannot be zero here.
        if (isShownTool(window))
            Place(pane, true, right, top + docked++ * height / tools, client.right - right, height / tools);
    }
}

}  // namespace standin
