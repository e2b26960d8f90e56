#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "multiplayer/DeletePlayerObject.h"
#include "multiplayer/HotseatButton.h"
#include "multiplayer/HotseatCancelButton.h"
#include "multiplayer/HotseatConfirm.h"
#include "multiplayer/HotseatPlayer.h"
#include "multiplayer/MultiPlayerMenu.h"
#include "support/Touch.h"
#include "worldmap/MapHarness.h"
#include "worldmap/Top_Panel_Tab.h"

namespace zel::test {

// The world map on a phone (so analytics events are recorded), booted and taking input.
inline TestGame::Options PhoneMapOptions(const std::string& language = "pl", bool draw = false) {
  TestGame::Options o = MapOptions(language, draw);
  o.os = "android";
  o.desktop_build = false;
  return o;
}

inline Scene& SceneOf(TestGame& t) {
  return t.game().engine.scene();
}

inline MultiPlayerMenu* Menu(TestGame& t) {
  return t.Find<MultiPlayerMenu>();
}

inline std::vector<std::string> SoundsSince(TestGame& t, size_t from) {
  std::vector<std::string> out;
  const auto& all = t.game().audio.started();
  for (size_t i = from; i < all.size(); ++i) out.push_back(all[i].first);
  return out;
}

inline int CountOf(const std::vector<std::string>& v, const std::string& s) {
  return static_cast<int>(std::count(v.begin(), v.end(), s));
}

inline int EventCount(TestGame& t, const std::string& category, const std::string& action) {
  int n = 0;
  for (const auto& e : t.scripted().analytics->events)
    if (e.category == category && e.action == action) ++n;
  return n;
}

// Presses the multiplayer tab and waits until the menu stands fully in.
inline void OpenMenu(TestGame& t) {
  TapOn(t, t.Find<MultiPlayerButton>());
  ASSERT_GE(t.RunUntil(
                [&] {
                  MultiPlayerMenu* m = Menu(t);
                  return m && m->x == 0 && !m->sliding_in();
                },
                120),
            0);
}

inline HotseatPlayer* Seat(TestGame& t, int i) {
  return Menu(t)->players.at(i).get();
}

// Every seat is at its place and every taken seat's remove button takes presses.
inline bool SetupSettled(TestGame& t) {
  MultiPlayerMenu* m = Menu(t);
  if (!m || m->players.size() != 4) return false;
  for (const auto& h : m->players) {
    HotseatPlayer* s = h.get();
    if (!s || s->animatingSlideIn || s->x != s->finalPosX || s->animatingPopUp ||
        s->animatingHide || s->updateName)
      return false;
    DeletePlayerObject* b = s->deletePlayerButton.get();
    if (!b || b->animatingPopUp || b->animatingHide) return false;
    if (s->ready == 1 && b->steeringEnabled != 1) return false;
  }
  HotseatCancelButton* cancel = t.Find<HotseatCancelButton>();
  return cancel && cancel->steeringEnabled == 1;
}

// Opens the menu and the hot-seat screen and waits until it has settled.
inline void OpenHotSeatSetup(TestGame& t) {
  OpenMenu(t);
  TapOn(t, t.Find<HotseatButton>());
  ASSERT_GE(t.RunUntil([&] { return SetupSettled(t); }, 240), 0);
}

// A tap on an empty seat adds a player; on a taken one, its remove button frees it.
inline void ToggleSeat(TestGame& t, int i) {
  HotseatPlayer* s = Seat(t, i);
  if (s->ready == 1)
    TapOn(t, s->deletePlayerButton.get());
  else
    TapOn(t, s);
  ASSERT_GE(t.RunUntil([&] { return SetupSettled(t); }, 240), 0);
}

}  // namespace zel::test
