/*
 * Searches and drains the queue's three deques. Posted and input messages are found by the first
 * match in arrival order and are erased only when the caller asks. Raw input leaves strictly from
 * the front. DropWindow clears a window's posted and input messages, but not its raw input.
 */
#include "platform/win/message_queue.h"

#include <algorithm>

namespace plat::win {

namespace {

std::optional<MSG> Take(std::deque<MSG>& queue, const MessageQueue::Match& match, bool remove) {
  // With remove false the message stays where it is, so the next call finds the same one; this is
  // how PM_NOREMOVE peeks.
  auto it = std::find_if(queue.begin(), queue.end(), match);
  if (it == queue.end()) return std::nullopt;
  MSG m = *it;
  if (remove) queue.erase(it);
  return m;
}

}  // namespace

std::optional<MSG> MessageQueue::TakePosted(const Match& match, bool remove) { return Take(posted_, match, remove); }

std::optional<MSG> MessageQueue::TakeInput(const Match& match, bool remove) { return Take(input_, match, remove); }

void MessageQueue::DropWindow(HWND hwnd) {
  std::erase_if(posted_, [hwnd](const MSG& m) { return m.hwnd == hwnd; });
  std::erase_if(input_, [hwnd](const MSG& m) { return m.hwnd == hwnd; });
}

std::optional<RawInput> MessageQueue::PopRaw() {
  if (raw_.empty()) return std::nullopt;
  RawInput in = std::move(raw_.front());
  raw_.pop_front();
  return in;
}

// Looks through every waiting raw entry, not only the next one, so a focus gain queued behind
// other input still counts.
bool MessageQueue::FocusGainPending() const {
  return std::any_of(raw_.begin(), raw_.end(),
                     [](const RawInput& r) { return r.kind == RawInput::Kind::kFocus && r.down; });
}

}  // namespace plat::win
