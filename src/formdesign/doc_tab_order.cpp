#include "formdesign/doc_tab_order.h"

#include <algorithm>

#include "common/messages.h"
#include "common/resource_ids.h"
#include "common/run_mode.h"
#include "common/wait_cursor.h"
#include "platform/text.h"

namespace vantrel {
namespace {

std::optional<int> TabIndexOf(const ide::VBControl& control) {
    return ValueOr(std::optional<int>(), [&] { return control.Property(L"TabIndex").Number(); });
}

// The name with the array index, if any.
std::wstring NamePart(const std::wstring& name, int index) {
    return index < 0 ? name : name + L"(" + std::to_wstring(index) + L")";
}

std::wstring_view NamePart(std::wstring_view entry) {
    return entry.substr(0, entry.find(L' '));
}

std::vector<std::wstring> ListEntries(const ide::VBControls& controls, int order) {
    struct Entry {
        std::pair<double, double> key;
        std::wstring text;
    };
    const bool byPosition = order == docTabOrder::kTopToBottom || order == docTabOrder::kLeftToRight;

    std::vector<Entry> entries;
    for (const ide::VBControl& control : controls.All()) {
        const auto tabIndex = TabIndexOf(control);
        if (!tabIndex) continue;
        const auto read = [&](const wchar_t* name) {
            return ValueOr(0.0, [&] { return control.Property(name).Real(); });
        };
        std::pair<double, double> key(*tabIndex, 0);
        if (byPosition) key = {read(L"Top"), read(L"Left")};
        if (order == docTabOrder::kLeftToRight) std::swap(key.first, key.second);
        entries.push_back({key, docTabOrder::ControlName(control)});
    }
    // Of two controls at the very same place, the later one comes first.
    if (byPosition) std::ranges::reverse(entries);
    std::ranges::stable_sort(entries, {}, &Entry::key);

    std::vector<std::wstring> texts;
    for (Entry& entry : entries) texts.push_back(std::move(entry.text));
    return texts;
}

}  // namespace

docTabOrder::docTabOrder(SharedState& state)
    : Form(L"", {4140, 1995}),
      m_state(state),
      m_disconnection(state.onDisconnection.Subscribe([this] { m_Component = {}; })) {
    for (int i = 0;
         Button * button : {&cmdUp, &cmdDown, &cmdTopToBottom, &cmdLeftToRight, &cmdRefresh, &cmdApply}) {
        button->tooltip = state.environment.LoadResString(resource::kFirstTabOrderTooltip + i);
        button->picture = resource::kFirstTabOrderPicture + i++;
    }
    cmdUp.onClick = [this] { MoveSelected(-1); };
    cmdDown.onClick = [this] { MoveSelected(+1); };
    cmdTopToBottom.onClick = [this] { RefreshList(kTopToBottom); };
    cmdLeftToRight.onClick = [this] { RefreshList(kLeftToRight); };
    cmdRefresh.onClick = [this] { RefreshList(kByTabIndex); };
    cmdApply.onClick = [this] { Apply(); };
    lstTabIndex.onMouseMove = [this](MouseEvent mouse) { lstTabIndex_MouseMove(mouse.buttons); };
    lstTabIndex.onDragDrop = [this](Point at) { DropSelected(at); };
    onResize = [this] { FitList(); };
    onKeyDown = [this](int& keyCode, int shift) { ForwardAltKeyToIDE(keyCode, shift); };
}

void docTabOrder::lstTabIndex_MouseMove(int button) {
    if (button == kLeftButton) lstTabIndex.BeginDrag();
}

std::wstring docTabOrder::ControlName(const ide::VBControl& ctl) {
    const auto name = ValueOr(std::wstring(), [&] { return ctl.Name(); });
    const int index = ValueOr(-1, [&] { return ctl.Property(L"Index").Number(); });
    const auto caption = ValueOr(std::wstring(), [&] { return ctl.Property(L"Caption").Text(); });
    return NamePart(name, index) + (caption.empty() ? L"" : L" - '" + caption + L"'");
}

void docTabOrder::RefreshList(int nType) {
    if (!IdeIsDesigning()) return;
    const ide::VBE& vbe = m_state.VBInst;
    const bool hasProject = ValueOr(false, [&] { return static_cast<bool>(vbe.ActiveVBProject()); });
    const auto selected = ValueOr(ide::VBComponent{}, [&] { return vbe.SelectedVBComponent(); });
    if (nType == kAutomatic && hasProject && selected.Is(m_Component)) return;

    lstTabIndex.SetItems({});
    if (!hasProject) return;
    m_Component = selected;
    Attempt([&] {
        if (selected && selected.IsFormLike())
            lstTabIndex.SetItems(ListEntries(selected.Designer().VBControls(), nType));
    });
}

void docTabOrder::ControlRemoved(const ide::VBControl& ctl) {
    const auto& entries = lstTabIndex.Items();
    const auto found = std::ranges::find(entries, ControlName(ctl));
    if (found != entries.end()) lstTabIndex.RemoveItem(static_cast<int>(found - entries.begin()));
}

void docTabOrder::ControlAdded(const ide::VBControl& ctl) {
    if (TabIndexOf(ctl)) lstTabIndex.InsertItem(lstTabIndex.ListCount(), ControlName(ctl));
}

void docTabOrder::ControlRenamed(const ide::VBControl& ctl, const std::wstring& sOldName, int lOldIndex) {
    const std::wstring oldName = NamePart(sOldName, lOldIndex), text = ControlName(ctl);
    const auto& entries = lstTabIndex.Items();
    const auto found =
        std::ranges::find_if(entries, [&](const auto& entry) { return NamePart(entry) == oldName; });
    if (found == entries.end()) return;
    const int position = static_cast<int>(found - entries.begin());
    lstTabIndex.RemoveItem(position);
    lstTabIndex.InsertItem(position, text);
}

void docTabOrder::GetNameAndIndex(std::wstring_view sListItem, std::wstring& sName, int& nIndex) {
    const auto pieces = Split(NamePart(sListItem), L"(");
    const auto index = pieces.size() > 1 ? ParseNumber(Split(pieces[1], L")")[0]).value_or(0) : -1;
    nIndex = Value(index).Number();
    sName = pieces[0];
}

// False also once we are disconnected.
bool docTabOrder::IdeIsDesigning() const {
    return m_state.VBInst && !ValueOr(false, [&] { return IsRunMode(m_state.VBInst); });
}

void docTabOrder::MoveSelected(int step) {
    const int from = lstTabIndex.ListIndex(), to = from + step;
    if (from == ListBox::kNone || to < 0 || to >= lstTabIndex.ListCount()) return;
    std::wstring text = lstTabIndex.Text();
    lstTabIndex.RemoveItem(from);
    lstTabIndex.InsertItem(to, std::move(text));
    lstTabIndex.Select(to);
}

// The entry goes in before the one under the pointer.
void docTabOrder::DropSelected(Point at) {
    const int from = lstTabIndex.ListIndex(), before = lstTabIndex.IndexAt(at.y);
    // A click with an unsteady hand is a drop too, and should not lose the selection.
    if (from == ListBox::kNone || before == from) return;
    lstTabIndex.InsertItem(before, lstTabIndex.Text());
    lstTabIndex.RemoveItem(lstTabIndex.ListIndex());
}

void docTabOrder::Apply() {
    if (!IdeIsDesigning()) return;
    CWaitCursor cursor(m_state.screen);
    cursor.ShowCursor(MousePointer::Hourglass);

    // Copies, because an IDE event may rebuild the list while the question is open.
    const ide::VBComponent component = m_Component;
    const std::vector<std::wstring> entries = lstTabIndex.Items();
    for (int position = 0; position < std::ssize(entries); ++position) {
        try {
            std::wstring name;
            int index = -1;
            GetNameAndIndex(entries[position], name, index);
            component.Designer().VBControls().Item(name, index).SetProperty(L"TabIndex", position);
        } catch (const Error& error) {
            if (m_state.screen.MsgBox(error.description + kCrLf + L"继续吗?", kYesNo, kAppTitle) !=
                Answer::Yes)
                return;
        }
    }
}

void docTabOrder::FitList() {
    Rect place = lstTabIndex.Place();
    const int width = InnerSize().width - 2 * place.left;
    const int height = InnerSize().height - (cmdApply.Place().height + 100);
    if (width >= 0) place.width = width;
    if (height >= 0) place.height = height;
    lstTabIndex.Move(place);
}

// Lets the IDE's menus open while the focus is in this window.
void docTabOrder::ForwardAltKeyToIDE(int& keyCode, int shift) {
    if (shift != kAltKey || keyCode < 'A' || keyCode > 'Z') return;
    if (view && m_state.VBInst && m_state.VBInst.IsMdi())
        view->PostAltKeyToTopLevel(std::exchange(keyCode, 0));
}

}  // namespace vantrel
