// What all controls share. A control keeps its own state and works without a window; a view, when
// there is one, shows that state and feeds the user's input back through the same setters.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace vantrel {

class Control;
class Form;

class ControlView {
public:
    enum class Change { Text, Place, Availability, Content, Selection };

    virtual ~ControlView() = default;
    virtual void Update(Change change) = 0;
    virtual void TakeFocus() = 0;
    virtual void BringToFront() = 0;
    virtual void BeginDrag() = 0;
};

// A form or a picture box. Controls join it as they are constructed, and that is their tab order.
class Container {
public:
    Container() = default;
    Container(const Container&) = delete;
    virtual ~Container() = default;

    virtual Form& OwnerForm() = 0;
    const std::vector<Control*>& Controls() const { return m_controls; }

private:
    friend class Control;
    std::vector<Control*> m_controls;
};

enum MouseButton { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };

struct MouseEvent {
    int buttons = 0;
    Point at;  // Relative to the control.
};

template <class... Params, class... Args>
void Raise(const std::function<void(Params...)>& handler, Args&&... arguments) {
    if (handler) handler(std::forward<Args>(arguments)...);
}

class Control {
public:
    // Without a font of its own the control takes the form's.
    Control(Container& parent, std::wstring text, Rect place, std::optional<Font> font = {});
    Control(Container& parent, Rect place, std::optional<Font> font = {})
        : Control(parent, L"", place, std::move(font)) {}
    Control(const Control&) = delete;
    virtual ~Control() = default;

    const std::wstring& Text() const { return m_text; }
    void SetText(std::wstring text);
    const Rect& Place() const { return m_place; }
    void Move(const Rect& place);
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool Visible() const { return m_visible; }
    void SetVisible(bool visible);

    void SetFocus();
    void BringToFront();
    // Follows the mouse until its button is released; over this control that raises onDragDrop.
    void BeginDrag();

    const Font font;
    std::wstring tooltip;
    ControlView* view = nullptr;

    std::function<void()> onChange;  // Of the text, the tick or the selection, whoever made it.
    std::function<void()> onDoubleClick;
    std::function<void()> onLostFocus;
    std::function<void(MouseEvent)> onMouseDown, onMouseMove, onMouseUp;
    std::function<void(Point)> onDragDrop;

protected:
    void Changed(ControlView::Change change) const;

    Container& m_parent;

private:
    std::wstring m_text;
    Rect m_place;
    bool m_enabled = true;
    bool m_visible = true;
};

}  // namespace vantrel
