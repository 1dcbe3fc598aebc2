/*
 * Fills every Atoms field from its name in Q88_X11_ATOM_TABLE with a single XInternAtoms request.
 */
#include "platform/display/x11/atoms.h"

#include <array>

namespace plat::display::x11 {

bool Atoms::Intern(Display* display) {
#define Q88_X11_ATOM_NAME(field, name) const_cast<char*>(name),
  std::array names{Q88_X11_ATOM_TABLE(Q88_X11_ATOM_NAME)};
#undef Q88_X11_ATOM_NAME
#define Q88_X11_ATOM_ADDRESS(field, name) &field,
  std::array fields{Q88_X11_ATOM_TABLE(Q88_X11_ATOM_ADDRESS)};
#undef Q88_X11_ATOM_ADDRESS
  static_assert(names.size() == fields.size());

  std::array<Atom, names.size()> atoms{};
  if (!XInternAtoms(display, names.data(), static_cast<int>(names.size()), False, atoms.data())) return false;
  // Names and field addresses come from the same table in the same order, so index i pairs each
  // name with its own field.
  for (std::size_t i = 0; i < atoms.size(); ++i) *fields[i] = atoms[i];
  return true;
}

}  // namespace plat::display::x11
