#include <gtest/gtest.h>

#include "WidgetsFixture.h"
#include "core/Language.h"
#include "core/UserPreferences.h"
#include "core/Utilities.h"
#include "game/Action_Background.h"
#include "game/ConsonantsKeyboard.h"
#include "game/LetterUncoverInfoPanel.h"
#include "game/SolvingKeyboard.h"
#include "game/VowelsKeyboard.h"
#include "game/Win_Panel.h"

namespace zel::test {
namespace {

template <class B>
B& FadedIn(WidgetRoom& room) {
  room.RunUntil(
      [&] {
        B* b = room.t->Find<B>();
        return b && b->faded_in();
      },
      600);
  return *room.t->Find<B>();
}

// Spin by touch: the button, a flick, the landing, the slide-away and the consonant keys.
ConsonantsKeyboard& SpinByTouch(WidgetRoom& room) {
  room.TapButton(&FadedIn<Spin_Button>(room));
  Wheel& w = room.wheel();
  EXPECT_GT(room.RunUntil([&] { return w.waiting_for_finger(); }, 200), 0);
  room.Drag(520, 260, 900, 5);
  EXPECT_TRUE(w.spinning);
  return room.Opened<ConsonantsKeyboard>();
}

// The letter report has gone and the action buttons are back for the same seat.
void WaitForButtons(WidgetRoom& room) {
  room.RunUntil([&] { return !room.t->Find<LetterUncoverInfoPanel>(); }, 600);
  FadedIn<Solve_Button>(room);
}

TEST(TouchGame, ASinglePlayerGameWonByTouchesOnly) {
  // One bot; every piece of the wheel pays 250.
  WidgetRoom room(
      {.sentence = "ALA MA#KOTA", .bot_type = 3, .wheel = std::vector<long long>(24, 2)});
  Game_Controller& ctl = room.ctl();
  Player& human = room.seat(0);
  UserPreferences& prefs = room.game().userPreferences();
  const long long bank = prefs.playerMoney;
  ASSERT_EQ(ctl.turn, 0);

  // Spin, land on 250, name L (one cell).
  ConsonantsKeyboard* consonants = &SpinByTouch(room);
  Action_Background& bar = *ctl.actionBackground.get();
  EXPECT_EQ(bar.to_draw_message, GetString(room.game(), "gameroom_choose_letter"));
  EXPECT_EQ(bar.prizePanelText, format_money(room.game(), 250));
  EXPECT_EQ(bar.prizePanelOffset, 0);
  EXPECT_EQ(human.currentMoney, 0);
  room.TapKey(consonants->KeyOf("L"));
  EXPECT_EQ(human.currentMoney, 250);
  WaitForButtons(room);
  EXPECT_EQ(ctl.turn, 0);

  // Buy A (four cells) for the vowel price.
  room.TapButton(&FadedIn<Buy_Vowel_Button>(room));
  VowelsKeyboard& vowels = room.Opened<VowelsKeyboard>();
  room.TapKey(vowels.KeyOf("A"));
  room.t->Frame(10);
  room.TapButton(vowels.okButton.get());
  EXPECT_EQ(human.currentMoney, 250 - ctl.vowel_price);
  EXPECT_EQ(room.board().numberOfUncoveredLetters, 4);
  WaitForButtons(room);
  EXPECT_EQ(ctl.turn, 0);

  // Spin again and name K.
  consonants = &SpinByTouch(room);
  room.TapKey(consonants->KeyOf("K"));
  EXPECT_EQ(human.currentMoney, 500 - ctl.vowel_price);
  WaitForButtons(room);
  EXPECT_EQ(ctl.turn, 0);

  // Solve: type the hidden M, O and T, then OK.
  room.TapButton(&FadedIn<Solve_Button>(room));
  SolvingKeyboard& solving = room.Opened<SolvingKeyboard>();
  for (const char* letter : {"M", "O", "T"}) room.TapKey(solving.KeyOf(letter));
  room.t->Frame(12);
  room.TapButton(solving.okButton.get());
  EXPECT_EQ(ctl.game_finished, 1);
  EXPECT_EQ(room.t->CountOf<Win_Panel>(), 1);
  EXPECT_EQ(prefs.playerMoney, bank + 500 - ctl.vowel_price + room.game().globals.BonusCashOnWin);
}

}  // namespace
}  // namespace zel::test
