#include <gtest/gtest.h>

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

void Shot(WidgetRoom& room, const std::string& name) {
  ASSERT_TRUE(room.t->Screenshot(name));
  EXPECT_TRUE(std::filesystem::exists(ScreensDir() / (name + ".png")));
}

TEST(WidgetsScreens, WheelMidSpin) {
  WidgetRoom room(Drawn("pl"));
  room.t->Frame(40);
  room.Report(SeatActionState::SpinRequested);
  room.RunUntil([&] { return room.wheel().waiting_for_finger(); }, 200);
  room.Drag(520, 300, 900, 5);
  room.t->Frame(40);
  Shot(room, "widgets_wheel_spin");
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
      room.t->Press(kb.letterPanels[3].get()->x + 5, kb.letterPanels[3].get()->y + 5);
      Shot(room, "widgets_consonants_" + lang);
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
      Shot(room, "widgets_vowels_" + lang);
    }
    {
      WidgetRoom room(Drawn(lang));
      room.t->Frame(40);
      room.Report(SeatActionState::SolveRequested);
      room.ClearTapTargets();
      SolvingKeyboard& kb = room.Opened<SolvingKeyboard>();
      for (int i : {0, 5, 9}) room.TapKey(kb.letterPanels[static_cast<size_t>(i)].get());
      room.t->Frame(30);
      Shot(room, "widgets_solving_" + lang);
    }
  }
}

TEST(WidgetsScreens, LetterReport) {
  WidgetRoom room(Drawn("pl"));
  room.t->Frame(40);
  room.Report(SeatActionState::WheelStopped, Record{{"type", 2}, {"cash_type", 1}, {"value", 250}});
  room.ClearTapTargets();
  ConsonantsKeyboard& kb = room.Opened<ConsonantsKeyboard>();
  room.TapKey(kb.KeyOf("T"));
  room.RunUntil(
      [&] {
        auto* r = room.t->Find<LetterUncoverInfoPanel>();
        return r && r->badge_strength >= 1;
      },
      300);
  Shot(room, "widgets_letter_report");
}

}  // namespace
}  // namespace zel::test
