/*
 * Checks the small helpers that turn values into display text, choose a language, gate sounds and
 * size the view. Most are called directly with tables of input and expected output, and the
 * failure message names the row. Only those that need strings, fonts, audio or saved files get a
 * TestGame. The expected values mark the edges of each helper: unknown or empty input, numbers out
 * of range, and letters that take more than one byte.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "Fixture.h"
#include "core/Display.h"
#include "core/Fonts.h"
#include "core/Globals.h"
#include "core/Language.h"
#include "core/SceneCovers.h"
#include "core/Utilities.h"
#include "support/Harness.h"

namespace zel::test {

TEST(TextHelpers, LanguageFromTheDevice) {
  // Related languages share a translation: Serbian and Bosnian get Croatian, and the group from
  // "uk" to "tk" gets Russian. Anything else, including an empty code, falls back to Polish.
  const std::vector<std::pair<std::string, std::string>> table = {
      {"pl", "pl"}, {"pt", "pt"}, {"hr", "hr"}, {"ru", "ru"}, {"sr", "hr"},
      {"bs", "hr"}, {"uk", "ru"}, {"be", "ru"}, {"kk", "ru"}, {"ky", "ru"},
      {"uz", "ru"}, {"tg", "ru"}, {"tk", "ru"}, {"de", "pl"}, {"", "pl"}};
  for (const auto& [device, lang] : table)
    EXPECT_EQ(LanguageForDeviceLanguage(device), lang) << device;
}

TEST(TextHelpers, UpperCaseForAllFourAlphabets) {
  // The single-character digraphs become their title-case form, so ǉ gives ǈ and not Ǉ, while ones
  // already in capital or title case stay as they are. Letters outside the four alphabets pass
  // through unchanged, which is why è stays small although é is raised.
  const std::vector<std::pair<std::string, std::string>> table = {{"żółć", "ŻÓŁĆ"},
                                                                  {"ǉubav", "ǈUBAV"},
                                                                  {"ǆep ǌiva", "ǅEP ǋIVA"},
                                                                  {"ёлка", "ЁЛКА"},
                                                                  {"não", "NÃO"},
                                                                  {"è", "è"},
                                                                  {"123#abc", "123#ABC"},
                                                                  {"ǇǈǊ", "ǇǈǊ"},
                                                                  {"čđšž ćńąę", "ČĐŠŽ ĆŃĄĘ"},
                                                                  {"àáâãçéêíôõúü", "ÀÁÂÃÇÉÊÍÔÕÚÜ"},
                                                                  {"яблоко", "ЯБЛОКО"}};
  for (const auto& [in, out] : table) EXPECT_EQ(StringUpperPolishCharacters(in), out) << in;
  EXPECT_EQ(StringUpperPolishCharacters(42), "42");
}

TEST(TextHelpers, StringsAndFitting) {
  ScratchDir data;
  // The section [empty] exists but lacks the key `text`, and must read the same as a missing
  // section. The space before zł belongs to the value: it is what separates the amount from the
  // currency.
  WriteFile(data.path() / "Languages/strings_pl.ini",
            "[options]\ntext=Opcje\n\n[empty]\nother=1\n\n[currency_suffix]\ntext= zł\n");
  TestGame t({.data_dir = data.path()});
  Game& g = t.game();
  EXPECT_EQ(GetString(g, "options"), "Opcje");
  EXPECT_EQ(GetString(g, "empty"), "");
  EXPECT_EQ(GetString(g, "no_such_id"), "");
  EXPECT_EQ(format_money(g, 0), "0 zł");
  EXPECT_EQ(format_money(g, 100000), "100 000 zł");
  EXPECT_EQ(format_money(g, 1234567), "1 234 567 zł");

  // Widths come from the font, so the expectations follow the measured width.
  std::string text = "Zażółć gęślą jaźń";
  double w = g.assets.TextWidth(kFontText, text);
  // The expectations below are ratios of this width, so they mean something only if the font
  // really measured the text.
  ASSERT_GT(w, 0);
  // The result is the available width divided by the text's width times the fifth argument, capped
  // by the last one. So 0.725w / (w × 1) gives 0.725, 2w is capped at 0.88 or 1, and w / (w × 2)
  // gives 0.5. Empty text has no width to divide by and gets the cap.
  EXPECT_NEAR(BestFitSingleLine(g, text, kFontText, w * 0.725, 1, 1), 0.725, 1e-9);
  EXPECT_DOUBLE_EQ(BestFitSingleLine(g, text, kFontText, w * 2, 1, 0.88), 0.88);
  EXPECT_DOUBLE_EQ(BestFitSingleLine(g, text, kFontText, w * 2, 1, 1), 1.0);
  EXPECT_NEAR(BestFitSingleLine(g, text, kFontText, w, 2, 1), 0.5, 1e-9);
  EXPECT_DOUBLE_EQ(BestFitSingleLine(g, "", kFontText, 10, 1, 0.6), 0.6);
}

TEST(TextHelpers, Formats) {
  EXPECT_EQ(GroupThousands(999), "999");
  EXPECT_EQ(GroupThousands(1500), "1 500");
  struct T {
    double s;
    std::string hms, hhmmss;
  };
  // The two formats round differently. The first goes to the nearest second, so 59.4 gives 0:00:59
  // and 59.6 gives 0:01:00; the second always goes up, so 59.4 gives 00:01:00 and 0.1 gives
  // 00:00:01. Hours do not wrap at a day and may outgrow two digits. 9.3e18 lies just above the
  // largest signed 64-bit integer.
  for (const T& c :
       {T{3660, "1:01:00", "01:01:00"}, T{59.6, "0:01:00", "00:01:00"},
        T{86399, "23:59:59", "23:59:59"}, T{-30, "0:00:00", "00:00:00"},
        T{3600, "1:00:00", "01:00:00"}, T{59.4, "0:00:59", "00:01:00"},
        T{86400, "24:00:00", "24:00:00"}, T{0.1, "0:00:00", "00:00:01"},
        T{0, "0:00:00", "00:00:00"}, T{360000, "100:00:00", "100:00:00"},
        // Out of range: defined texts, never an out-of-range conversion.
        T{std::nan(""), "0:00:00", "00:00:00"},
        T{-std::numeric_limits<double>::infinity(), "0:00:00", "00:00:00"},
        T{-1e300, "0:00:00", "00:00:00"},
        T{std::numeric_limits<double>::infinity(), "999999:59:59", "999999:59:59"},
        T{1e300, "999999:59:59", "999999:59:59"}, T{9.3e18, "999999:59:59", "999999:59:59"}}) {
    EXPECT_EQ(SecondsToFormattedTime(c.s), c.hms) << c.s;
    EXPECT_EQ(createTimeFromSeconds(c.s), c.hhmmss) << c.s;
  }
  // The first word is kept and the second cut to one letter and a dot; further words are dropped.
  // A trailing space with nothing after it still yields the dot, while a leading space or no space
  // leaves the name alone. The letter is a whole character, so Ż keeps both its bytes.
  for (auto [in, out] :
       std::vector<std::pair<std::string, std::string>>{{"Abc Defg", "Abc D."},
                                                        {"Abc D", "Abc D."},
                                                        {"Abc Def Ghi", "Abc D."},
                                                        {"Abc ", "Abc."},
                                                        {"Abc", "Abc"},
                                                        {" Abc", " Abc"},
                                                        {"Łukasz Żak", "Łukasz Ż."}})
    EXPECT_EQ(get_name_and_first_letter(in), out) << in;
  EXPECT_EQ(get_name_and_first_letter(1234), "1234");
  // Digits come with the most significant first, and zero is one digit, not an empty list.
  EXPECT_EQ(CreateDigitsArrayOfValue(1500), (std::vector<int>{1, 5, 0, 0}));
  EXPECT_EQ(CreateDigitsArrayOfValue(0), (std::vector<int>{0}));
  EXPECT_EQ(CheckIfCharAlreadyInList("Ą", {"A", "Ą"}), 1);
  EXPECT_EQ(CheckIfCharAlreadyInList("A", {"Ą"}), 0);
}

TEST(TextHelpers, SoundGatesAndEntrySoundRecord) {
  TestGame t;
  Game& g = t.game();
  g.globals.Sound = 0;
  EXPECT_EQ(PlaySound(g, "ClickSound", 0), -1);
  g.globals.Music = 0;
  // Counted after the PlaySound call, so the comparison below is about PlayMusic alone.
  size_t started = g.audio.started().size();
  PlayMusic(g, "snd_world_loop", 1);
  EXPECT_EQ(g.audio.started().size(), started);  // nothing was even asked of the device
  // Asking also records: the first call for an id answers 0 and marks it, so the second answers 1.
  // Each id has its own mark, which is written to the file at once.
  EXPECT_EQ(wasEnterSoundPlayed(g, 991), 0);
  EXPECT_EQ(wasEnterSoundPlayed(g, 991), 1);
  EXPECT_EQ(wasEnterSoundPlayed(g, 992), 0);
  EXPECT_NE(t.ReadFile("sound_played.ini").find("991=1"), std::string::npos);
}

TEST(Display, ValuesAndViews) {
  struct D {
    int w, h, tablet;
    double scale;
  };
  // The scales agree with 480/854 divided by width/height, capped at 1. For 1536 × 2048 that is
  // 0.56206 / 0.75 = 0.74941, and for 720 × 1440 the quotient 1.124 is cut to 1.
  for (const D& d : {D{1080, 1920, 0, 0.99922}, D{1536, 2048, 1, 0.74941}, D{720, 1440, 0, 1},
                     D{480, 854, 0, 1}}) {
    Globals g;
    SetDisplayValues(g, d.w, d.h);
    EXPECT_EQ(g.IsTablet, d.tablet) << d.w << "x" << d.h;
    EXPECT_NEAR(g.scaleUI, d.scale, 5e-6) << d.w << "x" << d.h;
  }
  double vw, vh;
  // With the flag at 0 the width of 1080 is kept and the height follows the display: 1080 × 2048 /
  // 1536 = 1440. With 1 the height of 1920 is kept instead: 1920 × 1080 / 2160 = 960.
  ViewSizeFor(1080, 1920, 1080, 2160, 0, vw, vh);
  EXPECT_DOUBLE_EQ(vh, 2160);
  ViewSizeFor(1080, 1920, 1536, 2048, 0, vw, vh);
  EXPECT_DOUBLE_EQ(vw, 1080);
  EXPECT_DOUBLE_EQ(vh, 1440);
  ViewSizeFor(1080, 1920, 1080, 2160, 1, vw, vh);
  EXPECT_DOUBLE_EQ(vw, 960);
  EXPECT_DOUBLE_EQ(vh, 1920);
}

TEST(Display, CoverCoversTallDisplays) {
  // A view taller than the art stretches it by 2160 / 1920 = 1.125. A shorter view does not shrink
  // it: 1440 / 1920 = 0.75 still gives 1.
  EXPECT_DOUBLE_EQ(CoverScaleFor(1080, 2160, 2160, 1920), 2160.0 / 1920);
  EXPECT_DOUBLE_EQ(CoverScaleFor(1080, 1920, 1920, 1920), 1.0);
  EXPECT_DOUBLE_EQ(CoverScaleFor(1536, 2048, 1440, 1920), 1.0);
}

}  // namespace zel::test
