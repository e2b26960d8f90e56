/*
 * Keeps the scrolling list of Facebook games in step with the server's replies. The first reply
 * goes to ShowGameList, which builds the rows and slides them in; later ones go to
 * MergeRefreshedList, which updates, adds and removes rows while keeping the scroll position. Both
 * end in sorting, a timer for matching friends' photos, and the add button's limit. OnStep then
 * slides the list, or scrolls it from the press that OnGlobalPress recorded. The grid owns its
 * rows and destroys them with itself.
 */
#include "multiplayer/FbGamesGrid.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>

#include "core/Analytics.h"
#include "core/Utilities.h"
#include "core/ui/MenuOverlay.h"
#include "core/ui/SmallWaitingSpinner.h"
#include "engine/Constants.h"
#include "multiplayer/AddGameButton.h"
#include "multiplayer/GameRecord.h"
#include "multiplayer/GamesListOrder.h"
#include "multiplayer/MultiPlayerMenu.h"
#include "online/Facebook.h"
#include "online/FriendObject.h"

namespace zel {

namespace {

// The result points into `reply`, so it is valid only while that record lives unchanged; null
// means there is no list, which differs from an empty one.
const Record* RoomsOf(const Record& reply) {
  if (!reply.is_object()) return nullptr;
  auto it = reply.find("rooms");
  return it != reply.end() && it->is_array() ? &*it : nullptr;
}

int RoomIdOf(const Record& record) {
  return ReadRoomId(record).value_or(-1);
}

}  // namespace

void FbGamesGrid::OnCreate() {
  MenuScreenPart::OnCreate();
  x = scene().view().w;
  since_micros_ = engine().now_micros();
  Analytics_SendEvent(game(), "Gra Facebook", "Wejscie");
  SetTimer(kSpinnerTimer, SecondsToFrames(kSpinnerSeconds));
}

long long FbGamesGrid::timeElapsed() const {
  return (engine().now_micros() - since_micros_) / 1'000'000;
}

void FbGamesGrid::RunReplyOperation(int operation) {
  if (operation == kShowGameList) ShowGameList();
  if (operation == kHandleCreateGameReply) HandleCreateGameReply();
}

// The reply's content is not read: it only triggers a refresh, which brings the new game in with
// the next list.
void FbGamesGrid::HandleCreateGameReply() {
  http_data = nullptr;
  if (Facebook* fb = Facebook::Of(game())) fb->RefreshSoon();
}

// Takes the reply out of `http_data` and clears the old rows before checking it, so a reply that
// is not an object leaves an empty list with `objectReady` unchanged.
void FbGamesGrid::ShowGameList() {
  Record reply = std::move(http_data);
  http_data = nullptr;
  for (SmallWaitingSpinner* s : scene().All<SmallWaitingSpinner>()) s->animatingFadeOut = true;
  ClearTimer(kSpinnerTimer);
  for (const auto& h : gridElements)
    if (FbGamesGridObject* row = h.get()) row->Destroy();
  gridElements.clear();
  if (!reply.is_object()) return;
  // Copied, not moved, because the rows are still built from `reply` below.
  http_data_list.push_back(reply);
  const Record* rooms = RoomsOf(reply);
  if (!rooms) return;
  for (const Record& record : *rooms) {
    if (!record.is_object()) continue;
    auto* row = scene().Create<FbGamesGridObject>();
    row->TakeRecord(record, true);
    gridElements.emplace_back(row);
  }
  SortAndLayOut(0);
  ArmPhotoMatching();
  sliding_in = true;
  objectReady = 1;
  ApplyAddGameLimit();
}

// The check comes first, so a rejected reply leaves both the rows and the stored list untouched.
bool FbGamesGrid::MergeRefreshedList(Record reply) {
  if (!ValidateInternetDataFBListOfTables(reply)) return false;
  http_data_list.push_back(std::move(reply));
  MergeGameList();
  return true;
}

// Needs at least one stored reply. Rows are matched by room id: known ones take the new record,
// unknown ones are created, and those no longer listed are destroyed.
void FbGamesGrid::MergeGameList() {
  // Only the newest reply stays; the rows take their records from it below.
  if (http_data_list.size() > 1) http_data_list = Record::array({http_data_list.back()});
  // Taken only after the array has been replaced above, since a reference into the old array would
  // dangle.
  const Record& reply = http_data_list.back();
  const Record* rooms = RoomsOf(reply);
  if (!rooms) return;
  fbImagesLoaded = 0;
  // How far the list is scrolled: with the panel's top at 100 and the first row at 40 it is -60,
  // and the new layout starts from there so the view does not jump.
  double offset = 0;
  if (!gridElements.empty())
    if (FbGamesGridObject* first = gridElements.front().get()) offset = first->y - panel_top;
  std::set<int> listed;
  for (const Record& record : *rooms) {
    if (!record.is_object()) continue;
    const int id = RoomIdOf(record);
    listed.insert(id);
    auto same = std::find_if(gridElements.begin(), gridElements.end(),
                             [id](const auto& h) { return h.get() && h.get()->roomId == id; });
    if (same != gridElements.end()) {
      same->get()->TakeRecord(record, false);
    } else {
      auto* row = scene().Create<FbGamesGridObject>();
      row->TakeRecord(record, true);
      row->x = x + 20;
      gridElements.emplace_back(row);
    }
  }
  for (auto it = gridElements.begin(); it != gridElements.end();) {
    FbGamesGridObject* row = it->get();
    if (!row || !listed.count(row->roomId)) {
      if (row) row->Destroy();
      // Erasing returns the next position, so the iterator advances only in the other branch.
      it = gridElements.erase(it);
    } else {
      ++it;
    }
  }
  SortAndLayOut(offset);
  since_micros_ = engine().now_micros();
  ArmPhotoMatching();
  ApplyAddGameLimit();
}

void FbGamesGrid::SortAndLayOut(double offset) {
  std::vector<GameOrderKey> keys;
  for (const auto& h : gridElements) {
    const FbGamesGridObject* row = h.get();
    // A row that is gone still gets a key, because the order comes back as indexes into
    // `gridElements` and the two lists must match.
    keys.push_back({row && row->userTurn == 1, row ? row->timeLeft : 0});
  }
  const std::vector<std::size_t> order = GamesListOrder(keys);
  std::vector<Handle<FbGamesGridObject>> sorted;
  for (std::size_t i : order) sorted.push_back(gridElements[i]);
  gridElements = std::move(sorted);
  const double step = FbGamesGridObject::kRowHeight + kRowGap;
  for (std::size_t i = 0; i < gridElements.size(); ++i)
    if (FbGamesGridObject* row = gridElements[i].get()) {
      row->x = x + 20;
      row->y = panel_top + offset + step * static_cast<double>(i);
    }
  // A list that fits the panel, counting the gap after its last row, is marked short, and
  // OnGlobalPress then starts no drag.
  shortGrid = step * static_cast<double>(gridElements.size()) < panel_bottom - panel_top ? 1 : 0;
}

void FbGamesGrid::ApplyAddGameLimit() {
  for (AddGameButton* b : scene().All<AddGameButton>())
    b->SetFull(static_cast<int>(gridElements.size()) >= kFullList);
}

void FbGamesGrid::ArmPhotoMatching() {
  // At least one frame, even if the seconds convert to 0.
  SetTimer(kMatchTimer, std::max(1, SecondsToFrames(kMatchFirstSeconds)));
}

void FbGamesGrid::MatchPhotos() {
  const auto& friends = globals().FriendsList;
  for (const auto& h : gridElements) {
    FbGamesGridObject* row = h.get();
    if (!row) continue;
    // `playersFbIds` and `fbImages` are paired by index, so the loop stops at the shorter one.
    // Without a matching friend who has a picture, the image stays as it was.
    for (std::size_t j = 0; j < row->playersFbIds.size() && j < row->fbImages.size(); ++j)
      for (const auto& fh : friends)
        if (auto* f = dynamic_cast<FriendObject*>(fh.get());
            f && f->facebookId == row->playersFbIds[j] && !f->friendImage.empty())
          row->fbImages[j] = f->friendImage;
    row->FitPhotos();
  }
  fbImagesLoaded = 1;
}

void FbGamesGrid::OnTimer(int n) {
  if (n == kMatchTimer) {
    // Rows take taps only once every friend's picture has been asked for.
    if (globals().FriendsLoaded == 1)
      MatchPhotos();
    else
      SetTimer(kMatchTimer, SecondsToFrames(kMatchAgainSeconds));
  } else if (n == kSpinnerTimer && objectReady == 0) {
    // Reached only if the list is still not ready when the timer runs out, so a quick reply shows
    // no spinner.
    const View& v = scene().view();
    auto* s = scene().CreateAt<SmallWaitingSpinner>(v.w / 2, (panel_top + panel_bottom) / 2);
    s->screen_fixed = true;
  }
}

bool FbGamesGrid::InPanel(double py) const {
  // The panel's edges are relative to the view while the pointer is in room coordinates, so the
  // view's offset is added.
  const double vy = scene().view().y;
  return py >= panel_top + vy && py <= panel_bottom + vy;
}

void FbGamesGrid::OnGlobalPress(double, double py) {
  if (objectReady != 1 || gridElements.empty() || shortGrid == 1 || steeringEnabled != 1 ||
      !MenuInputOpen() || !InPanel(py))
    return;
  dragging = true;
  last_pointer_y_ = py;
  // Stops any glide and forgets the earlier moves, so the new throw is measured from this touch
  // alone.
  release_speed = 0;
  std::fill(std::begin(moves_), std::end(moves_), 0.0);
  still_frames_ = 0;
}

void FbGamesGrid::MoveRows(double dy) {
  for (const auto& h : gridElements)
    if (FbGamesGridObject* row = h.get()) row->y += dy;
}

// Moves the rows with the finger and keeps the last three moves in a ring. Their average is the
// throw speed: 6 and 9 with one slot still empty give 7.5.
void FbGamesGrid::Drag() {
  const Engine& e = engine();
  if (!e.pointer_down() || !InPanel(e.pointer_y())) {
    dragging = false;  // released, or the finger left the panel: the list glides on
    return;
  }
  const double dy = e.pointer_y() - last_pointer_y_;
  last_pointer_y_ = e.pointer_y();
  if (dy != 0) {
    moves_[next_move_] = dy;
    next_move_ = (next_move_ + 1) % 3;
    double sum = 0;
    int n = 0;
    for (double m : moves_)
      if (m != 0) {
        sum += m;
        ++n;
      }
    release_speed = n > 0 ? sum / n : 0;
    still_frames_ = 0;
    // Past an end `rubber` falls below 1, so the rows lag behind the finger.
    MoveRows(dy * rubber);
  } else if (++still_frames_ > kStillFrames) {
    // A finger that rests lets go without a throw.
    std::fill(std::begin(moves_), std::end(moves_), 0.0);
    release_speed = 0;
    still_frames_ = 0;
  }
}

void FbGamesGrid::SnapBack(double past_top, double past_bottom) {
  // The step shrinks with the distance left; the last half pixel is closed at once, so the
  // list comes to rest exactly at its end.
  const FbGamesGridObject* first = gridElements.front().get();
  auto step = [this](double left) {
    // Past an end, 1 - rubber is the share of the stretch used, so the pull is strongest far out;
    // the cap at `left` prevents overshooting.
    return left < kRestSlop ? left : std::min(kSnapStep * (1 - rubber), left);
  };
  if (past_top > 0) {
    MoveRows(-step(past_top));
  } else if (past_bottom > 0 && first && first->y < panel_top) {
    // Limited by how far the first row is above the panel's top: 80 free at the bottom but only 30
    // hidden above gives 30, so closing one gap does not open another.
    MoveRows(step(std::min(past_bottom, panel_top - first->y)));
  }
}

void FbGamesGrid::Scroll() {
  if (objectReady != 1 || gridElements.empty()) return;
  const FbGamesGridObject* first = gridElements.front().get();
  const FbGamesGridObject* last = gridElements.back().get();
  if (!first || !last) return;
  const double past_top = first->y - panel_top;
  const double past_bottom = panel_bottom - (last->y + FbGamesGridObject::kRowHeight);
  // Falls evenly from 1 at the end of the list to 0 at `kStretch` beyond it; a quarter of the way
  // out gives 0.75.
  if (past_top > 0)
    rubber = std::max(0.0, (kStretch - past_top) / kStretch);
  else if (past_bottom > 0)
    rubber = std::max(0.0, (kStretch - past_bottom) / kStretch);
  if (dragging) {
    Drag();
    return;
  }
  if (release_speed != 0) {
    release_speed *= kGlide;
    // Multiplying alone would hardly ever reach zero, so a tiny speed is cut off to end the glide.
    if (std::abs(release_speed) < 0.01) release_speed = 0;
    MoveRows(release_speed * rubber);
  }
  SnapBack(past_top, past_bottom);
}

void FbGamesGrid::OnStep() {
  if (!sliding_in) Scroll();
  if (sliding_in) {
    double step = kSlideStep;
    // `x` is the distance still to go. Near the end the step shrinks with it, and the added 0.1
    // makes sure it arrives.
    if (x < kSlowing) step = kSlideStep * (x / kSlowing) + 0.1;
    // Never more than what is left, so `x` ends at exactly 0; the rows move by the same amount and
    // keep their place relative to the grid.
    const double moved = std::min(step, x);
    x -= moved;
    for (const auto& h : gridElements)
      if (FbGamesGridObject* row = h.get()) row->x -= moved;
    if (x <= 0) sliding_in = false;
  }
  if (animatingFadeOut) {
    fadingAlpha -= kFadeStep;
    if (fadingAlpha <= 0) Destroy();
  }
}

// Does nothing while one of these overlays is open. Otherwise the list starts fading and stops
// taking drags; the sound and the return to mode selection happen once, however often back is
// pressed.
void FbGamesGrid::OnBackUp() {
  for (MenuOverlay* o : scene().All<MenuOverlay>())
    if (o->overlay_kind() == MenuOverlayKind::InviteFriendsPanel ||
        o->overlay_kind() == MenuOverlayKind::RankingPanel ||
        o->overlay_kind() == MenuOverlayKind::Options_Panel)
      return;
  animatingFadeOut = true;
  steeringEnabled = 0;
  if (back_used_) return;
  back_used_ = true;
  PlaySound(game(), "ClickSound", 0);
  if (MultiPlayerMenu* m = menu()) m->BackToModeSelection();
}

void FbGamesGrid::OnDestroy() {
  for (const auto& h : gridElements)
    if (FbGamesGridObject* row = h.get()) row->Destroy();
  gridElements.clear();
  // Spinners are separate objects, so one still waiting for a reply must be told to fade when the
  // list goes.
  for (SmallWaitingSpinner* s : scene().All<SmallWaitingSpinner>()) s->animatingFadeOut = true;
}

void FbGamesGrid::OnDraw(Canvas&) {}

}  // namespace zel
