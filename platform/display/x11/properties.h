// Reading and writing window properties. Xlib hands format-32 data as arrays of `long` whatever
// the platform's long width; these helpers keep that detail in one place.
#pragma once

#include "platform/display/x11/xlib.h"

#include <string>
#include <vector>

namespace plat::display::x11 {

// Items of a format-32 property of `type` (AnyPropertyType accepts any); empty when it is absent
// or of another type or format.
std::vector<unsigned long> ReadWindowProperty(Display* display, Window window, Atom property, Atom type);

// The bytes of a format-8 property of `type` (AnyPropertyType accepts any).
bool ReadByteProperty(Display* display, Window window, Atom property, Atom type, std::string& bytes);

void WriteLongProperty(Display* display, Window window, Atom property, Atom type,
                       const std::vector<unsigned long>& items);
void WriteByteProperty(Display* display, Window window, Atom property, Atom type, const std::string& bytes);

}  // namespace plat::display::x11
