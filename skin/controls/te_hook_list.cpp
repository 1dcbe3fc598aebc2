/*
 * Keeps one THookList for the process in a function-local slot: EnsureHookList makes it, HookList
 * reads it or returns null, and FreeHookList destroys it. The list owns each TControlHook and a
 * hidden window whose property points back to the list. Requests posted to that window reach
 * HookWindowProc, which finds the list through the property and hands them to HandleRequest.
 * Exceptions from a request go to the framework's control exception handler instead of leaving the
 * window procedure. The destructor frees every control hook, then removes the property and
 * destroys the window.
 */
#include "skin/controls/te_hook_list.h"

#include <algorithm>

#include "framework/controls/application.h"
#include "platform/win/win.h"
#include "skin/controls/te_control_hook.h"

namespace te {

namespace {

constexpr const char* kHookWindowClass = "TTeHookWindow";
constexpr const char* kHookListProp = "Q88.HookList";

// A function-local static, so the slot exists from its first use whatever the order of static
// initialisation.
std::unique_ptr<THookList>& ProcessHookList() {
  static std::unique_ptr<THookList> list;
  return list;
}

}  // namespace

THookList* HookList() { return ProcessHookList().get(); }

THookList& EnsureHookList() {
  auto& list = ProcessHookList();
  if (list == nullptr) list = std::make_unique<THookList>();
  return *list;
}

void FreeHookList() {
  // Taken out of its slot first, so the control hooks it frees no longer post to it.
  std::unique_ptr<THookList> list = std::move(ProcessHookList());
  // While the list is torn down the slot is already null, so HookList answers null to anything its
  // control hooks run.
  list.reset();
}

THookList::THookList() { MakeWindow(); }

plat::HWND THookList::HookWindow() {
  // IsWindow catches a handle destroyed elsewhere; a remade window gets the property again in
  // MakeWindow.
  if (window_ == nullptr || !plat::IsWindow(window_)) MakeWindow();
  return window_;
}

void THookList::MakeWindow() {
  plat::WNDCLASSEX wc;
  // The class is registered only once; later lists reuse it.
  if (!plat::GetClassInfoEx(nullptr, kHookWindowClass, &wc)) {
    plat::WNDCLASSEX reg;
    reg.lpfnWndProc = &THookList::HookWindowProc;
    reg.lpszClassName = kHookWindowClass;
    plat::RegisterClassEx(&reg);
  }
  window_ = plat::CreateWindowEx(0, kHookWindowClass, "", plat::WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr,
                                 nullptr);
  // The property lets the static window procedure find this list.
  if (window_ != nullptr) plat::SetProp(window_, kHookListProp, this);
}

THookList::~THookList() {
  while (!items_.empty()) Free(items_.back().get());
  if (window_ != nullptr && plat::IsWindow(window_)) {
    // Removed before destruction, so a message that arrives late finds no list and is dropped.
    plat::RemoveProp(window_, kHookListProp);
    plat::DestroyWindow(window_);
  }
}

bool THookList::Contains(const TControlHook* hook) const {
  return hook != nullptr &&
         std::any_of(items_.begin(), items_.end(), [hook](const auto& item) { return item.get() == hook; });
}

TControlHook* THookList::Find(const fw::TWinControl* control) const {
  if (control == nullptr) return nullptr;
  for (const auto& item : items_) {
    // Control hooks whose control is gone or that are being destroyed are skipped, so the caller
    // adds a fresh one for the control.
    if (item->Control() == control && item->ControlAlive() && !item->IsDestroying()) return item.get();
  }
  return nullptr;
}

TControlHook* THookList::Add() {
  items_.push_back(std::make_unique<TControlHook>());
  return items_.back().get();
}

void THookList::Free(TControlHook* hook) {
  auto it = std::find_if(items_.begin(), items_.end(), [hook](const auto& item) { return item.get() == hook; });
  // A pointer not in the list is ignored.
  if (it == items_.end()) return;
  std::unique_ptr<TControlHook> leaving = std::move(*it);
  // Erased before the destructor runs, so Contains and Find no longer see a control hook that is
  // being freed.
  items_.erase(it);
  leaving.reset();
}

void THookList::HandleRequest(plat::UINT msg, plat::LPARAM lparam) {
  auto* hook = reinterpret_cast<TControlHook*>(lparam);
  // A control hook freed since the request was posted is not in the list, so its stale pointer is
  // never used.
  if (!Contains(hook)) return;
  if (msg == kHookReinstall) {
    hook->Install();
  } else if (hook->HookCount() == 0) {
    Free(hook);
  }
}

plat::LRESULT THookList::HookWindowProc(plat::HWND hwnd, plat::UINT msg, plat::WPARAM wparam, plat::LPARAM lparam) {
  if (msg != kHookReinstall && msg != kHookRelease) return plat::DefWindowProc(hwnd, msg, wparam, lparam);
  auto* list = static_cast<THookList*>(plat::GetProp(hwnd, kHookListProp));
  // Null once the destructor has removed the property.
  if (list == nullptr) return 0;
  try {
    list->HandleRequest(msg, lparam);
  } catch (...) {
    fw::HandleControlException(nullptr);
  }
  return 0;
}

}  // namespace te
