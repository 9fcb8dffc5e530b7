#pragma once
// The dock sites of the program and what a dock drag sees of them. A control whose DockSite is set is known here, so
// that a dock drag (a drag of a control whose DragKind is dkDock) finds the site under the pointer: the showing site
// whose influence rectangle holds the pointer and that takes the dragged control (GetSiteInfo), asking the site made
// last first, and never a site on the dragged control itself. The dock rectangle, where the control would land,
// follows the pointer as an inverted frame drawn on the screen.

#include "vcl/system/Types.h"

namespace vcl {

class TControl;
class TWinControl;

void RegisterDockSite(TWinControl* site);
void UnregisterDockSite(TWinControl* site);
// The dock site that takes client dropped at pos (screen); nullptr for none.
TWinControl* FindDockSite(TControl& client, TPoint pos);

// Where control floats when it is undocked where it stands: its screen position, at its UndockSize.
TRect FloatingRect(const TControl& control);

// Draws the dock rectangle's frame (screen coordinates) inverted on the screen; drawing it again erases it.
void DrawDockRect(const TRect& rect);

} // namespace vcl
