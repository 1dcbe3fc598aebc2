/*
 * Keeps one bitmap and its stored size in a function-local static that is created on first use.
 * Stored sizes take effect only in InitSharedBuffer, which falls back to the screen size plus
 * kMargin when either value is not positive. FreeSharedBuffer drops the bitmap, so the next
 * SharedBuffer call makes a new empty one.
 */
#include "skin/controls/te_shared_buffer.h"

#include <memory>

#include "platform/gdi/gdi.h"

namespace te {

namespace {

constexpr int kMargin = 500;

struct SharedBufferState {
  std::unique_ptr<TteBitmap> bitmap;
  int width = 0;
  int height = 0;
};

SharedBufferState& State() {
  static SharedBufferState state;
  return state;
}

}  // namespace

TteBitmap& SharedBuffer() {
  auto& state = State();
  if (state.bitmap == nullptr) state.bitmap = std::make_unique<TteBitmap>();
  return *state.bitmap;
}

void SetSharedBufferSizeFromScreen() {
  State().width = plat::GetSystemMetrics(plat::SM_CXSCREEN) + kMargin;
  State().height = plat::GetSystemMetrics(plat::SM_CYSCREEN) + kMargin;
}

void SetSharedBufferSize(int width, int height) {
  State().width = width;
  State().height = height;
}

int SharedBufferWidth() { return State().width; }
int SharedBufferHeight() { return State().height; }

void InitSharedBuffer() {
  if (State().width <= 0 || State().height <= 0) SetSharedBufferSizeFromScreen();
  SharedBuffer().SetSize(State().width, State().height);
}

void FreeSharedBuffer() { State().bitmap.reset(); }

}  // namespace te
