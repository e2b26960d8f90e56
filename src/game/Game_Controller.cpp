/*
 * Builds and runs the game room. OnCreate prepares the wheel, the widgets and then the seats,
 * whose kind and number depend on the game mode, and finally starts the first turn or restores a
 * reopened game. The other objects are reached through handles that are checked before use, and
 * `players` with the index `turn` says who is playing. The remaining methods handle leaving: a
 * long pause during an online game, the back key and the release of the wheel.
 */
#include "game/Game_Controller.h"

#include <cmath>
#include <limits>

#include "core/Alphabets.h"
#include "core/Display.h"
#include "core/Language.h"
#include "core/SceneCovers.h"
#include "core/UserPreferences.h"
#include "core/Utilities.h"
#include "core/Wheels.h"
#include "core/services/AdsClient.h"
#include "engine/Canvas.h"
#include "game/Action_Background.h"
#include "game/Action_Notification.h"
#include "game/Bot.h"
#include "game/GameRoomLayout.h"
#include "game/LevelBackButton.h"
#include "game/Player_Network.h"
#include "game/SentencePanel.h"
#include "game/SolvingKeyboard.h"
#include "game/Tickets_Panel.h"
#include "game/VowelsKeyboard.h"
#include "game/Wheel.h"
#include "game/Win_Panel.h"
#include "platform/RecordNumber.h"

namespace zel {

namespace {

// A seat entry's number that may arrive as a number or as text; `fallback` when neither.
int EntryNumber(const Record& entry, const char* key, int fallback) {
  // An entry that is no object, lacks the key or holds a number outside the int range also gives
  // the fallback.
  if (!entry.is_object() || !entry.contains(key)) return fallback;
  return static_cast<int>(RecordWholeNumber(entry[key], std::numeric_limits<int>::min(),
                                            std::numeric_limits<int>::max())
                              .value_or(fallback));
}

std::string EntryText(const Record& entry, const char* key) {
  if (!entry.is_object() || !entry.contains(key)) return "";
  const Record& v = entry[key];
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number()) return NumberToText(v.get<double>());
  return "";
}

// A web-mode portrait: the index into the gender's list; one the list does not hold gives
// its first portrait.
std::string PortraitAt(Game& game, int gender, int index) {
  const auto& list = gender == 1 ? game.ManProfiles : game.WomanProfiles;
  if (list.empty()) return "";
  if (index < 0 || index >= static_cast<int>(list.size())) return list.front();
  return list[static_cast<size_t>(index)];
}

// Seat x positions by the number of seats, left to right.
std::vector<double> SeatXs(size_t count) {
  switch (count) {
    case 2:
      return {118, 438};
    case 3:
      return {38, 278, 518};
    case 4:
      return {8, 188, 368, 548};
    default: {
      // No starter makes other counts; spread them evenly rather than off the screen.
      std::vector<double> xs;
      // Each seat sits in the middle of an equal share of the free width, so a single seat is
      // centred: (720 - frame width) * 0.5.
      for (size_t i = 0; i < count; ++i)
        xs.push_back((kLevelSceneWidth - Player::kFrameWidth) * (i + 0.5) / count);
      return xs;
    }
  }
}

}  // namespace

Game_Controller::~Game_Controller() = default;

// An index outside the list gives null instead of failing. SeatOnTurn relies on this while `turn`
// is still -1.
Player* Game_Controller::Seat(int i) const {
  if (i < 0 || i >= static_cast<int>(players.size())) return nullptr;
  return players[static_cast<size_t>(i)].get();
}

Player* Game_Controller::SeatOnTurn() const {
  return Seat(turn);
}

// Keeps the callback together with a handle to its listener. OnCreate empties the list after
// making the widgets, so registrations made before that point are lost; the seats are created
// later and can register.
void Game_Controller::RegisterEventReceiver(Object& listener, std::function<void()> receiveEvent) {
  eventsReceivers.push_back({Handle<Object>(&listener), std::move(receiveEvent)});
}

