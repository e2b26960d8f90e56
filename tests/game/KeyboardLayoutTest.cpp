// The three keyboards of single player in every language, opened by touches with the hint
// button standing: where the hint button goes, where each glyph inks, and the prize tab.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "WidgetsFixture.h"
#include "core/Fonts.h"
#include "core/Language.h"
#include "engine/TextInk.h"
#include "game/Action_Background.h"
#include "game/ConsonantsKeyboard.h"
#include "game/Hint_Button.h"
#include "game/SolvingKeyboard.h"
#include "game/VowelsKeyboard.h"
#include "support/Touch.h"

namespace zel::test {
namespace {

// Edges in scene units with y growing downward. Meets compares strictly, so boxes that only share
// an edge do not meet: 0 to 10 beside 10 to 20 fails the test 10 < 10. Union is the smallest box
// around both, the gap between them included.
struct Box {
  double l = 0, t = 0, r = 0, b = 0;
  bool Meets(const Box& o) const { return l < o.r && o.l < r && t < o.b && o.t < b; }
  Box Union(const Box& o) const {
    return {std::min(l, o.l), std::min(t, o.t), std::max(r, o.r), std::max(b, o.b)};
  }
};

std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << "(" << b.l << ", " << b.t << ")-(" << b.r << ", " << b.b << ")";
}

// The box of an object's touch area, searched for around its place.
Box TouchBox(const Object& o) {
  // Starts inside out, so the first hit replaces all four edges through Union. With no hit at all
  // the box stays inverted; Meets then returns false and Union with a real box gives that box
  // back.
  Box box{1e9, 1e9, -1e9, -1e9};
  // Probes HitTest on a one-unit grid, 400 to either side and 300 up and down; a touch area
  // reaching further would be cut off there. A hit counts as the unit cell to its right and below,
  // so hits at 10 to 19 give a box from 10 to 20.
  for (double dy = -300; dy <= 300; dy += 1)
    for (double dx = -400; dx <= 400; dx += 1)
      if (o.HitTest(o.x + dx, o.y + dy))
        box = box.Union({o.x + dx, o.y + dy, o.x + dx + 1, o.y + dy + 1});
  return box;
}

// Keys and buttons at the places they slide to.
Box RestBox(const KeyboardKey& k) {
  // Uses rest_y and not the current y, so the result is the same whether or not the slide has
  // finished.
  return {k.x, k.rest_y, k.x + k.key_w, k.rest_y + k.key_h};
}
Box RestBox(const KeyboardButton& b) {
  return {b.x, b.rest_y, b.x + b.width(), b.rest_y + b.height()};
}

Box InkIn(Game& game, const TextStyle& style, const std::string& text, double x, double y) {
  // The measured ink is relative to the text's anchor, so adding x and y places it in the scene.
  // Empty ink is a non-fatal failure naming the text, and the loops that call this go on to their
  // next item.
  const InkBox ink = MeasureTextInk(game.assets, style, text);
  EXPECT_FALSE(ink.empty) << text;
  return {ink.left + x, ink.top + y, ink.right + x, ink.bottom + y};
}

WidgetRoomSetup SinglePlayerIn(const std::string& lang) {
  WidgetRoomSetup s;
  s.language = lang;
  s.bot_type = 1;
  // With all fifteen entries equal, the place where the wheel stops makes no difference to the
  // result.
  s.wheel = std::vector<long long>(15, 1);  // cash all round
  if (lang == "ru") {
    s.sentence = "КОТ И ПЁС#ДРУЗЬЯ";
    s.hint = "ЖИВОТНЫЕ";
  } else if (lang == "pt") {
    s.sentence = "QUEM NÃO#ARRISCA NÃO#PETISCA";
    s.hint = "PROVÉRBIO";
  } else if (lang == "hr") {
    s.sentence = "TKO RANO#RANI DVIJE#SREĆE GRABI";
    s.hint = "POSLOVICA";
  } else {
    // Serves "pl" and any code not named above. In all these sentences # separates the board's
    // rows; this one fills four.
    s.sentence = "KTO RANO#WSTAJE TEMU#PAN BÓG#DAJE";
    s.hint = "PRZYSŁOWIE";
  }
  return s;
}

struct Keyboard {
  const char* name;
  // Opens it by touches once the action buttons stand.
  void (*open)(WidgetRoom& room);
};

// Returns void because ASSERT_NE needs it. The tap waits for the fade-in, for at most 60 frames.
void TapWhenShown(WidgetRoom& room, Action_Background_Button* b) {
  ASSERT_NE(b, nullptr);
  room.RunUntil([&] { return b->faded_in(); }, 60);
  TapOn(*room.t, b);
}

// The lambdas capture nothing, which lets them convert to the plain function pointer in Keyboard.
// Each ends with Opened for its own keyboard type.
const Keyboard kKeyboards[] = {
    {"consonants",
     [](WidgetRoom& room) {
       TapWhenShown(room, room.t->Find<Spin_Button>());
       Wheel& w = room.wheel();
       // The drag must come after the wheel has begun to wait for a finger.
       room.RunUntil([&] { return w.waiting_for_finger(); }, 200);
       room.Drag(520, 300, 900, 5);
       room.Opened<ConsonantsKeyboard>();
     }},
    {"vowels",
     [](WidgetRoom& room) {
       room.seat(0).currentMoney = 5000;
       room.ctl().active_buy_vowel_button = 1;
       // The buttons already standing were made before the money and the flag were set, so they
       // are replaced by a fresh set before the vowel button is looked up.
       for (auto* b : room.scene().All<Action_Background_Button>()) b->Destroy();
       create_player_buttons(*room.ctl().actionBackground.get(), 1, 1);
       TapWhenShown(room, room.t->Find<Buy_Vowel_Button>());
       room.Opened<VowelsKeyboard>();
     }},
    {"solving",
     [](WidgetRoom& room) {
       TapWhenShown(room, room.t->Find<Solve_Button>());
       room.Opened<SolvingKeyboard>();
     }},
};

// Every key and button of the open keyboard, at its place.
std::vector<std::pair<std::string, Box>> KeyboardParts(WidgetRoom& room) {
  std::vector<std::pair<std::string, Box>> out;
  // A key with an empty character is reported as the backspace; the names only serve the failure
  // messages.
  for (KeyboardKey* k : room.scene().All<KeyboardKey>())
    out.emplace_back(k->character.empty() ? "backspace" : "key " + k->character, RestBox(*k));
  for (KeyboardButton* b : room.scene().All<KeyboardButton>())
    out.emplace_back(b->label, RestBox(*b));
  return out;
}

// Builds a fresh room for each of the 4 languages and 3 keyboards, 12 in all. The hint button and
// the action buttons are measured before the keyboard opens, since opening moves the first and may
// destroy the others. A failed ASSERT in this body ends the whole test, a failed EXPECT only marks
// it.
TEST(KeyboardLayout, EveryKeyboardInEveryLanguageWithTheHintButton) {
  for (const std::string lang : {"pl", "pt", "hr", "ru"}) {
    for (const Keyboard& kb : kKeyboards) {
      SCOPED_TRACE(lang + " " + kb.name);
      WidgetRoom room(SinglePlayerIn(lang));
      Game& game = room.game();
      Hint_Button* hint = room.t->Find<Hint_Button>();
      ASSERT_NE(hint, nullptr);
      room.RunUntil([&] { return hint->faded_in(); }, 60);
      const Box at_home = TouchBox(*hint);
      // The buttons the hint button passes on its way back home.
      std::vector<std::pair<std::string, Box>> buttons;
      // Boxes are kept by value and not as pointers, because the vowels opener destroys these
      // buttons.
      for (Action_Background_Button* b : room.scene().All<Action_Background_Button>())
        buttons.emplace_back(typeid(*b).name(), TouchBox(*b));

      kb.open(room);
      // The comparison is exact, so the hint button has to land on centerPosX itself; a negative
      // result means it did not within 400 frames.
      ASSERT_GE(room.RunUntil([&] { return hint->x == hint->centerPosX; }, 400), 0);
      room.t->Frame(30);
      // Covers both ends of the hint button's way and everything between. A touch area from 100 to
      // 200 that moves to 400 to 500 counts as 100 to 500.
      const Box travel = at_home.Union(TouchBox(*hint));
      for (const auto& [what, box] : KeyboardParts(room))
        EXPECT_FALSE(travel.Meets(box))
            << "the hint button " << travel << " meets " << what << " " << box;
      for (const auto& [what, box] : buttons)
        EXPECT_FALSE(travel.Meets(box))
            << "the hint button " << travel << " meets " << what << " " << box;

      // Every glyph inks inside its key, all of a keyboard at one size.
      double scale = -1;
      for (KeyboardKey* k : room.scene().All<KeyboardKey>()) {
        if (k->character.empty()) continue;
        // The first key with a glyph sets the size that the others must match exactly.
        if (scale < 0) scale = k->letter_scale;
        EXPECT_EQ(k->letter_scale, scale) << k->character;
        const Box key = RestBox(*k);
        const Box ink =
            InkIn(game, k->LetterStyle(), k->character, k->letter_x(), k->rest_y + k->letter_dy);
        EXPECT_TRUE(ink.l >= key.l && ink.r <= key.r && ink.t >= key.t && ink.b <= key.b)
            << k->character << " inks " << ink << " on its key " << key;
        // A letter key's glyph keeps face between itself and the outline (3 units), hooks
        // below the line included; the face stands on its flank.
        double flank = -1;
        if (dynamic_cast<ConsonantPanel*>(k)) flank = ConsonantPanel::kFaceDrop;
        if (dynamic_cast<SolvingKeyboardPanel*>(k)) flank = SolvingKeyboardPanel::kFaceDrop;
        // A key of neither type keeps flank at -1 and skips the stricter margins.
        if (flank >= 0) {
          // The margins include the 3-unit outline, leaving 1.5 units of face at the sides and 3
          // above and below. On a key from 200 to 300 the ink must lie within 204.5 to 295.5.
          EXPECT_TRUE(ink.l >= key.l + 4.5 && ink.r <= key.r - 4.5 && ink.t >= key.t + 6 &&
                      ink.b <= key.b - flank - 6)
              << k->character << " inks " << ink << " up to the outline of its key " << key;
        }
        if (auto* v = dynamic_cast<VowelPanel*>(k)) {
          // Price and glyph are centred on the same letter_x, so only their heights keep them
          // apart.
          const Box price =
              InkIn(game, v->PriceStyle(), v->PriceText(), k->letter_x(), k->rest_y + v->price_dy);
          EXPECT_FALSE(price.Meets(ink))
              << k->character << " " << ink << " runs into its price " << price;
          EXPECT_TRUE(price.l >= key.l && price.r <= key.r && price.b <= key.b) << v->PriceText();
        }
      }
      // Also fails when no key had a glyph, as scale is then still -1.
      EXPECT_GT(scale, 0.5);
      for (KeyboardButton* b : room.scene().All<KeyboardButton>()) {
        const Box face = RestBox(*b);
        const Box ink = InkIn(game, b->LabelStyle(), b->label, b->x + b->width() / 2,
                              b->rest_y + b->label_dy());
        EXPECT_TRUE(ink.l >= face.l + 10 && ink.r <= face.r - 10 && ink.t >= face.t &&
                    ink.b <= face.b)
            << b->label << " inks " << ink << " on its button " << face;
      }

      if (std::string(kb.name) == "consonants") {
        // The prize tab stands clear above the keys and holds the prize and the caption.
        Action_Background& bar = *room.ctl().actionBackground.get();
        // The tab's box below is worked out without this offset, so it holds only once the offset
        // is 0.
        ASSERT_EQ(bar.prizePanelOffset, 0);
        const double cx = room.scene().view().w / 2;
        const Box tab{cx - bar.prize_width() / 2, bar.prize_top(), cx + bar.prize_width() / 2,
                      bar.prize_top() + bar.prize_height()};
        for (const auto& [what, box] : KeyboardParts(room)) EXPECT_LE(tab.b, box.t) << what;
        TextStyle caption;
        caption.font = kFontSmall;
        caption.halign = HAlign::Center;
        caption.valign = VAlign::Middle;
        caption.xscale = caption.yscale = bar.textScale;
        const Box said = InkIn(game, caption, bar.to_draw_message, cx, bar.caption_y());
        // Copies the caption's alignment; only font and scale differ.
        TextStyle prize = caption;
        prize.font = kFontText;
        prize.xscale = prize.yscale = bar.prize_text_scale;
        const Box won = InkIn(game, prize, bar.prizePanelText, cx, bar.prize_text_y());
        for (const Box& text : {said, won})
          EXPECT_TRUE(text.l > tab.l && text.r < tab.r && text.t > tab.t && text.b < tab.b)
              << text << " on the tab " << tab;
        EXPECT_FALSE(said.Meets(won));
        // Whatever the bar says, its fit leaves the words on the tab.
        for (const char* id : {"gameroom_your_move_panel", "gameroom_solve_panel",
                               "gameroom_buy_vowel", "gameroom_choose_letter"}) {
          const std::string text = GetString(game, id);
          // Repeats the fit for texts the bar is not showing now. It limits the width, so only the
          // left and right edges are tested below.
          caption.xscale = caption.yscale =
              BestFitSingleLine(game, text, kFontSmall, Action_Background::kCaptionWidth, 1, 1);
          const Box words = InkIn(game, caption, text, cx, bar.caption_y());
          EXPECT_TRUE(words.l > tab.l && words.r < tab.r) << id;
        }
      }
      if (std::string(kb.name) == "solving") {
        // The grown bar's caption stands between the board and the bar's top edge, touching
        // neither: five-row languages grow the bar furthest.
        Action_Background& bar = *room.ctl().actionBackground.get();
        // Caption and bar are measured only at the bar's full height.
        ASSERT_EQ(bar.current_height, bar.max_height);
        const SentencePanel& board = room.board();
        // The panel's height is unscaled: a board at y 100, 400 high at scale 0.5, ends at 300.
        const double board_bottom = board.y + board.panel_height() * board.current_scale;
        TextStyle caption;
        caption.font = kFontSmall;
        caption.halign = HAlign::Center;
        caption.valign = VAlign::Middle;
        caption.xscale = caption.yscale = bar.textScale;
        const Box said =
            InkIn(game, caption, bar.to_draw_message, room.scene().view().w / 2, bar.caption_y());
        EXPECT_GE(said.t, board_bottom + 3) << said << " under the board's bottom " << board_bottom;
        EXPECT_LE(said.b, bar.art_top() - 3) << said << " over the bar's top " << bar.art_top();
        for (const auto& [what, box] : KeyboardParts(room)) EXPECT_FALSE(said.Meets(box)) << what;
      }
      // Keyboard and language are both in the name, so no run overwrites another's picture.
      ASSERT_TRUE(room.t->Screenshot("keyboard_" + std::string(kb.name) + "_" + lang));
    }
  }
}

// The action buttons' labels, and the none-left texts where nothing of a kind is hidden,
// stay inside the buttons' rims in every language.
TEST(KeyboardLayout, ActionButtonTextsStayOnTheirButtons) {
  for (const std::string lang : {"pl", "pt", "hr", "ru"}) {
    for (const bool none_left : {false, true}) {
      SCOPED_TRACE(lang + (none_left ? " with nothing left to find" : ""));
      WidgetRoomSetup setup = SinglePlayerIn(lang);
      if (none_left) setup.sentence = "Ñ";  // in no alphabet: neither vowel nor consonant
      WidgetRoom room(setup);
      Game& game = room.game();
      const auto buttons = room.scene().All<Action_Background_Button>();
      // Fatal, because front() below needs a button to exist.
      ASSERT_EQ(buttons.size(), 4u);
      room.RunUntil([&] { return buttons.front()->faded_in(); }, 60);
      for (Action_Background_Button* b : buttons) {
        // The face inside the art's rim.
        const double rim = 9;
        const Box face{b->x + rim, b->y + rim, b->x + b->width() - rim, b->y + b->height() - rim};
        const double cx = b->x + b->width() / 2;
        const Box label = InkIn(game, b->LabelStyle(), b->label(), cx, b->label_y());
        // Two units beyond the rim of 9 make 11 on each side: on a button from 0 to 200 the label
        // must ink within 11 to 189.
        EXPECT_TRUE(label.l >= face.l + 2 && label.r <= face.r - 2)
            << b->label() << " inks " << label << " on its button " << face;
        const std::string text = b->NoneLeft();
        // An empty text means this button has nothing further to measure.
        if (text.empty()) continue;
        std::stringstream lines(text);
        // Each # starts a new line, and each line is measured by itself.
        for (std::string line; std::getline(lines, line, '#');) {
          // The button's top stands in for the line's height, which is harmless because only the
          // left and right edges are compared.
          const Box ink = InkIn(game, b->NoneLeftStyle(), line, cx, b->y);
          EXPECT_TRUE(ink.l >= face.l + 2 && ink.r <= face.r - 2)
              << line << " inks " << ink << " on its button " << face;
        }
      }
      ASSERT_TRUE(room.t->Screenshot(std::string("action_buttons_") + lang +
                                     (none_left ? "_none_left" : "")));
    }
  }
}

}  // namespace
}  // namespace zel::test
