/*
 * Setters store the new value first and then report the kind of change to the view, if there is
 * one, so a view that reads the control back during Update() finds the new state.
 */
#include "platform/control.h"

#include "platform/form.h"

namespace vantrel {

using Change = ControlView::Change;

Control::Control(Container& parent, std::wstring text, Rect place, std::optional<Font> font)
    : font(font.value_or(parent.OwnerForm().font)),
      m_parent(parent),
      m_text(std::move(text)),
      m_place(place) {
    // The parent keeps a bare pointer, so the control must stay alive while that list is in use.
    parent.m_controls.push_back(this);
}

void Control::SetText(std::wstring text) {
    // Ends the round trip when a view feeds back the text it was just given, and keeps onChange
    // quiet for equal text.
    if (text == m_text) return;
    m_text = std::move(text);
    Changed(Change::Text);
    Raise(onChange);
}

void Control::Move(const Rect& place) {
    m_place = place;
    Changed(Change::Place);
}

void Control::SetEnabled(bool enabled) {
    m_enabled = enabled;
    Changed(Change::Availability);
}

void Control::SetVisible(bool visible) {
    m_visible = visible;
    Changed(Change::Availability);
}

void Control::SetFocus() {
    // The form comes first: the previous control's onLostFocus runs before the view moves the
    // focus.
    m_parent.OwnerForm().SetActiveControl(*this);
    if (view) view->TakeFocus();
}

void Control::BringToFront() {
    if (view) view->BringToFront();
}

void Control::BeginDrag() {
    if (view) view->BeginDrag();
}

void Control::Changed(Change change) const {
    if (view) view->Update(change);
}

}  // namespace vantrel
