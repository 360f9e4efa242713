#pragma once
// The clock's three uses of the director's panel. The panel fills these in;
// the clock calls each only when it is set, so it never builds a panel of
// its own.
#include <functional>

namespace panelseam {

// The icon was clicked: reach the panel (opening it when needed) and show it.
inline std::function<void()> openPanel;
// The clock is closing: close the panel when one is open, never create one.
inline std::function<void()> closePanelIfOpen;
// Full screen changed: the panel's menu bar follows, when a panel is open.
inline std::function<void(bool)> setPanelMenuBarVisible;

} // namespace panelseam
