#pragma once
#include <string>

#include "WebGameHarness.h"
#include "multiplayer/AddGameButton.h"
#include "multiplayer/FbGamesGrid.h"
#include "multiplayer/FbGamesGridObject.h"
#include "multiplayer/FbModeButton.h"
#include "multiplayer/FriendOnGrid.h"
#include "multiplayer/InviteFriendsPanel.h"
#include "multiplayer/MultiPlayerMenu.h"
#include "worldmap/Top_Panel_Tab.h"

namespace zel::test {

// The Facebook games list once it takes taps: built, its pictures matched, slid in.
inline FbGamesGrid* ReadyList(TestGame& t) {
  FbGamesGrid* grid = t.Find<FbGamesGrid>();
  return grid && grid->objectReady == 1 && grid->fbImagesLoaded == 1 && !grid->sliding_in ? grid
                                                                                          : nullptr;
}

inline FbGamesGridObject* ListRow(TestGame& t, int room) {
  for (FbGamesGridObject* r : SceneOf(t).All<FbGamesGridObject>())
    if (r->roomId == room) return r;
  return nullptr;
}

// From the world map: the multiplayer tab, then the Facebook mode button (which signs in
// first when it has to); true once the list takes taps.
inline bool OpenFacebookList(WebGame& w, TestGame& t, int max_frames = 600) {
  w.TapOn(t, t.Find<MultiPlayerButton>());
  auto menu = [&] { return t.Find<MultiPlayerMenu>(); };
  if (w.Until([&] { return menu() && !menu()->sliding_in(); }, 240) < 0) return false;
  w.Step(30);
  w.TapOn(t, t.Find<FbModeButton>());
  return w.Until([&] { return ReadyList(t) != nullptr; }, max_frames) >= 0;
}

// The add-game button under the list, then the invite panel once its rows are in.
inline InviteFriendsPanel* OpenInvitePanel(WebGame& w, TestGame& t) {
  w.TapOn(t, t.Find<AddGameButton>());
  InviteFriendsPanel* panel = nullptr;
  w.Until(
      [&] {
        panel = t.Find<InviteFriendsPanel>();
        return panel && !panel->Fading() && !panel->Rows().empty();
      },
      240);
  return panel && !panel->Fading() && !panel->Rows().empty() ? panel : nullptr;
}

inline FriendOnGrid* InviteRow(InviteFriendsPanel& panel, const std::string& facebook_id) {
  for (FriendOnGrid* r : panel.Rows())
    if (r->FacebookId() == facebook_id) return r;
  return nullptr;
}

// Chooses the friend's row and starts the game; the room the open list then shows, or -1
// when the server was not asked or the list did not show one new game.
inline int InviteAndStart(WebGame& w, TestGame& t, FriendOnGrid* row) {
  if (!row) return -1;
  const int created = w.server.CountOf(kRooms, 4);
  w.Tap(t, row->x - 300, row->y + 50);
  w.Step(40);  // the row's flip and the start button's grey look fading
  w.TapOn(t, t.Find<InviteFriendsButton>());
  if (w.Until([&] { return w.server.CountOf(kRooms, 4) == created + 1; }, 120) < 0) return -1;
  // The create reply refreshes the open list.
  const int shown = w.Until(
      [&] {
        FbGamesGrid* list = ReadyList(t);
        return list && list->gridElements.size() == 1 && !t.Find<InviteFriendsPanel>();
      },
      600);
  return shown < 0 ? -1 : ReadyList(t)->gridElements[0]->roomId;
}

}  // namespace zel::test
