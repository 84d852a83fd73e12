// The window that shows one control. What all kinds share is here: place, text, focus, mouse, dragging.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "win32/ui/form_window.h"

namespace vantrel::win32 {

class NativeControl : public Window, public ControlView {
public:
    struct Kind {
        const wchar_t* windowClass;
        DWORD style = 0;
        DWORD exStyle = 0;
    };

    NativeControl(Control& control, FormWindow& form, Kind kind)
        : m_form(form), m_control(control), m_kind(kind) {}
    ~NativeControl() override { m_control.view = nullptr; }

    Control& Model() const { return m_control; }
    // Creates the window and brings it up to date with the control.
    void Realize(HWND parent, int id);

    // Notifications, passed back by the form.
    virtual void OnCommand(int /*code*/) {}
    virtual LRESULT OnNotify(NMHDR&) { return 0; }

protected:
    virtual void OnCreated() {}
    virtual void ShowText();
    virtual void ShowPlace();
    virtual void ShowContent() {}
    virtual void ShowSelection() {}
    LRESULT OnMessage(const Message& message) override;

    // Shrinks the font if the caption does not fit the window less that many pixels.
    void FitCaption(HWND window, SIZE decoration) const;

    FormWindow& m_form;

private:
    void Update(Change change) final;
    void TakeFocus() final { m_form.Focus(Handle()); }
    void BringToFront() final;
    void BeginDrag() final;
    LRESULT OnMouse(const Message& message);

    Control& m_control;
    Kind m_kind;
    bool m_dragging = false;
};

// The base of the view for one class of control.
template <class ControlType>
class Native : public NativeControl {
public:
    using Shows = ControlType;
    Native(ControlType& control, FormWindow& form, Kind kind)
        : NativeControl(control, form, kind), m_model(control) {}

protected:
    ControlType& m_model;
};

std::unique_ptr<NativeControl> MakeNativeControl(Control& control, FormWindow& form);

}  // namespace vantrel::win32
