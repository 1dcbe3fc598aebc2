// Method references: a published method of a class (name and type-erased invoker) and a method bound
// to an object, as event properties store them. TEvent is the event field that controls declare.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "framework/classes/exceptions.h"

namespace fw {

class TObject;

struct TMethodInfo {
  std::string name;
  // std::function<void(TObject&, Args...)> for the method's argument list.
  std::any invoker;
};

struct TMethod {
  TObject* data = nullptr;
  const TMethodInfo* code = nullptr;

  bool Assigned() const { return data != nullptr && code != nullptr; }
  friend bool operator==(const TMethod&, const TMethod&) = default;
};

// An event: either a published method bound to an object (what the component stream stores and
// restores) or any callable set from code, which the stream does not see.
template <class... Args>
class TEvent {
 public:
  using Handler = std::function<void(Args...)>;

  TEvent() = default;
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, TEvent> &&
                                              std::is_constructible_v<Handler, F>>>
  TEvent(F&& handler) : handler_(std::forward<F>(handler)) {}

  void operator()(Args... args) const {
    if (handler_) handler_(args...);
  }
  explicit operator bool() const { return static_cast<bool>(handler_); }

  const TMethod& Method() const { return method_; }
  // Binds a published method; a method whose argument list differs from the event's is refused.
  void SetMethod(const TMethod& method) {
    if (!method.Assigned()) {
      handler_ = nullptr;
      method_ = {};
      return;
    }
    using Invoker = std::function<void(TObject&, Args...)>;
    const auto* invoker = std::any_cast<Invoker>(&method.code->invoker);
    if (invoker == nullptr) {
      throw EConvertError("Method " + method.code->name + " does not match the event");
    }
    TObject* target = method.data;
    Invoker call = *invoker;
    handler_ = [target, call](Args... args) { call(*target, args...); };
    method_ = method;
  }

 private:
  Handler handler_;
  TMethod method_;
};

using TNotifyEvent = TEvent<TObject*>;

}  // namespace fw
