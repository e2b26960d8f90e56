/*
 * Makes the game room known to the engine: the "Level" scene with its size and set-up callback,
 * the list of sprites to prepare for it, and a roster of the seats in the current scene.
 */
#include "game/GameModule.h"

#include "core/Game.h"
#include "core/Language.h"
#include "core/SceneArtWarmer.h"
#include "core/UserPreferences.h"
#include "core/services/SeatRoster.h"
#include "game/GameRoomArt.h"
#include "game/GameRoomLayout.h"
#include "game/Game_Controller.h"
#include "game/Player.h"

namespace zel {

namespace {

std::vector<Player*> LiveSeats(Game& game) {
  // With no current scene there are no seats, so both roster lists come out empty.
  if (!game.engine.HasCurrentScene()) return {};
  return game.engine.scene().All<Player>();
}

class RoomSeatRoster : public SeatRoster {
 public:
  std::vector<std::string> SeatNames(Game& g) override {
    std::vector<std::string> names;
    // Hot-seat names are stored as entered while online ones are already upper-cased; converting
    // here gives one form to compare.
    for (Player* p : LiveSeats(g)) names.push_back(StringUpperPolishCharacters(p->name));
    return names;
  }
  std::vector<std::string> SeatAvatars(Game& g) override {
    std::vector<std::string> avatars;
    // Seats without a portrait are skipped, so positions here need not match those in SeatNames.
    for (Player* p : LiveSeats(g))
      if (!p->profile_avatar.empty()) avatars.push_back(p->profile_avatar);
    return avatars;
  }
};

}  // namespace

void RegisterGameModule(Game& game) {
  game.engine.RegisterScene("Level",
                            {kLevelSceneWidth, kLevelSceneHeight, [&game](Scene& s) {
                               s.background = Color::Rgb(70, 150, 220);
                               s.Create<Game_Controller>();
                               s.Create<SceneArtWarmer>(game.userPreferences().currentWorld);
                             }});
  game.engine.AddSceneArt("Level", [&game] { return GameRoomArt(game); });

  // What the seats show, so new bots pick other names and portraits.
  game.SetSeatRoster(std::make_unique<RoomSeatRoster>());
}

}  // namespace zel
