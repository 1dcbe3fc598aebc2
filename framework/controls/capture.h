// The window-less control that holds the mouse capture through its parent's window (at most one
// in the program), shared by the control classes.
#pragma once

namespace fw {

class TControl;

TControl*& CaptureControl();

}  // namespace fw
