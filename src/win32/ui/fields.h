// The views of text boxes, up-down controls and combo boxes.
#pragma once

#include <algorithm>

#include "win32/ui/native_control.h"

namespace vantrel::win32 {

class NativeTextBox : public Native<TextBox> {
public:
    NativeTextBox(TextBox& box, FormWindow& form)
        : Native(box, form, {WC_EDITW, StyleOf(box), WS_EX_CLIENTEDGE}) {}

private:
    static DWORD StyleOf(const TextBox& box) {
        const DWORD lines = box.multiLine ? ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL : ES_AUTOHSCROLL;
        return WS_TABSTOP | lines | (box.readOnly ? ES_READONLY : 0);
    }

    // The margins that Chinese fonts ask for would leave a narrow box no room for two digits.
    void OnCreated() override { Send(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(0, 0)); }

    void OnCommand(int code) override {
        if (code == EN_CHANGE) m_model.SetText(WindowText(Handle()));
    }
};

class NativeUpDown : public Native<UpDown> {
public:
    NativeUpDown(UpDown& upDown, FormWindow& form) : Native(upDown, form, {UPDOWN_CLASSW}) {}

private:
    // The control stays in the middle of its range and only tells which way it was pushed.
    void OnCreated() override {
        Send(UDM_SETRANGE, 0, MAKELPARAM(100, 0));
        Send(UDM_SETPOS, 0, 50);
    }

    LRESULT OnNotify(NMHDR& header) override {
        if (header.code != UDN_DELTAPOS) return 0;
        m_model.Step(reinterpret_cast<NMUPDOWN&>(header).iDelta);
        return TRUE;
    }
};

class NativeComboBox : public Native<ComboBox> {
public:
    NativeComboBox(ComboBox& box, FormWindow& form) : Native(box, form, {WC_COMBOBOXW, StyleOf(box)}) {}

private:
    static DWORD StyleOf(const ComboBox& box) {
        return WS_TABSTOP | WS_VSCROLL | (box.editable ? CBS_DROPDOWN | CBS_AUTOHSCROLL : CBS_DROPDOWNLIST);
    }

    // The height of a combo box's window includes that of its open list.
    void ShowPlace() override {
        constexpr int kBorderPixels = 6, kListTwips = 3600, kNarrowestListTwips = 900;
        const RECT place = PixelRect(m_model.Place());
        const int width = place.right - place.left, height = place.bottom - place.top;
        Send(CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), height - kBorderPixels);
        MoveWindow(Handle(), place.left, place.top, width, height + ToPixels(kListTwips), TRUE);
        Send(CB_SETDROPPEDWIDTH, std::max(width, ToPixels(kNarrowestListTwips)));
    }

    void ShowContent() override {
        Send(CB_RESETCONTENT);
        for (const std::wstring& item : m_model.Items()) Send(CB_ADDSTRING, 0, item.c_str());
    }

    void ShowSelection() override {
        if (Send(CB_GETCURSEL) != m_model.ListIndex()) Send(CB_SETCURSEL, m_model.ListIndex());
    }

    void ShowText() override {
        if (m_model.editable) Native::ShowText();
    }

    void OnCommand(int code) override {
        if (code == CBN_SELCHANGE) m_model.Select(static_cast<int>(Send(CB_GETCURSEL)));
        if (code == CBN_EDITCHANGE) m_model.SetText(WindowText(Handle()));
        if (code == CBN_SETFOCUS) m_form.Model().SetActiveControl(m_model);
    }
};

}  // namespace vantrel::win32
