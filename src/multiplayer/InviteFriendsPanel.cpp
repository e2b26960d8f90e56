/*
 * Lets the user pick friends from a scrolling list and start an online game with them. The panel
 * creates its two buttons, then either builds the list at once or shows a spinner and polls until
 * the friends are loaded. Rows and panel share the selection: a toggle changes selectedObjects and
 * flips row buttons, and the start button reads it to choose its colour. Starting writes the
 * chosen ids to the globals before the network request. Closing and starting both set fading_out,
 * and OnStep destroys the panel when it is invisible.
 */
#include "multiplayer/InviteFriendsPanel.h"

#include <algorithm>

#include "core/Language.h"
#include "core/Utilities.h"
#include "core/ui/SmallWaitingSpinner.h"
#include "core/ui/ui_GridView.h"
#include "engine/Canvas.h"
#include "engine/Constants.h"
#include "multiplayer/FbGamesGrid.h"
#include "multiplayer/FriendOnGrid.h"
#include "online/FriendObject.h"
#include "online/NetworkManager.h"

namespace zel {

namespace {
constexpr const char* kHeaderSprite = "spr_invite_header";
// The wait before the first look at the loaded flag, then the wait between later looks.
constexpr double kFirstLook = 0.2, kNextLook = 0.25;  // s
}  // namespace

// --- buttons ---

void InviteFriendsButton::OnCreate() {
  screen_fixed = true;
  depth = InviteFriendsPanel::kDepth + 20;
  SetHitBox(-kW / 2, -kH / 2, kW / 2, kH / 2);
}

// Refuses presses once the panel is closing, and also when it is already gone, since the button
// holds just a handle to it.
bool InviteFriendsButton::TakesPress() const {
  const InviteFriendsPanel* p = panel_.get();
  return p && !p->fading_out;
}

void InviteFriendsButton::OnStep() {
  const InviteFriendsPanel* p = panel_.get();
  // A missing panel counts as an empty selection, so the button turns grey instead of following a
  // dead handle.
  const bool none = !p || p->selectedObjects.empty();
  // Scaled by elapsed time, so the colour change lasts equally long at any frame rate; the clamp
  // absorbs a long frame.
  const double step = kGreySpeed * delta_time_sec(game());
  grey = std::clamp(grey + (none ? step : -step), 0.0, 1.0);
}

void InviteFriendsButton::OnClick() {
  // A tap on the grey button needs no test here: StartGameWithFriends returns when nothing is
  // selected.
  if (InviteFriendsPanel* p = panel_.get()) p->StartGameWithFriends();
}

void InviteFriendsButton::OnDraw(Canvas& canvas) {
  const InviteFriendsPanel* p = panel_.get();
  const double a = p ? p->alpha : 0;
  if (a <= 0) return;
  const double cy = scene().view().y + y;
  // The coloured picture stays at full strength until the grey one covers it, so the button does
  // not turn translucent halfway through the change.
  if (grey < 1) {
    canvas.DrawSprite("spr_invite_start_button", 0, x, cy, 1, 1, 0, Color::White(), a);
    if (isPressed) {
      canvas.SetAdditive(true);
      canvas.DrawSprite("spr_invite_start_button", 0, x, cy, 1, 1, 0, Color::White(), 0.2 * a);
      canvas.SetAdditive(false);
    }
  }
  if (grey > 0)
    canvas.DrawSprite("spr_invite_start_button_grey", 0, x, cy, 1, 1, 0, Color::White(), grey * a);
  TextStyle s = TextStyle::Centred(get_fnt_Lato_Heavy_90px(game()));
  s.alpha = a;
  const std::string label = GetString(game(), "facebook_start_game");
  s.xscale = s.yscale = BestFitSingleLine(game(), label, s.font, 200, 1, 0.7);
  canvas.DrawText(s, label, x, cy - 4);
}

void InviteFriends_CloseButton::OnCreate() {
  screen_fixed = true;
  depth = InviteFriendsPanel::kDepth + 20;
  SetHitBox(-kSize / 2, -kSize / 2, kSize / 2, kSize / 2);
}

bool InviteFriends_CloseButton::TakesPress() const {
  const InviteFriendsPanel* p = panel_.get();
  return p && !p->fading_out;
}

void InviteFriends_CloseButton::OnClick() {
  if (InviteFriendsPanel* p = panel_.get()) p->CloseInvitePanel();
}

void InviteFriends_CloseButton::OnDraw(Canvas& canvas) {
  const InviteFriendsPanel* p = panel_.get();
  const double a = p ? p->alpha : 0;
  if (a <= 0) return;
  canvas.DrawSprite("spr_invite_close_button", 0, x, scene().view().y + y, 1, 1, 0,
                    isPressed ? Color::Rgb(128, 128, 128) : Color::White(), a);
}

// --- the panel ---

InviteFriendsPanel* InviteFriendsPanel::Open(Game& game) {
  Scene& scene = game.engine.scene();
  const View& v = scene.view();
  // The panel is placed at y 0 because its parts add the view's top themselves when they draw.
  return scene.CreateAt<InviteFriendsPanel>(v.x + v.w / 2, 0);
}

double InviteFriendsPanel::ListBottom() const {
  return scene().view().h - kListBottomGap;
}

void InviteFriendsPanel::OnCreate() {
  screen_fixed = true;
  depth = kDepth;
  alpha = 0;
  const View& v = scene().view();
  // Box edges are relative to the origin, so subtracting x makes the box span the full width of
  // the view.
  SetHitBox(v.x - x, 0, v.x + v.w - x, v.h);
  // Measured before the close button is created, because that button is placed at the header's
  // right edge.
  if (const SpriteInfo* info = game().assets.Sprite(kHeaderSprite)) {
    header_w = info->width;
    header_h = info->height;
  }
  start_ =
      Handle<InviteFriendsButton>(scene().CreateAt<InviteFriendsButton>(x, ListBottom(), this));
  close_ = Handle<InviteFriends_CloseButton>(
      scene().CreateAt<InviteFriends_CloseButton>(x + header_w / 2 - 15, kHeaderTop + 15, this));
  StartInvitePanel();
}

void InviteFriendsPanel::StartInvitePanel() {
  // A desktop build does not wait for the loaded flag and builds from whatever FriendsList holds,
  // even nothing.
  if (game().device().IsDesktopBuild() || globals().FriendsLoaded == 1) {
    BuildFriendGrid();
    return;
  }
  const View& v = scene().view();
  spinner_ = Handle<SmallWaitingSpinner>(
      scene().CreateAt<SmallWaitingSpinner>(v.x + v.w / 2, v.y + v.h / 2));
  SetTimer(kLookAgain, SecondsToFrames(kFirstLook));
}

void InviteFriendsPanel::OnTimer(int n) {
  // An existing grid ends the polling, so a late timer cannot build a second list.
  if (n != kLookAgain || grid_.get()) return;
  if (globals().FriendsLoaded == 1)
    BuildFriendGrid();
  else
    SetTimer(kLookAgain, SecondsToFrames(kNextLook));
}

void InviteFriendsPanel::BuildFriendGrid() {
  Globals& g = globals();
  // 1.
  if (!game().device().IsDesktopBuild() && (g.FriendsList.empty() || fading_out)) return;
  // 2.
  if (SmallWaitingSpinner* s = spinner_.get()) s->animatingFadeOut = true;
  // 3.
  const View& v = scene().view();
  auto* grid = scene().CreateAt<ui_GridView>(x, v.y + kListTop);
  grid->depth = kDepth + 5;
  grid->SetSize(v.w, ListBottom() - kListTop);
  grid->rowHeight = FriendOnGrid::kHeight;
  grid->columnWidth = v.w;
  grid->columnsNumber = 1;
  grid_ = Handle<ui_GridView>(grid);
  // 4. Every friend but the user's own record, which stands last.
  for (std::size_t i = 0; i < g.FriendsList.size(); ++i) {
    // Entries that are not FriendObject give null here and are passed over.
    const auto* f = dynamic_cast<const FriendObject*>(g.FriendsList[i].get());
    if (!f) continue;
    Record friend_record{
        {"name", f->name}, {"facebookId", f->facebookId}, {"friendImage", f->friendImage}};
    // The last argument is the position in FriendsList, not the row's place in the grid; the two
    // differ after a skipped entry.
    auto* row = scene().CreateAt<FriendOnGrid>(x, v.y + kListTop, this, std::move(friend_record),
                                               static_cast<int>(i));
    // The user's own row is recognised by its id and destroyed before it reaches the grid, so it
    // takes no place in the layout.
    if (row->FacebookId() == g.facebookId) {
      row->Destroy();
      continue;
    }
    row->row_width = header_w;
    row->SetHitBox(-header_w / 2, 0, header_w / 2, FriendOnGrid::kHeight);
    // Rows show only through the white list area, bands included.
    row->clip_left = x - header_w / 2;
    row->clip_top = kListTop;
    row->clip_w = header_w;
    row->clip_h = ListBottom() - kListTop;
    row->FadeInRow();
    grid->items.emplace_back(row);
  }
  // 5.
  grid->LayOutItems();
  OpenGridWindow();
}

ui_GridView* InviteFriendsPanel::grid() const {
  return grid_.get();
}

std::vector<FriendOnGrid*> InviteFriendsPanel::Rows() const {
  std::vector<FriendOnGrid*> out;
  if (ui_GridView* gv = grid_.get())
    for (auto& h : gv->items)
      if (auto* r = dynamic_cast<FriendOnGrid*>(h.get())) out.push_back(r);
  return out;
}

// Takes the row to toggle from currentSelected, which must be set beforehand, and clears it at
// once so that a repeated call does nothing.
void InviteFriendsPanel::ToggleFriendSelection() {
  FriendOnGrid* row = currentSelected.get();
  currentSelected = Handle<FriendOnGrid>();
  if (!row) return;
  auto chosen = std::find_if(selectedObjects.begin(), selectedObjects.end(),
                             [row](const Handle<FriendOnGrid>& h) { return h.get() == row; });
  // Measured before the selection changes. If maxFriends were 3, removing one of 3 would find it
  // full and reactivate the other rows, while removing one of 2 would have none to reactivate.
  const bool full = static_cast<int>(selectedObjects.size()) >= maxFriends;
  if (chosen != selectedObjects.end()) {
    if (full)
      for (FriendOnGrid* r : Rows())
        if (r->currentState == FriendRowState::Inactive) r->FlipRowButton(FriendRowState::Add);
    selectedObjects.erase(chosen);
    row->FlipRowButton(FriendRowState::Add);
  } else if (full) {
    return;  // nothing, not even a sound
  } else {
    selectedObjects.emplace_back(row);
    // Flipped before the loop below, which passes over rows in the Selected state and switches off
    // the others once the limit is reached.
    row->FlipRowButton(FriendRowState::Selected);
    if (static_cast<int>(selectedObjects.size()) >= maxFriends)
      for (FriendOnGrid* r : Rows())
        if (r->currentState != FriendRowState::Selected) r->FlipRowButton(FriendRowState::Inactive);
  }
  PlaySound(game(), "ClickSound", 0);
}

void InviteFriendsPanel::StartGameWithFriends() {
  // 1.
  if (Fading() || selectedObjects.empty()) return;
  // 2.
  Globals& g = globals();
  g.facebookUsers.clear();
  // The user's own id comes first, followed by the friends in the order they were chosen.
  g.facebookUsers.push_back(g.facebookId);
  for (auto& h : selectedObjects)
    if (FriendOnGrid* r = h.get()) g.facebookUsers.push_back(r->FacebookId());
  // 3.
  fading_out = true;
  PlaySound(game(), "ClickSound", 0);
  // 4. An open games list refreshes on the reply, so the new game shows up at once.
  NetworkManager* nm = NetworkManager::Of(game());
  if (!nm) return;
  if (FbGamesGrid* list = scene().First<FbGamesGrid>())
    nm->CreateFacebookGame(list, FbGamesGrid::kHandleCreateGameReply);
  else
    nm->CreateFacebookGame();
}

void InviteFriendsPanel::CloseInvitePanel() {
  if (Fading()) return;
  PlaySound(game(), "ClickSound", 0);
  fading_out = true;
}

void InviteFriendsPanel::OnStep() {
  const double dt = delta_time_sec(game());
  // The fade-in runs to its end before a fade-out has any effect, because the two share one if
  // chain.
  if (fading_in) {
    alpha = std::min(1.0, alpha + kFadeSpeed * dt);
    if (alpha >= 1) fading_in = false;
  } else if (fading_out) {
    alpha = std::max(0.0, alpha - kFadeSpeed * dt);
    if (alpha <= 0) Destroy();
  }
}

void InviteFriendsPanel::OnDestroy() {
  // These objects were created in the scene separately, so they are destroyed here one by one; the
  // handles give null for those already gone, such as a spinner that has finished.
  if (ui_GridView* gv = grid_.get()) gv->Destroy();
  if (auto* b = start_.get()) b->Destroy();
  if (auto* b = close_.get()) b->Destroy();
  if (auto* s = spinner_.get()) s->Destroy();
  selectedObjects.clear();
  grid_window_open_ = false;
}

void InviteFriendsPanel::OnDraw(Canvas& canvas) {
  if (alpha <= 0) return;
  const View& v = scene().view();
  // Painted from back to front: the dark veil over the whole view, the white list area, then the
  // header and its title. All are multiplied by the panel's alpha, so they fade together.
  canvas.FillRect(v.x, v.y, v.x + v.w, v.y + v.h, Color::Black(), kVeil * alpha);
  canvas.FillRect(x - header_w / 2, v.y + kListTop, x + header_w / 2, v.y + ListBottom(),
                  Color::White(), alpha);
  canvas.DrawSprite(kHeaderSprite, 0, x, v.y + kHeaderTop, 1, 1, 0, Color::White(), alpha);
  TextStyle s = TextStyle::Centred(get_fnt_Lato_Heavy_90px(game()));
  s.alpha = alpha;
  const std::string title = GetString(game(), "facebook_invite_friends_title");
  s.xscale = s.yscale = BestFitSingleLine(game(), title, s.font, 550, 1, 0.75);
  canvas.DrawText(s, title, x, v.y + kHeaderTop + header_h / 2);
}

}  // namespace zel
