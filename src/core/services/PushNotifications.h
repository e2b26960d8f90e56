#pragma once

namespace zel {

class Game;
class Object;
class Scene;

// Push notifications. Until they are wired in there are none.
class PushNotifications {
 public:
  virtual ~PushNotifications() = default;

  // Creates the long-lived push object in the scene and returns it (or nullptr).
  virtual Object* CreatePushNotification(Game&, Scene&) { return nullptr; }
};

}  // namespace zel
