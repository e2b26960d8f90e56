#pragma once
#include "engine/Handle.h"
#include "engine/Object.h"

namespace zel {

// An object that asks a sign-in object to call it back: the sign-in writes the number of
// the operation into caller_event and runs that operation, only while the caller lives.
class SignInCaller {
 public:
  virtual ~SignInCaller() = default;
  int caller_event = -1;
  virtual void RunCallerEvent(int operation) = 0;
};

// The single callback slot of a sign-in object (-1 in both: none).
struct SignInCallback {
  Handle<Object> caller_object;
  int caller_event = -1;

  bool empty() const { return caller_object.empty(); }
  // Runs the callback when its object still exists; the slot is left empty.
  void RunAndClear() {
    Object* o = caller_object.get();
    const int event = caller_event;
    caller_object = Handle<Object>();
    caller_event = -1;
    if (auto* c = dynamic_cast<SignInCaller*>(o)) {
      c->caller_event = event;
      c->RunCallerEvent(event);
    }
  }
};

}  // namespace zel
