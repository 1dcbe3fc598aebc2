/*
 * Maps a framework message number back to its name, using the same X-macro table that defines the
 * constants.
 */
#include "framework/controls/notifications.h"

namespace fw {

std::string_view FrameworkMessageName(plat::UINT msg) {
  switch (msg) {
#define Q88_FRAMEWORK_MESSAGE_CASE(name, value) \
  case value: return #name;
    Q88_FRAMEWORK_MESSAGES(Q88_FRAMEWORK_MESSAGE_CASE)
#undef Q88_FRAMEWORK_MESSAGE_CASE
    default: return {};
  }
}

}  // namespace fw
