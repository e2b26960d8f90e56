#include <gtest/gtest.h>

#include "ScreenChecks.h"
#include "WidgetsFixture.h"
#include "game/ConsonantsKeyboard.h"
#include "game/LetterUncoverInfoPanel.h"
#include "game/SolvingKeyboard.h"
#include "game/VowelsKeyboard.h"

namespace zel::test {
namespace {

WidgetRoomSetup Drawn(const std::string& language) {
  WidgetRoomSetup s;
  s.language = language;
  s.bot_type = 1;
  s.draw = true;
  if (language == "ru") {
    s.sentence = "КОТ И ПЁС#ДРУЗЬЯ";
    s.hint = "ЖИВОТНЫЕ";
  } else {
    s.sentence = "KTO RANO#WSTAJE TEMU#PAN BÓG#DAJE";
    s.hint = "PRZYSŁOWIE";
  }
  return s;
}

ScreenImage Shot(WidgetRoom& room, const std::string& name) {
  EXPECT_TRUE(room.t->Screenshot(name));
  return room.t->Grab();
}

void ExpectKeysShow(const ScreenImage& shot, GameKeyboard& kb) {
  ASSERT_FALSE(kb.letterPanels.empty());
  for (const auto& key : kb.letterPanels) ExpectKeyShows(shot, *key.get());
}

TEST(WidgetsScreens, WheelMidSpin) {
  WidgetRoom room(Drawn("pl"));
  room.t->Frame(40);
  room.Report(SeatActionState::SpinRequested);
  room.RunUntil([&] { return room.wheel().waiting_for_finger(); }, 200);
  room.Drag(520, 300, 900, 5);
  room.t->Frame(40);
  const ScreenImage shot = Shot(room, "widgets_wheel_spin");
  // The upper half of the wheel fills the bottom of the screen, many-coloured, with the red
  // pointer standing over its rim.
  const Wheel& w = room.wheel();
  EXPECT_GE(shot.Colours(w.x - 300, w.y - 600, w.x + 300, w.y - 100), 10);
  const double py = w.y - Wheel::kPointerHeight;
  EXPECT_GT(shot.ShareLike(w.x - 30, py - 20, w.x + 30, py + 60, Rgb{220, 40, 40}, 70), 0.1);
}

TEST(WidgetsScreens, KeyboardsInPolishAndRussian) {
  for (const std::string lang : {"pl", "ru"}) {
    SCOPED_TRACE(lang);
    {
      WidgetRoom room(Drawn(lang));
      room.t->Frame(40);
      room.Report(SeatActionState::WheelStopped,
                  Record{{"type", 2}, {"cash_type", 1}, {"value", 250}});
      room.ClearTapTargets();
      ConsonantsKeyboard& kb = room.Opened<ConsonantsKeyboard>();
      KeyboardKey& pressed = *kb.letterPanels[3].get();
      room.t->Press(pressed.x + 5, pressed.y + 5);
      const ScreenImage shot = Shot(room, "widgets_consonants_" + lang);
      ExpectKeysShow(shot, kb);
      // The pressed key is lit: it looks unlike its neighbour.
      const KeyboardKey& next = *kb.letterPanels[4].get();
      const Rgb face = shot.At(next.x + next.key_w / 2, next.y + next.key_h * 0.15);
      EXPECT_GT(shot.ShareUnlike(pressed.x + 4, pressed.y + 4, pressed.x + pressed.key_w - 4,
                                 pressed.y + pressed.key_h * 0.3, face, 40),
                0.5);
    }
    {
      WidgetRoom room(Drawn(lang));
      room.t->Frame(40);
      room.seat(0).currentMoney = 1000;
      room.Report(SeatActionState::BuyVowelRequested);
      room.ClearTapTargets();
      VowelsKeyboard& kb = room.Opened<VowelsKeyboard>();
      room.TapKey(kb.letterPanels[1].get());
      room.t->Frame(20);
      ExpectKeysShow(Shot(room, "widgets_vowels_" + lang), kb);
    }
    {
      WidgetRoom room(Drawn(lang));
      room.t->Frame(40);
      room.Report(SeatActionState::SolveRequested);
      room.ClearTapTargets();
      SolvingKeyboard& kb = room.Opened<SolvingKeyboard>();
      for (int i : {0, 5, 9}) room.TapKey(kb.letterPanels[static_cast<size_t>(i)].get());
      room.t->Frame(30);
      const ScreenImage shot = Shot(room, "widgets_solving_" + lang);
      ExpectKeysShow(shot, kb);
      int typed = 0;
      for (SentenceSlot* c : room.board().Cells()) typed += c->typed();
      EXPECT_EQ(typed, 3);
      ExpectBoardShows(shot, room.board());  // the three typed letters among them
    }
  }
}

// OK and Cancel write their labels between the rounded ends of their faces, with room to
// spare, in every language, and at a size that still reads.
TEST(WidgetsScreens, KeyboardButtonLabelsLieInsideTheirFaces) {
  for (const std::string lang : {"pl", "pt", "hr", "ru"}) {
    SCOPED_TRACE(lang);
    WidgetRoomSetup setup = Drawn(lang);
    if (lang != "ru") setup.sentence = "ALA MA#KOTA";
    WidgetRoom room(setup);
    room.t->Frame(40);
    room.seat(0).currentMoney = 1000;
    room.Report(SeatActionState::BuyVowelRequested);
    room.ClearTapTargets();
    VowelsKeyboard& kb = room.Opened<VowelsKeyboard>();
    room.TapKey(kb.letterPanels[1].get());  // OK turns active, its label in full colour
    room.t->Frame(30);
    for (KeyboardButton* b : {static_cast<KeyboardButton*>(kb.okButton.get()),
                              static_cast<KeyboardButton*>(kb.cancelButton.get())}) {
      ASSERT_NE(b, nullptr);
      SCOPED_TRACE(b->label);
      // The label's ink: what changes when the button is drawn without it.
      const ScreenImage shot = room.t->Grab();
      const std::string label = b->label;
      b->label.clear();
      room.t->Frame();
      const Box around{b->x - 30, b->y - 30, b->x + b->width() + 30, b->y + b->height() + 30};
      const std::optional<Box> ink = shot.ChangedBox(room.t->Grab(), around);
      b->label = label;
      room.t->Frame();
      ASSERT_TRUE(ink);
      // Face shows on both sides of the label and above and below it: the art's outline lies
      // 2 units in from its edges, and the face stands on a flank 7 units tall.
      const Box face{b->x + 2, b->y + 2, b->x + b->width() - 2,
                     b->y + b->height() - KeyboardButton::kFlank - 2};
      EXPECT_TRUE(ink->Inside({face.x1 + 15, face.y1 + 5, face.x2 - 15, face.y2 - 5}))
          << ink->x1 - b->x << ".." << ink->x2 - b->x << " x " << ink->y1 - b->y << ".."
          << ink->y2 - b->y;
      EXPECT_GT(ink->y2 - ink->y1, 18) << "a label shrunk past reading";
    }
  }
}

TEST(WidgetsScreens, LetterReport) {
  WidgetRoom room(Drawn("pl"));
  room.t->Frame(40);
  room.Report(SeatActionState::WheelStopped, Record{{"type", 2}, {"cash_type", 1}, {"value", 250}});
  room.ClearTapTargets();
  ConsonantsKeyboard& kb = room.Opened<ConsonantsKeyboard>();
  room.TapKey(kb.KeyOf("K"));
  room.RunUntil(
      [&] {
        auto* r = room.t->Find<LetterUncoverInfoPanel>();
        return r && r->badge_strength >= 1;
      },
      300);
  const ScreenImage shot = Shot(room, "widgets_letter_report");
  // The panel with its letter, and the badge with the count at its corner.
  const auto* r = room.t->Find<LetterUncoverInfoPanel>();
  ASSERT_NE(r, nullptr);
  const double half = LetterUncoverInfoPanel::kPanelSize / 2;
  EXPECT_GT(InkInMiddle(shot, r->x - half, r->y - half, 2 * half, 2 * half), 0.1);
  EXPECT_GE(shot.Colours(r->x + LetterUncoverInfoPanel::kBadgeDx - 20,
                         r->y + LetterUncoverInfoPanel::kBadgeDy - 20,
                         r->x + LetterUncoverInfoPanel::kBadgeDx + 20,
                         r->y + LetterUncoverInfoPanel::kBadgeDy + 20),
            3);
}

}  // namespace
}  // namespace zel::test
