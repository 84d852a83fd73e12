// The views of the controls that label, frame or hold others.
#pragma once

#include "win32/ui/native_control.h"

namespace vantrel::win32 {

class NativeLabel : public Native<Label> {
public:
    NativeLabel(Label& label, FormWindow& form) : Native(label, form, {WC_STATICW, SS_NOPREFIX}) {}

private:
    void ShowText() override {
        Native::ShowText();
        // A label that is high enough wraps its text instead.
        const SIZE line = m_form.fonts.Extent(m_form.fonts.Get(m_model.font), m_model.Text());
        if (ClientRect(Handle()).bottom < 2 * line.cy) FitCaption(Handle(), {0, 0});
    }
};

class NativeFrame : public Native<Frame> {
public:
    NativeFrame(Frame& frame, FormWindow& form) : Native(frame, form, {WC_BUTTONW, BS_GROUPBOX}) {}
};

class NativePictureBox : public Native<PictureBox> {
public:
    NativePictureBox(PictureBox& box, FormWindow& form)
        : Native(box, form, {PlainClass(), WS_CLIPCHILDREN, WS_EX_CONTROLPARENT}) {}

private:
    void OnCreated() override { m_form.AddControls(m_model, Handle()); }
};

class NativeTabStrip : public Native<TabStrip> {
public:
    NativeTabStrip(TabStrip& strip, FormWindow& form) : Native(strip, form, {WC_TABCONTROLW, WS_TABSTOP}) {}

private:
    void ShowContent() override {
        constexpr int kBorderPixels = 3;
        Send(TCM_DELETEALLITEMS);
        Send(TCM_SETITEMSIZE, 0, MAKELPARAM(0, ToPixels(TabStrip::kTabHeight) - kBorderPixels));
        for (int tab = 0; tab < m_model.ListCount(); ++tab) {
            TCITEMW item{};
            item.mask = TCIF_TEXT;
            item.pszText = const_cast<wchar_t*>(m_model.Items()[tab].c_str());
            Send(TCM_INSERTITEMW, tab, &item);
            RECT area{};
            Send(TCM_GETITEMRECT, tab, &area);
            m_form.AddTooltip(Handle(), m_model.tabTooltips.at(tab), &area);
        }
    }

    void ShowSelection() override { Send(TCM_SETCURSEL, m_model.ListIndex()); }
    void ShowText() override {}

    // The pages lie below the strip in the z-order, which is the tab order; so cut a hole for them.
    void ShowPlace() override {
        Native::ShowPlace();
        const RECT strip = ClientRect(Handle());
        RECT pages = PixelRect(m_model.ClientArea());
        OffsetRect(&pages, -ToPixels(m_model.Place().left), -ToPixels(m_model.Place().top));
        Unique<HRGN, DeleteObject> shape(CreateRectRgnIndirect(&strip)), hole(CreateRectRgnIndirect(&pages));
        CombineRgn(shape.get(), shape.get(), hole.get(), RGN_DIFF);
        SetWindowRgn(Handle(), shape.release(), TRUE);
    }

    LRESULT OnNotify(NMHDR& header) override {
        if (header.code == TCN_SELCHANGE) m_model.Select(static_cast<int>(Send(TCM_GETCURSEL)));
        return 0;
    }

    // Beside the tabs the control shows the system's colour, which is not the skin's.
    LRESULT OnMessage(const Message& message) override {
        if (message.id != WM_ERASEBKGND) return Native::OnMessage(message);
        Fill(reinterpret_cast<HDC>(message.wParam), ClientRect(Handle()), m_form.Colors().window);
        return TRUE;
    }
};

}  // namespace vantrel::win32
