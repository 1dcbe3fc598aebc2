/*
 * Wraps XGetWindowProperty and XChangeProperty. ReadRaw fetches a whole property and rejects it on
 * a type or format mismatch, freeing the Xlib buffer itself; the public readers copy accepted data
 * into a vector or string and free the buffer. Writers always replace the property.
 */
#include "platform/display/x11/properties.h"

#include <X11/Xatom.h>

namespace plat::display::x11 {

namespace {

// Reads the whole property; `expected_format` 0 accepts any.
bool ReadRaw(Display* display, Window window, Atom property, Atom type, int expected_format,
             Atom& actual_type, int& format, unsigned long& count, unsigned char*& data) {
  unsigned long remaining = 0;
  data = nullptr;
  // The length is in 32-bit units; a quarter gigabyte is more than any property we read.
  int status = XGetWindowProperty(display, window, property, 0, 0x4000000L, False, type, &actual_type, &format,
                                  &count, &remaining, &data);
  // A failed request or an absent property leaves no buffer to free.
  if (status != Success || data == nullptr) return false;
  // A wrong type or format frees whatever buffer came back and reports failure.
  if ((type != AnyPropertyType && actual_type != type) || (expected_format != 0 && format != expected_format)) {
    XFree(data);
    data = nullptr;
    return false;
  }
  return true;
}

}  // namespace

std::vector<unsigned long> ReadWindowProperty(Display* display, Window window, Atom property, Atom type) {
  Atom actual_type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> items;
  // Failure gives an empty vector, so an absent property and an empty one look alike.
  if (!ReadRaw(display, window, property, type, 32, actual_type, format, count, data)) return items;
  // Xlib widens each 32-bit item into a long with sign extension; the protocol's items are
  // unsigned 32-bit values.
  const auto* longs = reinterpret_cast<const unsigned long*>(data);
  items.reserve(count);
  // On a 64-bit long, a sign-extended item 0xFFFFFFFFFFFFFFFF becomes 0xFFFFFFFF again; with a
  // 32-bit long the mask changes nothing.
  for (unsigned long i = 0; i < count; ++i) items.push_back(longs[i] & 0xFFFFFFFFul);
  XFree(data);
  return items;
}

bool ReadByteProperty(Display* display, Window window, Atom property, Atom type, std::string& bytes) {
  Atom actual_type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned char* data = nullptr;
  if (!ReadRaw(display, window, property, type, 8, actual_type, format, count, data)) return false;
  // For format 8, count is the byte count.
  bytes.assign(reinterpret_cast<const char*>(data), count);
  XFree(data);
  return true;
}

void WriteLongProperty(Display* display, Window window, Atom property, Atom type,
                       const std::vector<unsigned long>& items) {
  // Format-32 data goes to Xlib as an array of longs, and the count is items, not bytes.
  XChangeProperty(display, window, property, type, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(items.data()), static_cast<int>(items.size()));
}

void WriteByteProperty(Display* display, Window window, Atom property, Atom type, const std::string& bytes) {
  // Format 8, so the length is the string's byte count.
  XChangeProperty(display, window, property, type, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
}

}  // namespace plat::display::x11
