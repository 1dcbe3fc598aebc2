// The exceptions the controls raise.
#pragma once

#include "framework/classes/exceptions.h"

namespace fw {

// An operation the control cannot do in its present state (no parent window, a control made its
// own parent, a modal form shown twice).
class EInvalidOperation : public Exception {
  using Exception::Exception;
};

// The window system refused to make a window.
class EOutOfResources : public Exception {
  using Exception::Exception;
};

// A form's window description is not among the program's resources.
class EResNotFound : public Exception {
  using Exception::Exception;
};

}  // namespace fw
