/*
 * Keeps a form's size, skin, active control and unloaded flag, storing each before its handler or
 * view is called.
 */
#include "platform/form.h"

#include <utility>

namespace vantrel {

void Form::Resize(Size innerSize) {
    m_innerSize = innerSize;
    Raise(onResize);
}

void Form::ApplySkin(const Skin& skin) {
    m_skin = skin;
    if (view) view->UpdateSkin();
}

void Form::SetActiveControl(Control& control) {
    // The new control is already active when the old one's onLostFocus runs. Activating the same
    // control again raises nothing.
    const Control* previous = std::exchange(m_activeControl, &control);
    if (previous && previous != &control) Raise(previous->onLostFocus);
}

void Form::Unload() {
    m_unloaded = true;
    if (view) view->Close();
}

}  // namespace vantrel
