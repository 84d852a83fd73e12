// Conveniences for the IDE itself.
#pragma once

#include <initializer_list>

#include "common/shared_state.h"

namespace vantrel {

enum class ActiveWindow { Close, Keep };
void CloseWindows(const SharedState& state, std::initializer_list<ide::WindowType> types,
                  ActiveWindow active = ActiveWindow::Close);

void ClearImmediateWindow(const SharedState& state);

// Saves the active project and its changed components, silently and without moving the focus.
void AutoSaveTimerProc(const SharedState& state);

}  // namespace vantrel
