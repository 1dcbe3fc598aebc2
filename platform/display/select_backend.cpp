/*
 * Holds the process-wide display backend, choosing one on first use, and counts every replacement
 * so callers can tell when the backend has changed.
 */
#include <memory>

#include "platform/display/display.h"
#include "platform/display/headless/headless_backend.h"
#if Q88_HAVE_X11
#include "platform/display/x11/open_x11.h"
#endif

namespace plat::display {

namespace {
std::unique_ptr<DisplayBackend>& Current() {
  static std::unique_ptr<DisplayBackend> backend;
  return backend;
}

// Goes up each time Current() gets a new backend, whether Backend() chose it or InstallBackend put
// it in; a value that differs from one saved earlier means the backend changed.
std::uint64_t generation = 0;
}  // namespace

std::unique_ptr<DisplayBackend> SelectDisplayBackend() {
  // A real X11 display when $DISPLAY answers and Q88_DISPLAY does not ask for headless.
#if Q88_HAVE_X11
  if (auto x11 = x11::OpenX11BackendIfWanted()) return x11;
#endif
  return std::make_unique<HeadlessBackend>();
}

DisplayBackend& Backend() {
  auto& backend = Current();
  // Only an empty slot triggers selection, so every later call returns the same backend until
  // InstallBackend replaces it.
  if (!backend) {
    backend = SelectDisplayBackend();
    ++generation;
  }
  return *backend;
}

std::uint64_t BackendGeneration() { return generation; }

// The caller receives the previous backend, which is null when none was made yet; installing null
// makes the next Backend() call select again.
std::unique_ptr<DisplayBackend> InstallBackend(std::unique_ptr<DisplayBackend> backend) {
  std::unique_ptr<DisplayBackend> old = std::move(Current());
  Current() = std::move(backend);
  ++generation;
  return old;
}

}  // namespace plat::display
