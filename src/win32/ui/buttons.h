// The views of push buttons, check boxes and option buttons.
#pragma once

#include "win32/ui/native_control.h"

namespace vantrel::win32 {

// What the box or the circle takes away from the room for a caption.
inline SIZE TickMarkRoom() {
    return {ToPixels(285), 0};
}

class NativeButton : public Native<Button> {
public:
    NativeButton(Button& button, FormWindow& form)
        : Native(button, form,
                 {WC_BUTTONW, static_cast<DWORD>(WS_TABSTOP | (button.picture ? BS_BITMAP : 0))}) {}

private:
    void OnCreated() override {
        if (!m_model.picture) return;
        m_picture = LoadMappedBitmap(m_model.picture, {kLightGrey, GetSysColor(COLOR_BTNFACE)});
        Send(BM_SETIMAGE, IMAGE_BITMAP, m_picture.get());
    }

    void ShowText() override {
        Native::ShowText();
        FitCaption(Handle(), {8, 4});
    }

    void OnCommand(int code) override {
        if (code == BN_CLICKED) m_model.Click();
    }

    UniqueBitmap m_picture;
};

class NativeCheckBox : public Native<CheckBox> {
public:
    NativeCheckBox(CheckBox& box, FormWindow& form)
        : Native(box, form, {WC_BUTTONW, WS_TABSTOP | BS_AUTOCHECKBOX}) {}

private:
    void ShowText() override {
        Native::ShowText();
        FitCaption(Handle(), TickMarkRoom());
    }

    void ShowSelection() override { Send(BM_SETCHECK, m_model.Checked()); }

    void OnCommand(int code) override {
        if (code == BN_CLICKED) m_model.SetChecked(Send(BM_GETCHECK) == BST_CHECKED);
    }
};

// The view's own window only opens the group; the buttons follow it and share its id.
class NativeOptionGroup : public Native<OptionGroup> {
public:
    NativeOptionGroup(OptionGroup& group, FormWindow& form) : Native(group, form, {WC_STATICW}) {}

private:
    void ShowPlace() override {}
    void ShowText() override {}

    void OnCreated() override {
        Rect place = m_model.Place();
        place.height /= m_model.ListCount();
        for (const std::wstring& caption : m_model.Items()) {
            const DWORD first = m_buttons.empty() ? WS_GROUP | WS_TABSTOP : 0;
            Window& button = *m_buttons.emplace_back(std::make_unique<Window>());
            button.Create(WC_BUTTONW, WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON | first, 0,
                          GetParent(Handle()), GetDlgCtrlID(Handle()));
            const RECT area = PixelRect(place);
            MoveWindow(button.Handle(), area.left, area.top, area.right - area.left, area.bottom - area.top,
                       FALSE);
            SetWindowTextW(button.Handle(), caption.c_str());
            FitCaption(button.Handle(), TickMarkRoom());
            place.top += place.height;
        }
    }

    // Ticking a button also moves the group's tab stop to it.
    void ShowSelection() override {
        if (m_model.ListIndex() == OptionGroup::kNone) return;
        for (int i = 0; i < std::ssize(m_buttons); ++i)
            m_buttons[i]->Send(BM_SETCHECK, i == m_model.ListIndex());
    }

    void OnCommand(int) override {
        m_form.Model().SetActiveControl(m_model);
        for (int i = 0; i < std::ssize(m_buttons); ++i) {
            if (m_buttons[i]->Send(BM_GETCHECK) == BST_CHECKED) return m_model.Select(i);
        }
    }

    std::vector<std::unique_ptr<Window>> m_buttons;
};

}  // namespace vantrel::win32
