#pragma once
#include <functional>
#include <vector>

#include "core/services/ReplyReceiver.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/Scene.h"

namespace zel {

// The none marker of the caller lists: no one wants the reply.
inline constexpr int kNoCaller = -4;

// Who receives a reply: one object (held weakly, so a caller that is gone is skipped), every
// live object of a kind, or no one.
class CallerRef {
 public:
  CallerRef() = default;  // no one
  // Only the none marker converts from a number.
  CallerRef(int none_marker) : none_(none_marker == kNoCaller) {}           // NOLINT: reads like -4
  CallerRef(Object* object) : object_(object), none_(object == nullptr) {}  // NOLINT

  // Every live instance of T in the current scene.
  template <class T>
  static CallerRef Kind() {
    CallerRef r;
    r.none_ = false;
    r.kind_ = [](Scene& scene) {
      std::vector<ReplyReceiver*> out;
      for (T* t : scene.All<T>())
        if (auto* rr = dynamic_cast<ReplyReceiver*>(t)) out.push_back(rr);
      return out;
    };
    return r;
  }

  bool is_none() const { return none_; }

  // The receivers alive now.
  std::vector<ReplyReceiver*> Receivers(Scene& scene) const {
    if (none_) return {};
    if (kind_) return kind_(scene);
    if (auto* rr = dynamic_cast<ReplyReceiver*>(object_.get())) return {rr};
    return {};
  }

 private:
  Handle<Object> object_;
  std::function<std::vector<ReplyReceiver*>(Scene&)> kind_;
  bool none_ = true;
};

}  // namespace zel
