// A dialog, or the content of a tool window: it declares its controls and holds their handlers.
#pragma once

#include <optional>

#include "platform/controls.h"

namespace vantrel {

// A colour that is left out is the system's.
struct Skin {
    std::optional<Color> window, text, field, fieldText, header;
    bool operator==(const Skin&) const = default;
};

enum ShiftKey { kShiftKey = 1, kCtrlKey = 2, kAltKey = 4 };

class FormView {
public:
    virtual ~FormView() = default;
    virtual void UpdateSkin() = 0;
    virtual void Close() = 0;
    // Hands Alt and the key, and the focus, to the outermost window around the form.
    virtual void PostAltKeyToTopLevel(int keyCode) = 0;
};

class Form : public Container {
public:
    Form(std::wstring caption, Size innerSize, Font font = {})
        : caption(std::move(caption)), font(std::move(font)), m_innerSize(innerSize) {}

    Form& OwnerForm() final { return *this; }

    Size InnerSize() const { return m_innerSize; }
    void Resize(Size innerSize);
    const Skin& CurrentSkin() const { return m_skin; }
    void ApplySkin(const Skin& skin);
    Control* ActiveControl() const { return m_activeControl; }
    void SetActiveControl(Control& control);

    // Closes a dialog.
    void Unload();
    bool IsUnloaded() const { return m_unloaded; }

    const std::wstring caption;
    const Font font;
    Point position;                   // Of the outer frame on the screen.
    Button* defaultButton = nullptr;  // Enter
    Button* cancelButton = nullptr;   // Esc
    FormView* view = nullptr;

    std::function<void()> onResize;
    // Sees a key before the control with the focus does, and swallows it by setting it to 0.
    std::function<void(int& keyCode, int shift)> onKeyDown;

private:
    Size m_innerSize;
    Skin m_skin;
    Control* m_activeControl = nullptr;
    bool m_unloaded = false;
};

}  // namespace vantrel
