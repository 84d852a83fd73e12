// Numbers of the strings and pictures in the DLL's resources. The command faces are in the command table.
#pragma once

namespace vantrel::resource {

inline constexpr int kTabOrderCaption = 10;
inline constexpr int kCodeRuleCaption = 20;
inline constexpr int kFirstTabOrderTooltip = 100;  // One for each button, from left to right.
inline constexpr int kFirstTabOrderPicture = 200;
inline constexpr int kDragCursor = 1;

}  // namespace vantrel::resource
