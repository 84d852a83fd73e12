// Shows any form with native controls, as a dialog or inside a window of the IDE.
#pragma once

#include <memory>
#include <vector>

#include "platform/form.h"
#include "win32/base/window.h"
#include "win32/ui/drawing.h"
#include "win32/ui/fonts.h"

namespace vantrel::win32 {

class NativeControl;

class FormWindow : public Window, private FormView {
public:
    static constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    static constexpr DWORD kDialogExStyle = WS_EX_DLGMODALFRAME;

    explicit FormWindow(Form& form);
    ~FormWindow() override;

    // Returns when the dialog has been closed.
    void RunDialog(HWND owner);
    void Embed(HWND parent);

    // For the controls.
    Form& Model() const { return m_form; }
    Palette Colors() const { return Palette(m_form.CurrentSkin()); }
    void AddControls(const Container& container, HWND parent);
    // For the whole window, or for an area of it.
    void AddTooltip(HWND window, const std::wstring& text, const RECT* area = nullptr);
    void Focus(HWND control) const;
    // Whether the form has taken a key that was meant for one of its controls.
    bool PreviewKey(HWND control, int keyCode);

    Fonts fonts;

private:
    static INT_PTR CALLBACK DialogProcedure(HWND, UINT, WPARAM, LPARAM);
    void InitDialog(HWND dialog);

    LRESULT OnMessage(const Message& message) override;
    void OnCommand(int id, int code);
    void PressEnter() const;
    LRESULT ControlColors(HDC dc, bool isField) const;
    NativeControl* ControlWithId(INT_PTR id) const;

    void UpdateSkin() override;
    void Close() override;
    void PostAltKeyToTopLevel(int keyCode) override;

    Form& m_form;
    bool m_isDialog = false;
    UniqueBrush m_windowBrush, m_fieldBrush;
    Window m_tooltips;
    std::vector<std::unique_ptr<NativeControl>> m_controls;
};

}  // namespace vantrel::win32
