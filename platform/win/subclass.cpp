// SetWindowSubclass and its dispatcher.
//
// Entries are never erased while a message is passing through the stack: removal marks them, and
// the marked ones are dropped once no call is running. Each running call keeps a frame with the
// position it has reached, so DefSubclassProc knows which procedure comes next even when messages
// nest (a subclass sending a message to its own window starts a new frame).
#include "platform/win/subclass.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/win/messages.h"
#include "platform/win/window.h"
#include "platform/win/window_system.h"

namespace plat {
namespace win {

struct SubclassEntry {
  SUBCLASSPROC proc;
  UINT_PTR id;
  DWORD_PTR ref_data;
  bool removed = false;
};

struct SubclassStack {
  std::vector<std::shared_ptr<SubclassEntry>> entries;  // oldest first
  WNDPROC original = nullptr;  // the procedure the dispatcher passes the last message on to
  bool installed = false;      // the dispatcher is in the window's procedure chain
  int running = 0;             // calls passing through the stack now

  std::shared_ptr<SubclassEntry> Live(SUBCLASSPROC proc, UINT_PTR id) const {
    for (const auto& e : entries) {
      if (!e->removed && e->proc == proc && e->id == id) return e;
    }
    return nullptr;
  }
  bool Empty() const {
    return std::none_of(entries.begin(), entries.end(), [](const auto& e) { return !e->removed; });
  }
  void DropRemoved() {
    if (running == 0) std::erase_if(entries, [](const auto& e) { return e->removed; });
  }
};

}  // namespace win

namespace {

using win::SubclassEntry;
using win::SubclassStack;
using win::Sys;

struct Frame {
  HWND hwnd;
  std::shared_ptr<SubclassStack> stack;
  std::size_t next;  // entries below this index are still to be called
};

std::vector<Frame>& Frames() {
  static std::vector<Frame> frames;  // user-interface thread only
  return frames;
}

LRESULT Dispatcher(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);

// Calls the next live procedure below the frame's position, else the original procedure.
LRESULT CallNext(std::size_t frame_index, UINT msg, WPARAM wparam, LPARAM lparam) {
  Frame& frame = Frames()[frame_index];
  const HWND hwnd = frame.hwnd;
  // Once the window is gone nothing below may see its messages: their data may be freed already.
  if (!Sys().Find(hwnd)) return 0;
  std::shared_ptr<SubclassStack> stack = frame.stack;
  std::size_t i = std::min(frame.next, stack->entries.size());
  while (i > 0) {
    --i;
    std::shared_ptr<SubclassEntry> entry = stack->entries[i];
    if (entry->removed) continue;
    Frames()[frame_index].next = i;
    return entry->proc(hwnd, msg, wparam, lparam, entry->id, entry->ref_data);
  }
  Frames()[frame_index].next = 0;
  WNDPROC original = stack->original;
  if (original == nullptr || original == &Dispatcher) return DefWindowProc(hwnd, msg, wparam, lparam);
  return CallWindowProc(original, hwnd, msg, wparam, lparam);
}

void RestoreIfEmpty(HWND hwnd, SubclassStack& stack) {
  if (!stack.installed || !stack.Empty()) return;
  win::Window* w = Sys().Find(hwnd);
  // A procedure installed in front of the dispatcher still calls it; it then passes straight on.
  if (w == nullptr || w->proc != &Dispatcher) return;
  w->proc = stack.original;
  stack.installed = false;
}

LRESULT Dispatcher(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  win::Window* w = Sys().Find(hwnd);
  std::shared_ptr<SubclassStack> stack = w != nullptr ? w->subclasses : nullptr;
  if (!stack) return DefWindowProc(hwnd, msg, wparam, lparam);
  auto& frames = Frames();
  frames.push_back(Frame{hwnd, stack, stack->entries.size()});
  const std::size_t index = frames.size() - 1;
  ++stack->running;
  struct Unwind {
    std::shared_ptr<SubclassStack> stack;
    ~Unwind() {
      Frames().pop_back();
      --stack->running;
      stack->DropRemoved();
    }
  } unwind{stack};
  LRESULT result = CallNext(index, msg, wparam, lparam);
  if (msg == WM_NCDESTROY) {
    // The window is about to go: no subclass outlives it.
    for (auto& e : stack->entries) e->removed = true;
    RestoreIfEmpty(hwnd, *stack);
  }
  return result;
}

}  // namespace

BOOL SetWindowSubclass(HWND hwnd, SUBCLASSPROC proc, UINT_PTR id, DWORD_PTR ref_data) {
  win::Window* w = Sys().Lookup(hwnd);
  if (w == nullptr) return FALSE;
  if (proc == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (!w->subclasses) w->subclasses = std::make_shared<SubclassStack>();
  SubclassStack& stack = *w->subclasses;
  if (auto existing = stack.Live(proc, id)) {
    existing->ref_data = ref_data;
    return TRUE;
  }
  stack.entries.push_back(std::make_shared<SubclassEntry>(SubclassEntry{proc, id, ref_data}));
  if (!stack.installed) {
    stack.original = w->proc;
    w->proc = &Dispatcher;
    stack.installed = true;
  }
  return TRUE;
}

BOOL GetWindowSubclass(HWND hwnd, SUBCLASSPROC proc, UINT_PTR id, DWORD_PTR* ref_data) {
  win::Window* w = Sys().Lookup(hwnd);
  if (w == nullptr || !w->subclasses) return FALSE;
  auto entry = w->subclasses->Live(proc, id);
  if (!entry) return FALSE;
  if (ref_data != nullptr) *ref_data = entry->ref_data;
  return TRUE;
}

BOOL RemoveWindowSubclass(HWND hwnd, SUBCLASSPROC proc, UINT_PTR id) {
  win::Window* w = Sys().Lookup(hwnd);
  if (w == nullptr || !w->subclasses) return FALSE;
  std::shared_ptr<SubclassStack> stack = w->subclasses;
  auto entry = stack->Live(proc, id);
  if (!entry) return FALSE;
  entry->removed = true;
  stack->DropRemoved();
  RestoreIfEmpty(hwnd, *stack);
  return TRUE;
}

LRESULT DefSubclassProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  auto& frames = Frames();
  for (std::size_t i = frames.size(); i > 0; --i) {
    if (frames[i - 1].hwnd != hwnd) continue;
    const std::size_t saved = frames[i - 1].next;
    LRESULT result = CallNext(i - 1, msg, wparam, lparam);
    Frames()[i - 1].next = saved;  // a second call from the same procedure starts from the same place
    return result;
  }
  // Not called from inside the stack of this window: there is no "next" to go to.
  return DefWindowProc(hwnd, msg, wparam, lparam);
}

}  // namespace plat
