/*
 * Checks reading, editing and writing of ini text, first on IniFile alone and then through a
 * folder on disk. The IniFile tests feed text to Parse or build sections with WriteString and
 * WriteReal, then compare what the readers and Serialize give back. The last test goes through
 * LoadIni, SaveIni and IniCache over a FileArea in a TempDir, so it also covers a missing file and
 * a file changed after it was cached. Expected texts are spelled out literally, which pins the
 * format as well as the round trip.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "TempDir.h"
#include "platform/FileArea.h"
#include "platform/IniFile.h"
#include "platform/IniFiles.h"

namespace zel {
namespace {

using Strings = std::vector<std::string>;

TEST(IniFileTest, ParsesValuesVerbatim) {
  Logger log;
  // The three leading bytes are a UTF-8 byte order mark; if it were kept, the first key would not
  // be found as "top". Counting from 1, the line without an equals sign is the tenth, since blank
  // and comment lines count too, and the log check at the end relies on that.
  const std::string text =
      "\xEF\xBB\xBF"
      "top=before any section\n"
      "; a comment line\n"
      "  ;indented comment=not a key\n"
      "\n"
      "[world_1]\r\n"
      "question_text=Ala ma kota # i psa; naprawdę\r\n"
      "  hint  =  two spaces each side  \r\n"
      "eq=a=b=c\n"
      "empty=\n"
      "this line has no equals sign\n"
      "  [ spaced ]  \n"
      "k=v\n"
      "[world_1]\n"
      "later=merged into the first world_1\n"
      "last=no newline at the end";
  IniFile ini = IniFile::Parse(text, &log, "world_sentences_1_pl.ini");

  struct Case {
    const char* section;
    const char* key;
    const char* value;
  };
  const Case cases[] = {
      {"", "top", "before any section"},
      {"world_1", "question_text", "Ala ma kota # i psa; naprawdę"},
      {"world_1", "hint", "  two spaces each side  "},
      {"world_1", "eq", "a=b=c"},
      {"world_1", "empty", ""},
      {"spaced", "k", "v"},
      {"world_1", "later", "merged into the first world_1"},
      {"world_1", "last", "no newline at the end"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(ini.HasKey(c.section, c.key)) << c.section << "/" << c.key;
    EXPECT_EQ(ini.ReadString(c.section, c.key, "<missing>"), c.value) << c.section << "/" << c.key;
  }
  // The second [world_1] header reopens the existing section, so the name is listed once and the
  // keys after it follow the earlier ones.
  EXPECT_EQ(ini.SectionNames(), (Strings{"", "world_1", "spaced"}));
  EXPECT_EQ(ini.KeyNames("world_1"),
            (Strings{"question_text", "hint", "eq", "empty", "later", "last"}));
  EXPECT_FALSE(ini.HasKey("", ";indented comment"));
  EXPECT_EQ(ini.ReadString("world_1", "absent", "fallback"), "fallback");
  EXPECT_EQ(ini.ReadString("absent", "hint", "fallback"), "fallback");

  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("world_sentences_1_pl.ini:10"), std::string::npos)
      << log.Lines()[0];
}

// Whole means that the entire value must be a number, not that it must be an integer: ".25" and
// "1e3" pass, while "12abc" falls back to the default instead of yielding 12. Spaces and tabs
// around the number are ignored. Forms that strtod would take, such as "0x10", "inf" and "nan",
// must be refused.
TEST(IniFileTest, ReadRealAcceptsOnlyWholeNumbers) {
  struct Case {
    const char* text;
    double expected;  // -1 stands for the default
  };
  const Case cases[] = {
      {"12", 12},    {" 7 ", 7},    {"\t-0.5", -0.5}, {"1e3", 1000}, {"+5", 5},    {"0", 0},
      {".25", 0.25}, {"abc", -1},   {"", -1},         {"  ", -1},    {"0x10", -1}, {"12abc", -1},
      {"1,5", -1},   {"1 000", -1}, {"+-5", -1},      {"--5", -1},   {"inf", -1},  {"nan", -1},
  };
  IniFile ini;
  for (const auto& c : cases) {
    ini.WriteString("s", "k", c.text);
    EXPECT_EQ(ini.ReadReal("s", "k", -1), c.expected) << '"' << c.text << '"';
  }
  EXPECT_EQ(ini.ReadReal("s", "missing", 3.5), 3.5);
}

// Whole values print without a decimal point or exponent, and negative zero loses its sign. One
// third is cut to 15 digits, so it reads back about 3.3e-16 too small, which is within the 1e-15
// tolerance.
TEST(IniFileTest, WriteRealFormatsForReadingBack) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {12, "12"},
      {-3, "-3"},
      {0.0, "0"},
      {-0.0, "0"},
      {1e15, "1000000000000000"},
      {0.5, "0.5"},
      {123456.789, "123456.789"},
      {1.0 / 3, "0.333333333333333"},
  };
  IniFile ini;
  for (const auto& c : cases) {
    ini.WriteReal("s", "k", c.value);
    EXPECT_EQ(ini.ReadString("s", "k"), c.text) << c.value;
    EXPECT_NEAR(ini.ReadReal("s", "k", -99), c.value, 1e-15) << c.value;
  }
}

TEST(IniFileTest, SerializeRoundTripsAfterEdits) {
  IniFile ini;
  ini.WriteString("0", "question_id", "4");
  ini.WriteString("1", "question_id", "0");
  ini.WriteString("2", "question_id", "7");
  ini.WriteString("", "top", "x");  // section "" has no header, so it must come first
  ini.WriteString("1", "text", " lead;#=kept ");
  ini.WriteString("2", "gone", "1");
  ini.WriteReal("2", "question_id", 3);  // overwrite keeps the key's place
  ini.EraseKey("2", "gone");
  ini.EraseSection("0");
  ini.WriteString("3", "line", "broken\nvalue");
  ini.EraseKey("absent", "k");  // no effect, no crash
  ini.EraseSection("absent");

  // Erasing a section must leave the others reachable.
  EXPECT_EQ(ini.ReadString("2", "question_id"), "3");
  EXPECT_FALSE(ini.HasSection("0"));

  const std::string text = ini.Serialize();
  EXPECT_EQ(text,
            "top=x\n"
            "\n[1]\nquestion_id=0\ntext= lead;#=kept \n"
            "\n[2]\nquestion_id=3\n"
            "\n[3]\nline=broken value\n");

  IniFile back = IniFile::Parse(text);
  EXPECT_EQ(back.SectionNames(), (Strings{"", "1", "2", "3"}));
  for (const auto& s : ini.SectionNames()) {
    EXPECT_EQ(back.KeyNames(s), ini.KeyNames(s)) << s;
    for (const auto& k : ini.KeyNames(s)) {
      // The newline in this value comes out of Serialize as a space, so the value read back need
      // not equal the one put in.
      if (k != "line") {
        EXPECT_EQ(back.ReadString(s, k), ini.ReadString(s, k)) << s << "/" << k;
      }
    }
  }
}

TEST(IniFilesTest, LoadSaveAndCache) {
  test::TempDir dir;
  Logger log;
  FileArea area(dir.path(), &log);

  // LoadIni turns a missing file into an empty IniFile, whereas IniCache::Get below returns null
  // for one.
  EXPECT_TRUE(LoadIni(area, "sound_played.ini", &log).SectionNames().empty());

  IniFile ini;
  ini.WriteReal("sound", "played", 1);
  ASSERT_TRUE(SaveIni(area, "sound_played.ini", ini));
  EXPECT_EQ(LoadIni(area, "sound_played.ini", &log).ReadReal("sound", "played"), 1);

  IniCache cache(area, &log);
  const IniFile* first = cache.Get("sound_played.ini");
  ASSERT_NE(first, nullptr);
  // Once parsed, the file is not read again.
  ASSERT_TRUE(area.Write("sound_played.ini", "[sound]\nplayed=2\n"));
  for (int i = 0; i < 40; ++i) cache.Get("other_" + std::to_string(i) + ".ini");  // rehash
  // The same address must come back after the 40 other lookups, because a caller may still hold
  // the pointer. It also still shows the old value 1, although the file now says 2.
  EXPECT_EQ(cache.Get("sound_played.ini"), first);
  EXPECT_EQ(first->ReadReal("sound", "played"), 1);

  EXPECT_EQ(cache.Get("wheels.ini"), nullptr);
  EXPECT_FALSE(cache.Exists("wheels.ini"));
  EXPECT_TRUE(cache.Exists("sound_played.ini"));
  // Clear makes the next Get parse the file again, so the 2 written past the cache becomes
  // visible.
  cache.Clear();
  EXPECT_EQ(cache.Get("sound_played.ini")->ReadReal("sound", "played"), 2);
}

}  // namespace
}  // namespace zel
