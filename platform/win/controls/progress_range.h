// The arithmetic of the progress bar: range, position and steps, and how many blocks show.
#pragma once

namespace plat::controls {

struct ProgressModel {
  int low = 0;
  int high = 100;
  int pos = 0;
  int step = 10;

  // Each answers the old value. Positions are kept inside the range; a range whose high end is
  // below its low end is taken as empty at the low end.
  int SetRange(int new_low, int new_high);
  int SetPos(int new_pos);
  int DeltaPos(int delta);
  // Steps on; past the high end it starts again from the low end.
  int StepIt();
  // The filled length out of `length` pixels.
  int FilledLength(int length) const;
};

}  // namespace plat::controls
