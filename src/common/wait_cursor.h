// Holds a mouse pointer for the length of an operation.
#pragma once

#include "platform/services.h"

namespace vantrel {

class CWaitCursor {
public:
    explicit CWaitCursor(Screen& screen) : m_screen(screen), m_previous(screen.Pointer()) {}
    CWaitCursor(const CWaitCursor&) = delete;
    ~CWaitCursor() { m_screen.SetPointer(m_previous); }

    void ShowCursor(MousePointer pointer) { m_screen.SetPointer(pointer); }

private:
    Screen& m_screen;
    MousePointer m_previous;
};

}  // namespace vantrel
