// Errors of the graphics objects: unreadable or unsupported image data, and operations a graphic
// does not allow (resizing an icon, a scan line outside the image, drawing without a handle).
#pragma once

#include "framework/classes/exceptions.h"

namespace fw {

class EInvalidGraphic : public Exception {
  using Exception::Exception;
};

class EInvalidGraphicOperation : public Exception {
  using Exception::Exception;
};

class EOutOfResources : public Exception {
  using Exception::Exception;
};

}  // namespace fw