// The steps depend on their order: the wheel values are loaded before the wheel is built, and the
// sentence panel must exist before the seats, because bots receive it.
void Game_Controller::OnCreate() {
  depth = GameRoomDepth::Background;
  Globals& g = globals();
  // 1. The view, and the fade that uncovers the room.
  ComputeViewportDimensions(game(), g.DisplayWidth, g.DisplayHeight, 0);
  scene().Create<EnterRoomAnimation>();
  // 2.
  time = engine().now_micros() / 1000;
  // The starting value for a new game; sync_moves replaces it when a Facebook game is reopened.
  g.InternetMoveId = 1;
  players.clear();
  turn = -1;
  vowel_price = get_vowel_price(game());
  // 3-4.
  LoadWheel();
  active_buy_vowel_button = 1;
  show_spin_button = 1;
  // 5.
  Wheel* w = scene().Create<Wheel>();
  // BuildPieces follows the assignment, so that it finds the loaded values.
  w->on_wheel_pieces = wheel_values;
  w->BuildPieces();
  // The wheel exists from the start but stays inactive. OnBackUp reads this flag to tell whether
  // the wheel is open.
  w->SetActive(false);
  wheel = w;
  // 6-7.
  CreateWidgets();
  // 8.
  game_finished = 0;
  eventsReceivers.clear();
  // 9.
  SentencePanel* board = senetencePanel.get();
  // With no usable sentence, no seats are made and no turn starts; the room is left through the
  // back button's own route.
  if (board && board->sentence_refused) {
    game().log.Error("the game room cannot show its sentence and goes back to the map");
    if (LevelBackButton* back = backButton.get()) back->LeaveGame();
  } else if (g.currentBotType != -1 || !g.players.empty()) {
    SetUpSeats();
  }
  // 10.
  game().audio.StopAllNamed("snd_world_loop");
  // 11.
  if (DetectGameMode(g) != GameMode::FacebookGame ||
      wasEnterSoundPlayed(game(), g.roomIdInternet) == 0)
    PlaySound(game(), "GameRoomEntrySound", 0);
  // 12. The ad-data client counts finished levels (Polish only, where it exists).
  if (game().ServerAdsController) game().ads().SendLevelFinished(game());
}

// Only single player chooses the wheel by bot type. Hot seat and both online kinds share the
// multiplayer wheel, and a room without a mode gets the fallback type.
void Game_Controller::LoadWheel() {
  const Globals& g = globals();
  switch (DetectGameMode(g)) {
    case GameMode::SinglePlayer:
      wheel_values =
          load_wheel_from_file(game(), game().userPreferences().currentWorld, g.currentBotType);
      break;
    case GameMode::None:
      wheel_values =
          load_wheel_from_file(game(), game().userPreferences().currentWorld, FallbackWheelType);
      break;
    default:
      wheel_values =
          load_wheel_from_file(game(), game().userPreferences().currentWorld, MultiplayerWheelType);
      break;
  }
}

void Game_Controller::CreateWidgets() {
  const View& v = scene().view();
  const double h = v.h;
  // Everything below hangs from this line. A view 1280 high puts it at 866 and the hint button at
  // 1149.
  const double panel_top = h - kActionPanelHeight;
  vowelKeyboardPosX = consonantKeyboardPosX = 0;
  vowelKeyboardPosY = consonantKeyboardPosY = panel_top;
  solveKeyboardPosX = 0;
  // A keyboard of five or more rows opens 65 units higher: at 704 instead of 769 for a panel top
  // of 866.
  solveKeyboardPosY =
      solving_keyboard_get_rows(game()).size() >= 5 ? panel_top - 97 - 65 : panel_top - 97;
  hint_button_y = panel_top + 283;
  senetencePanel = scene().CreateAt<SentencePanel>(SentencePanel::CentredX(game(), scene()), 0);
  backButton = scene().CreateAt<LevelBackButton>(kBackButtonX, kBackButtonY);
  actionBackground = scene().CreateAt<Action_Background>(0, panel_top);
  actionNotification = scene().CreateAt<Action_Notification>(0, panel_top);
}

void Game_Controller::AddSeat(Player* seat) {
  players.emplace_back(seat);
}

