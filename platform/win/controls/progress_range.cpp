/*
 * Keeps the position inside [low, high] on every change and turns it into a pixel length. Sums and
 * products that could overflow int are worked in 64 bits.
 */
#include "platform/win/controls/progress_range.h"

#include <algorithm>
#include <cstdint>

namespace plat::controls {

int ProgressModel::SetRange(int new_low, int new_high) {
  const int old = low;
  low = new_low;
  high = std::max(new_low, new_high);
  pos = std::clamp(pos, low, high);
  return old;
}

int ProgressModel::SetPos(int new_pos) {
  const int old = pos;
  pos = std::clamp(new_pos, low, high);
  return old;
}

int ProgressModel::DeltaPos(int delta) {
  const int old = pos;
  pos = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{pos} + delta, low, high));
  return old;
}

int ProgressModel::StepIt() {
  const int old = pos;
  std::int64_t next = std::int64_t{pos} + step;
  // Example: range 0..100, pos 95, step 10 gives 105, which wraps to 5. A step of -10 from pos 5
  // gives -5, which wraps to 95.
  if (next > high) next = low + (next - high);  // wraps around, as the classic bar does
  if (next < low) next = high - (low - next);
  pos = static_cast<int>(std::clamp<std::int64_t>(next, low, high));
  return old;
}

int ProgressModel::FilledLength(int length) const {
  if (high <= low || length <= 0) return 0;
  // Example: length 200, range 0..120, pos 30 gives 200 * 30 / 120 = 50 pixels.
  return static_cast<int>(std::int64_t{length} * (pos - low) / (std::int64_t{high} - low));
}

}  // namespace plat::controls
