/*
 * Holds the state of one row, draws it and turns a tap into an opened game. TakeRecord turns a
 * server record into fields and default portraits, LayOutPhotos and FitPhotos size the pictures,
 * and OnDraw reads the results each frame. A press remembered by OnPress and confirmed by
 * OnRelease reaches OpenGame, which passes the game to the Level scene through the globals. The
 * row looks up its grid in the scene when needed and shares its panel edges, fade, elapsed time
 * and touch gate.
 */
#include "multiplayer/FbGamesGridObject.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/Fonts.h"
#include "core/Language.h"
#include "core/Utilities.h"
#include "engine/Canvas.h"
#include "game/GameRoomLayout.h"
#include "game/MoveRecord.h"
#include "game/Player.h"
#include "multiplayer/FbGamesGrid.h"
#include "multiplayer/GameRecord.h"
#include "multiplayer/TimeOutPopUp.h"
#include "online/Facebook.h"
#include "online/FriendObject.h"
#include "online/NetworkManager.h"

namespace zel {

namespace {

// A missing key and a value that WholeValue can't read both give the fallback, so each caller's
// fallback decides what an incomplete record means.
long long WholeOr(const Record& record, const char* key, long long fallback) {
  auto it = record.find(key);
  return it == record.end() ? fallback : WholeValue(*it).value_or(fallback);
}

std::string TextOr(const Record& record, const char* key) {
  auto it = record.find(key);
  return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Returns a reference into the record or to one shared empty array, so loops need no check, but
// the record must outlive the result.
const Record& UsersOf(const Record& record) {
  static const Record kNone = Record::array();
  auto it = record.find("users");
  return it != record.end() && it->is_array() ? *it : kNone;
}

// The portrait a player without a downloaded picture shows.
std::string DefaultPortrait(Game& game) {
  return game.ManProfiles.empty() ? std::string() : game.ManProfiles.front();
}

}  // namespace

void FbGamesGridObject::OnCreate() {
  MenuScreenPart::OnCreate();
  SetHitBox(0, 0, Width(), kRowHeight);
}

double FbGamesGridObject::Width() const {
  return scene().view().w - 40;
}

FbGamesGrid* FbGamesGridObject::grid() const {
  return scene().First<FbGamesGrid>();
}

void FbGamesGridObject::TakeRecord(const Record& record, bool first_time) {
  roomData = record;
  roomId = static_cast<int>(WholeOr(record, "room_id", -1));
  timeLeft = WholeOr(record, "time_left", 0);
  // The two fallbacks differ on purpose: a record with neither key compares -1 with -2 and isn't
  // taken for the user's turn.
  userTurn = WholeOr(record, "turn", -1) == WholeOr(record, "user_turn", -2) ? 1 : 0;
  // A record without this key counts as finished.
  finishedGame = WholeOr(record, "finished", 1) != 0 ? 1 : 0;
  const Record& users = UsersOf(record);
  // The user's own time ran out once: the game stays timed out for good.
  for (const Record& u : users)
    if (u.is_object() && TextOr(u, "facebook_id") == globals().facebookId &&
        WholeOr(u, "connected", 1) == 0)
      timedOutGame = 1;
  // finishedGame is worked out afresh from each record while timedOutGame is kept, so a later
  // record with finished 0 still can't reopen the row.
  if (timedOutGame == 1) finishedGame = 1;
  // Later records stop here; going on would put default portraits over pictures already matched to
  // the seats.
  if (!first_time) return;
  numberOfPlayers = static_cast<int>(users.size());
  playersFbIds.clear();
  // A malformed user still gets an empty id, which keeps seat numbers in step with the users
  // array.
  for (const Record& u : users)
    playersFbIds.push_back(u.is_object() ? TextOr(u, "facebook_id") : "");
  fbImages.assign(playersFbIds.size(), DefaultPortrait(game()));
  fbImagesScales.assign(playersFbIds.size(), 1);
  LayOutPhotos();
}

// Needs numberOfPlayers. Counts other than two, three or four keep full-size photos with no margin
// or gap. OnDraw steps from seat to seat by photoWidth plus photoGap.
void FbGamesGridObject::LayOutPhotos() {
  firstPhotoX = 0;
  photoGap = 0;
  photoScale = 1;
  if (numberOfPlayers == 2) {
    firstPhotoX = 101, photoGap = 32, photoScale = 0.7;
  } else if (numberOfPlayers == 3) {
    firstPhotoX = 29, photoGap = 33, photoScale = 0.7;
  } else if (numberOfPlayers == 4) {
    firstPhotoX = 18, photoGap = 10, photoScale = 0.6;
  }
  photoWidth = Player::kDiscHeight * photoScale;
}

void FbGamesGridObject::FitPhotos() {
  for (std::size_t j = 0; j < fbImages.size(); ++j) {
    const SpriteInfo* info = game().assets.Sprite(fbImages[j]);
    const double shorter = info ? std::min(info->width, info->height) : 0;
    // The shorter side is scaled to photoWidth, so the picture covers the whole square: at
    // photoWidth 50 a 200 by 100 picture gets 0.5 and measures 100 by 50. A missing or empty
    // sprite gets 1.
    fbImagesScales[j] = shorter > 0 ? photoWidth / shorter : 1;
  }
}

bool FbGamesGridObject::HitTest(double px, double py) const {
  const FbGamesGrid* g = grid();
  if (!g || !MenuScreenPart::HitTest(px, py)) return false;
  const double vy = scene().view().y;
  // Panel edges are distances from the view's top, so the view's y is added: with panel_top 200
  // and the view at 50, touches above 250 miss the row.
  return py >= g->panel_top + vy && py <= g->panel_bottom + vy;
}

void FbGamesGridObject::OnPress(double px, double py) {
  FbGamesGrid* g = grid();
  if (!g || g->fbImagesLoaded != 1 || !MenuInputOpen()) return;
  isPressed = 1;
  press_x = px;
  press_y = py;
}

void FbGamesGridObject::OnLeave() {
  // Leaving the row forgets the press, so a later release doesn't open the game.
  isPressed = 0;
}

void FbGamesGridObject::OnRelease(double px, double py) {
  if (isPressed != 1) return;
  isPressed = 0;
  // Both movements must stay under the slop: 14 across and 14 down still opens the game, 15 on
  // either axis doesn't. This keeps a scrolling drag from counting as a tap.
  if (std::abs(px - press_x) < kTapSlop && std::abs(py - press_y) < kTapSlop) OpenGame();
}

// A timed-out game is closed and answered with a pop-up, without entering the level. Any other
// game has its players, question and record stored in the globals before the scene changes. The
// room id is set ahead of this choice, so both paths have it.
void FbGamesGridObject::OpenGame() {
  Globals& g = globals();
  g.roomIdInternet = roomId;
  PlaySound(game(), "ClickSound", 0);
  Facebook* fb = Facebook::Of(game());
  if (timedOutGame == 1) {
    if (NetworkManager* nm = NetworkManager::Of(game())) {
      nm->CloseTimedOutGame();
    }
    const View& v = scene().view();
    scene().CreateAt<TimeOutPopUp>(v.w / 2, v.h / 2);
    if (fb) fb->RefreshSoon();
    return;
  }
  FbGamesGrid* list = grid();
  g.reconectInternetMode = 1;
  g.currentBotType = -1;
  g.players.clear();
  const Record& users = UsersOf(roomData);
  for (std::size_t j = 0; j < users.size(); ++j) {
    const Record& u = users[j];
    if (!u.is_object()) continue;
    std::string name = TextOr(u, "name");
    // A name missing from the record is looked up in the friends list by Facebook id; if nobody
    // matches, it stays empty.
    if (name.empty())
      for (const auto& h : g.FriendsList)
        if (auto* f = dynamic_cast<FriendObject*>(h.get());
            f && f->facebookId == TextOr(u, "facebook_id"))
          name = f->name;
    // The pictures date from the first record while roomData is the newest, so the seat is checked
    // against fbImages before use. A user without a turn gets the seat number.
    g.players.push_back({{"name", get_name_and_first_letter(name)},
                         {"avatar", j < fbImages.size() ? fbImages[j] : std::string()},
                         {"turn", WholeOr(u, "turn", static_cast<long long>(j))}});
  }
  // The contains check keeps the subscript from adding a null question to roomData. The
  // conditional makes a temporary, which the const reference keeps alive until the function ends.
  const Record& question = roomData.contains("question") ? roomData["question"] : Record();
  g.webModeSentence = question.is_object() ? DecodeSentence(TextOr(question, "question")) : "";
  g.webModeHint = question.is_object() ? TextOr(question, "hint") : "";
  Record record = roomData;
  // timeLeft dates from the last list, so the seconds since then come off: 600 left, 45 seconds
  // later, is passed on as 555.
  record["time_left"] = timeLeft - (list ? list->timeElapsed() : 0);
  g.reconectData = std::make_unique<Record>(std::move(record));
  g.http_data_list_tmp =
      std::make_unique<Record>(list ? std::move(list->http_data_list) : Record::array());
  // The replies were moved out above, so the grid gets a fresh empty array to go on with.
  if (list) list->http_data_list = Record::array();
  if (fb) fb->RefreshSoon();
  engine().GotoScene("Level");
}

void FbGamesGridObject::OnDestroy() {
  for (PortraitDisc& d : photo_discs_) d.Release(engine());
  MenuScreenPart::OnDestroy();
}

void FbGamesGridObject::OnDraw(Canvas& canvas) {
  FbGamesGrid* g = grid();
  const double a = fadingAlpha * (g ? g->fadingAlpha : 1);
  if (a <= 0) return;
  const double top = SceneY(), w = Width(), h = kRowHeight;
  const View& v = scene().view();
  if (g) {
    // Rows wholly outside the panel return before the clip is set, so there is none to clear on
    // this path.
    if (top + h < g->panel_top + v.y || top > g->panel_bottom + v.y) return;
    // A row half out of the list is cut at the panel's edges.
    canvas.SetClip(v.x, g->panel_top + v.y, v.w, g->panel_bottom - g->panel_top);
  }
  const SpriteInfo* row = game().assets.Sprite(kSprite);
  const double sx = row && row->width > 0 ? w / row->width : 1;
  canvas.DrawSprite(kSprite, userTurn == 1 ? 0 : 1, x, top, sx, 1, 0, Color::White(), a);
  if (isPressed) {
    // The pressed look is the same art added faintly on top; additive drawing must be switched off
    // again before the photos.
    canvas.SetAdditive(true);
    canvas.DrawSprite(kSprite, 0, x, top, sx, 1, 0, Color::White(), 0.2 * a);
    canvas.SetAdditive(false);
  }
  photo_discs_.resize(fbImages.size());
  for (std::size_t j = 0; j < fbImages.size(); ++j) {
    const double px = x + firstPhotoX + (photoWidth + photoGap) * static_cast<double>(j);
    const double py = top + (h - 18 - Player::kDiscHeight * photoScale) / 2;
    const double cx = px + photoWidth / 2, cy = py + photoWidth / 2;
    // The seat's ring stands a little outside the photo's disc.
    const double ring = photoWidth / kRingToPhoto;
    // Ring sprites repeat after four seats. A photoWidth of 45 gives a ring scale of 0.5 and a
    // photo disc of radius 20.
    const std::string frame = "spr_fb_photo_ring_" + std::to_string(j % 4);
    canvas.DrawSprite(frame, 0, cx, cy, ring, ring, 0, Color::White(), a);
    if (!fbImages[j].empty())
      photo_discs_[j].Draw(canvas, game().assets, fbImages[j], cx, cy, kPhotoRadius * ring, a);
  }
  TextStyle text = TextStyle::Centred(kFontText);
  text.alpha = a;
  // The text centre keeps its proportion of a 680-wide row: at width 1020 it lies 858 from the
  // left.
  const double cx = x + 572 * w / 680, cy = top + (h - 18) / 2;
  // Subtracting the grid's elapsed time makes the clock run down between lists; it stops at zero.
  const std::string left = SecondsToFormattedTime(
      static_cast<double>(std::max(0LL, timeLeft - (g ? g->timeElapsed() : 0))));
  // Changes the shared text style's scale to fit the string, so the clock lines below must set
  // their own scale afterwards.
  auto say = [&](const char* key, double dy, double width, double most) {
    const std::string s = GetString(game(), key);
    text.xscale = text.yscale = BestFitSingleLine(game(), s, kFontText, width, 1, most);
    canvas.DrawText(text, s, cx, cy + dy);
  };
  // Tested before the turn, since a finished game can still have userTurn set.
  if (finishedGame == 1) {
    say("facebook_end_game", 0, 180, 0.84);
  } else if (userTurn == 1) {
    say("facebook_your_move", -25, 180, 0.9);
    text.xscale = text.yscale = 0.6;
    canvas.DrawText(text, left, cx, cy + 25);
  } else {
    say("facebook_friends_move_1", -32, 180, 1);
    say("facebook_friends_move_2", 5, 180, 0.72);
    text.xscale = text.yscale = 0.5;
    canvas.DrawText(text, left, cx, cy + 40);
  }
  canvas.ClearClip();
}

}  // namespace zel
