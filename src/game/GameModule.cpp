#include "game/GameModule.h"

#include "core/Game.h"
#include "core/Language.h"
#include "core/services/SeatRoster.h"
#include "game/Action_Background.h"
#include "game/GameRoomLayout.h"
#include "game/Game_Controller.h"
#include "game/LevelBackButton.h"
#include "game/Player.h"
#include "game/SentencePanel.h"
#include "game/SentenceSlot.h"

namespace zel {

namespace {

std::vector<Player*> LiveSeats(Game& game) {
  if (!game.engine.HasCurrentScene()) return {};
  return game.engine.scene().All<Player>();
}

class RoomSeatRoster : public SeatRoster {
 public:
  std::vector<std::string> SeatNames(Game& g) override {
    std::vector<std::string> names;
    for (Player* p : LiveSeats(g)) names.push_back(StringUpperPolishCharacters(p->name));
    return names;
  }
  std::vector<std::string> SeatAvatars(Game& g) override {
    std::vector<std::string> avatars;
    for (Player* p : LiveSeats(g))
      if (!p->profile_avatar.empty()) avatars.push_back(p->profile_avatar);
    return avatars;
  }
};

}  // namespace

void RegisterGameModule(Game& game) {
  game.engine.RegisterScene("Level", {kLevelSceneWidth, kLevelSceneHeight, [](Scene& s) {
                                        s.background = Color::Rgb(70, 150, 220);
                                        s.Create<Game_Controller>();
                                      }});

  // Default art of the room's kinds, warmed up at start.
  Engine& e = game.engine;
  e.RegisterKindArt("Game_Controller", Game_Controller::kBackgroundSprite);
  e.RegisterKindArt("SentencePanel", SentencePanel::kPanelSprite);
  e.RegisterKindArt("SentencePanel_hint", SentencePanel::kHintBarSprite);
  e.RegisterKindArt("SentenceSlot", SentenceSlot::kSprite);
  e.RegisterKindArt("SentenceSlot_gold", SentenceSlot::kGoldSprite);
  e.RegisterKindArt("SentenceSlot_pink", SentenceSlot::kPinkSprite);
  e.RegisterKindArt("SentenceSlot_cursor", SentenceSlot::kCursorSprite);
  e.RegisterKindArt("Player_disc", Player::kDiscSprite);
  for (int i = 0; i < 4; ++i)
    e.RegisterKindArt("Player_" + std::to_string(i), "spr_avatar_bg_" + std::to_string(i));
  e.RegisterKindArt("Action_Background", Action_Background::kSprite);
  e.RegisterKindArt("LevelBackButton", LevelBackButton::kSprite);

  // What the seats show, so new bots pick other names and portraits.
  game.SetSeatRoster(std::make_unique<RoomSeatRoster>());
}

}  // namespace zel
