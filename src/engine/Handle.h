#pragma once
#include <cstdint>

#include "engine/Engine.h"

namespace zel {

// A weak reference to an object: it answers nullptr once the object is destroyed, so a
// reply that arrives for a caller that is gone is simply dropped.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* object)  // NOLINT: implicit on purpose, a handle stands for its object
      : engine_(object ? &object->engine() : nullptr), id_(object ? object->id() : 0) {}

  T* get() const {
    if (!engine_ || id_ == 0) return nullptr;
    return dynamic_cast<T*>(engine_->FindLive(id_));
  }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return get(); }
  std::uint64_t id() const { return id_; }
  bool empty() const { return id_ == 0; }

 private:
  Engine* engine_ = nullptr;
  std::uint64_t id_ = 0;
};

}  // namespace zel