// Creates the seats for the mode, places them, initialises them and only then lets play begin.
// Names, portraits and ids are set before InitSeat runs, and every seat is initialised before the
// first turn or the server's moves touch it.
void Game_Controller::SetUpSeats() {
  Globals& g = globals();
  const GameMode mode = DetectGameMode(g);
  switch (mode) {
    case GameMode::SinglePlayer: {
      Tickets_Panel* tickets = scene().CreateAt<Tickets_Panel>(kTicketsPanelX, kTicketsPanelY);
      tickets->FixOnScreen();
      ticketsPanel = tickets;
      // The person's seat is added first, so it gets id 0 and the leftmost place; the bots follow
      // from 1.
      AddSeat(scene().Create<Player>());
      // A boss plays alone against the player, a mini boss brings a second bot, and any other
      // level has three.
      const int bots = g.currentBotType == BotType::Boss       ? 1
                       : g.currentBotType == BotType::MiniBoss ? 2
                                                               : 3;
      // Each bot stands in the scene before the next is made, so the seat roster can already
      // report it.
      for (int i = 0; i < bots; ++i)
        AddSeat(create_bot(scene(), game().userPreferences().currentWorld, g.currentBotType,
                           senetencePanel.get()));
      for (size_t i = 0; i < players.size(); ++i) players[i]->id_player = static_cast<int>(i);
      break;
    }
    case GameMode::HotSeat:
      for (const Record& entry : g.players) {
        Player* seat = scene().Create<Player>();
        seat->id_player = EntryNumber(entry, "turn", -1);
        seat->name = EntryText(entry, "name");
        seat->profile_avatar = EntryText(entry, "avatar");
        AddSeat(seat);
      }
      break;
    case GameMode::WebMode:
      for (const Record& entry : g.players) {
        const std::string entry_name = EntryText(entry, "name");
        // The names are compared as they arrived, before upper-casing, since `playerName` is not
        // converted here. The matching entry becomes this phone's seat and the others are remote.
        Player* seat = entry_name == g.playerName
                           ? static_cast<Player*>(scene().Create<Player_Network_Local>())
                           : scene().Create<Player_Network_Remote>();
        seat->id_player = EntryNumber(entry, "turn", -1);
        seat->name = StringUpperPolishCharacters(entry_name);
        seat->profile_avatar =
            PortraitAt(game(), EntryNumber(entry, "gender", 2), EntryNumber(entry, "avatar", 0));
        AddSeat(seat);
      }
      break;
    case GameMode::FacebookGame: {
      // The local seat is found by its position in the list, not by its "turn" field. Without a
      // record the value is -1 and every seat is remote.
      const int local = g.reconectData ? EntryNumber(*g.reconectData, "user_turn", -1) : -1;
      for (size_t i = 0; i < g.players.size(); ++i) {
        const Record& entry = g.players[i];
        Player* seat = static_cast<int>(i) == local
                           ? static_cast<Player*>(scene().Create<Player_Network_Local>())
                           : scene().Create<Player_Network_Remote>();
        seat->id_player = EntryNumber(entry, "turn", -1);
        seat->name = StringUpperPolishCharacters(EntryText(entry, "name"));
        seat->draw_surface_image = 1;
        // The avatar goes in as an image source rather than as a sprite name, so `profile_avatar`
        // is not set here.
        seat->surface_image_source = EntryText(entry, "avatar");
        AddSeat(seat);
      }
      break;
    }
    case GameMode::None:
      return;
  }
  PlaceSeats();
  for (const auto& h : players)
    if (Player* p = h.get()) p->InitSeat();
  if (mode == GameMode::FacebookGame)
    synchronize_game_with_server();
  else
    StartNextTurn();
}

// Places go by order in `players`, left to right, whatever the seats' ids are.
void Game_Controller::PlaceSeats() {
  const std::vector<double> xs = SeatXs(players.size());
  for (size_t i = 0; i < players.size(); ++i) {
    if (Player* p = players[i].get()) {
      p->x = xs[i];
      p->y = kSeatRowY;
    }
  }
}

// Leaves an online game when the app is paused and the gap since the previous step has reached
// kBackgroundLeaveMillis. Once the win panel is up, the room stays.
void Game_Controller::OnStep() {
  const long long now = engine().now_micros() / 1000;
  if (IsOnline(globals()) && game().device().AppPaused() && now - time >= kBackgroundLeaveMillis &&
      !scene().Exists<Win_Panel>()) {
    if (LevelBackButton* back = backButton.get()) back->LeaveGame();
  }
  // Updated on every step, so the test above measures the gap between two steps and not the time
  // since the room opened.
  time = now;
}

// The back key does nothing while the wheel is active or a solving or vowel keyboard is open;
// otherwise it leaves the game like the back button.
void Game_Controller::OnBackUp() {
  Wheel* w = wheel.get();
  if (w && w->active()) return;
  if (scene().Exists<SolvingKeyboard>() || scene().Exists<VowelsKeyboard>()) return;
  if (LevelBackButton* back = backButton.get()) back->LeaveGame();
}

void Game_Controller::OnDraw(Canvas& canvas) {
  const View& v = scene().view();
  if (game().assets.HasSprite(kBackgroundSprite)) {
    canvas.DrawSprite(kBackgroundSprite, 0, 0, 0);
    return;
  }
  // A soft vertical gradient in bands until the room's art lands.
  const int bands = 16;
  for (int i = 0; i < bands; ++i) {
    // Runs from 0 in the first band to 1 in the last, so the colour goes from (70, 150, 220) to
    // (110, 190, 200).
    const double t = static_cast<double>(i) / (bands - 1);
    const Color c = Color::Rgb(static_cast<int>(70 + 40 * t), static_cast<int>(150 + 40 * t),
                               static_cast<int>(220 - 20 * t));
    // The extra unit makes neighbouring bands overlap, so rounding leaves no gap between them.
    canvas.FillRect(v.x, v.y + v.h * i / bands, v.x + v.w, v.y + v.h * (i + 1) / bands + 1, c);
  }
}

// Releases the wheel and drops all event callbacks. The wheel may still be inactive from OnCreate,
// so it is switched on before it is destroyed. A second call finds the lists empty, and the handle
// is checked first.
void Game_Controller::FreeWheel() {
  wheel_values.clear();
  if (Wheel* w = wheel.get()) {
    w->SetActive(true);
    w->Destroy();
  }
  eventsReceivers.clear();
}

void Game_Controller::OnDestroy() {
  FreeWheel();
}

}  // namespace zel
