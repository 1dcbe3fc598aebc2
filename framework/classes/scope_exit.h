// ScopeExit: runs a clean-up when a scope is left, by return or by exception.
//
// It replaces the pattern `try { work; } catch (...) { undo; throw; } undo;` for flags, update
// counts and borrowed handles that must be put back whatever happens. A clean-up that throws while
// the scope is left normally passes its exception on, as the plain call after the block did; while
// an exception is already leaving the scope, the clean-up's own exception is dropped so that the
// first one, the cause, is the one the caller sees.
#pragma once

#include <exception>
#include <utility>

namespace fw {

template <class CleanUp>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(CleanUp clean_up) : clean_up_(std::move(clean_up)), exceptions_(std::uncaught_exceptions()) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

  ~ScopeExit() noexcept(false) {
    if (std::uncaught_exceptions() > exceptions_) {
      try {
        clean_up_();
      } catch (...) {
      }
    } else {
      clean_up_();
    }
  }

 private:
  CleanUp clean_up_;
  int exceptions_;
};

// Sets a variable for the length of a scope and puts the old value back when it is left.
template <class T>
class [[nodiscard]] ScopedValue {
 public:
  ScopedValue(T& slot, T value) : slot_(slot), saved_(std::move(slot)) { slot_ = std::move(value); }
  ~ScopedValue() { slot_ = std::move(saved_); }
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;

 private:
  T& slot_;
  T saved_;
};

}  // namespace fw
