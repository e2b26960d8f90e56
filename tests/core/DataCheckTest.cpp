/*
 * Reads the game's sentences, wheels, names and interface texts through the same loaders and
 * helpers the game uses, and reports each broken rule as a test failure. Small text helpers come
 * first; they work on whole UTF-8 characters, mostly on text already upper-cased, because that is
 * how the board shows it. The sentence tests all draw on one reader, which reports faults in the
 * files themselves for the first test and keeps quiet for the others. Most checks go on after a
 * fault, so one run lists everything there is to mend. Some tests set the game's language as they
 * go, and the alphabet used for judging follows from that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "core/Alphabets.h"
#include "core/Language.h"
#include "core/Sentences.h"
#include "core/Wheels.h"
#include "core/WorldHelpers.h"
#include "engine/Utf8.h"
#include "support/Harness.h"

// Checks every data file the game reads, in every language, against the rules the game
// relies on. Each failure names the file and the section at fault.
namespace zel::test {

namespace {

// These codes form the file names and select the alphabet. A new code needs an alphabet of its
// own: an unknown one falls back to the Polish letters, and its texts would be judged by those.
const std::vector<std::string> kLanguages = {"pl", "pt", "hr", "ru"};
// The fault messages spell out this minimum and the one for names as plain digits, so a changed
// constant needs its message changed too.
constexpr int kMinSentences = 25;
// Fewer letter cells than this and the board is solved before the wheel has turned twice.
constexpr size_t kMinLetterCells = 10;
constexpr int kMinNames = 12;

// ADD_FAILURE doesn't stop the test, so callers decide for themselves whether to skip the broken
// entry or check it further.
void Fault(const std::string& file, const std::string& section, const std::string& what) {
  ADD_FAILURE() << file << " [" << section << "]: " << what;
}

// A whole, non-negative number in full, or -1.
long long WholeNumber(const std::string& text) {
  // A fraction such as 12.5 differs from its floor and gives -1. The upper bound stays below 2^53,
  // so each accepted value is held exactly by the double and fits the cast.
  double v = 0;
  if (!IniFile::ParseReal(text, v) || v < 0 || v > 1e15 || v != std::floor(v)) return -1;
  return static_cast<long long>(v);
}

// "prefix<k>" with k written plainly (no sign, no leading zero) → k, or -1.
long long NumberAfter(const std::string& name, const std::string& prefix) {
  // With the prefix "type_", "type_2" gives 2, while "type_", "type_+2" and "type_02" give -1. The
  // game's keys are rebuilt from plain numbers, so a name written any other way would never be
  // looked up.
  if (name.rfind(prefix, 0) != 0 || name.size() == prefix.size()) return -1;
  const std::string rest = name.substr(prefix.size());
  if (!std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return -1;
  if (rest.size() > 1 && rest[0] == '0') return -1;
  return WholeNumber(rest);
}

// What keeps an upper-cased sentence off the board, or "".
std::string BoardProblem(const std::string& text) {
  // Starting with one line makes a text without "#" a single line, and each "#" opens another. Two
  // in a row, or one at either end, therefore leave an empty line, which is caught below.
  std::vector<std::vector<std::string>> lines(1);
  for (const std::string& c : SplitUtf8Chars(text)) {
    if (c == "#")
      lines.emplace_back();
    else
      lines.back().push_back(c);
  }
  if (lines.size() > 4) return std::to_string(lines.size()) + " lines (at most 4)";
  for (size_t row = 0; row < lines.size(); ++row) {
    const auto& line = lines[row];
    const std::string where = "line " + std::to_string(row + 1);
    // Must come before the space check, since front() and back() are undefined on an empty line.
    if (line.empty()) return where + " is empty";
    if (line.front() == " " || line.back() == " ") return where + " starts or ends with a space";
    for (size_t i = 1; i < line.size(); ++i)
      if (line[i] == " " && line[i - 1] == " ") return where + " has a double space";
    // The outer rows of the board are shorter. One or two lines may use 13 characters each; with
    // three lines only the first is held to 11, and with four the first and the last are.
    const bool narrow = lines.size() >= 3 && (row == 0 || row == 3);
    const size_t limit = narrow ? 11 : 13;
    if (line.size() > limit)
      return where + " holds " + std::to_string(line.size()) + " characters (at most " +
             std::to_string(limit) + ")";
  }
  return "";
}

// The characters of an upper-cased text that are neither letters nor allowed extras.
std::string Strangers(const std::string& text, const std::set<std::string>& alphabet,
                      const std::set<std::string>& allowed) {
  // A character is listed once for each time it occurs, and an empty result means the text is
  // fine.
  std::string out;
  for (const std::string& c : SplitUtf8Chars(text))
    if (!alphabet.count(c) && !allowed.count(c)) out += "'" + c + "' ";
  return out;
}

std::set<std::string> AlphabetOf(Game& game, const std::string& lang) {
  // The language stays set after the return, so whatever the test does next with this game runs in
  // that language.
  game.globals.LanguageCode = lang;
  const auto letters = return_full_letters_array(game);
  return {letters.begin(), letters.end()};
}

std::vector<std::string> SplitAtBars(const std::string& line) {
  // Empty parts are kept: "1||2" gives "1", "" and "2". A doubled or trailing bar thus reaches the
  // caller as an id instead of vanishing.
  std::vector<std::string> ids(1);
  for (char c : line) {
    if (c == '|')
      ids.emplace_back();
    else
      ids.back().push_back(c);
  }
  return ids;
}

// Text and hint are kept as written in the file, so callers upper-case them before comparing. File
// and section are carried along to let a fault name its place.
struct SentenceEntry {
  int world;
  std::string file, section, text, hint;
};

// The sentences of one language, reporting faults of the files themselves when asked.
std::vector<SentenceEntry> ReadSentences(Game& game, const std::string& lang, bool report) {
  // Entries with gaps around them are still returned, so a broken file hides as little as possible
  // from the other checks. A missing file or an unreadable count skips that world alone.
  std::vector<SentenceEntry> out;
  for (int world = 1; world <= kWorldScenes; ++world) {
    const std::string file = SentenceFileName(lang, world);
    const IniFile* ini = game.data_ini.Get(file);
    if (!ini) {
      if (report) Fault(file, "", "missing");
      continue;
    }
    // A missing count reads as "x", which is no number, so it is handled like a malformed one.
    const long long count = WholeNumber(ini->ReadString("info", "count_of_sentences", "x"));
    if (count < 0) {
      if (report) Fault(file, "info", "count_of_sentences is not a whole number");
      continue;
    }
    if (report && count < kMinSentences)
      Fault(file, "info", std::to_string(count) + " sentences (at least 25)");
    // Looks from the file's side for sections the count leaves out: with a count of 30,
    // question_30 is reported, and so is a misspelt name, whose id is -1.
    for (const std::string& section : ini->SectionNames()) {
      if (section == "info") continue;
      const long long id = NumberAfter(section, "question_");
      if (report && (id < 0 || id >= count))
        Fault(file, section,
              "outside question_0 .. question_" + std::to_string(count - 1) +
                  ": is the count right?");
    }
    // Looks from the count's side, as a game picking by number would. Sections beyond the count
    // are not returned, and a gap is skipped without ending the loop.
    for (long long id = 0; id < count; ++id) {
      const std::string section = "question_" + std::to_string(id);
      if (!ini->HasSection(section)) {
        if (report) Fault(file, section, "missing: a gap in the sentences");
        continue;
      }
      out.push_back({world, file, section, ini->ReadString(section, "question_text"),
                     ini->ReadString(section, "hint")});
    }
  }
  return out;
}

// The words of an upper-cased text: runs of characters between spaces, line breaks and
// punctuation.
std::vector<std::vector<std::string>> WordsOf(const std::string& text) {
  static const std::set<std::string> breaks = {" ", "#", ",", ".", "!", "?", ":", ";", "-", "\""};
  std::vector<std::vector<std::string>> words(1);
  for (const std::string& c : SplitUtf8Chars(text)) {
    if (breaks.count(c)) {
      // A new word is opened only after a finished one, so a comma followed by a space makes one
      // break and no empty word.
      if (!words.back().empty()) words.emplace_back();
    } else {
      words.back().push_back(c);
    }
  }
  // Text that ends in punctuation, or is empty, leaves one open word with nothing in it.
  if (words.back().empty()) words.pop_back();
  return words;
}

std::string Joined(const std::vector<std::string>& chars) {
  std::string out;
  for (const std::string& c : chars) out += c;
  return out;
}

// Letter cells of an upper-cased sentence: every character but spaces and line breaks.
std::vector<std::string> CellsOf(const std::string& text) {
  // "ALA#MA KOTA" gives nine cells, one short of the minimum. Punctuation counts as a cell here.
  std::vector<std::string> cells;
  for (const std::string& c : SplitUtf8Chars(text))
    if (c != " " && c != "#") cells.push_back(c);
  return cells;
}
}  // namespace

TEST(DataCheck, SentencesFitTheBoardWithoutGapsRepeatsOrTrivialOnes) {
  TestGame t({.boot = false});
  for (const std::string& lang : kLanguages) {
    // Made anew for each language, so repeats are searched for across all worlds of one language
    // but not between languages.
    std::map<std::string, std::string> seen;  // the sentence on one line -> where it is
    for (const SentenceEntry& e : ReadSentences(t.game(), lang, true)) {
      const std::string text = StringUpperPolishCharacters(e.text);
      if (StringUpperPolishCharacters(e.hint).empty()) Fault(e.file, e.section, "no hint");
      if (text.empty()) {
        Fault(e.file, e.section, "no question_text");
        continue;
      }
      // There is no skip after this fault, so one sentence can be reported for its layout, its
      // length and as a repeat in the same run.
      if (std::string why = BoardProblem(text); !why.empty())
        Fault(e.file, e.section, "does not fit the board: " + why + ": " + e.text);
      if (const size_t cells = CellsOf(text).size(); cells < kMinLetterCells)
        Fault(e.file, e.section,
              std::to_string(cells) + " letter cells, too few for a puzzle (at least " +
                  std::to_string(kMinLetterCells) + "): " + e.text);
      std::string key = text;
      // Without this, the same sentence broken at another word would pass as new: "ALA#MA KOTA"
      // and "ALA MA#KOTA" share one key. Replacing bytes is fine in UTF-8, where "#" never occurs
      // inside a longer character.
      std::replace(key.begin(), key.end(), '#', ' ');
      // emplace leaves an existing entry alone, so the message points to the first place the
      // sentence was found.
      auto [it, fresh] = seen.emplace(key, e.file + " [" + e.section + "]");
      if (!fresh) Fault(e.file, e.section, "repeats " + it->second + ": " + e.text);
    }
  }
}

// A hint that repeats a word of its sentence gives that word away. Words of one or two
// letters (W, I, NA, DE, O, E, В, НА: prepositions, conjunctions, articles) carry no answer
// and may stand in both. Every longer word, compared upper-cased as the board shows it, may
// not, nor in another form: two words of five letters or more that begin with the same five
// letters count as one word (STOLICA and STOLICE, PLANETA and PLANETAS).
TEST(DataCheck, NoHintRepeatsAWordOfItsSentence) {
  constexpr size_t kShortWord = 2, kStem = 5;
  // Words are lists of characters, so a letter of two bytes counts as one of the five. Both
  // lengths are tested before std::equal, which would otherwise read past the end of a shorter
  // second word.
  auto same_word = [&](const std::vector<std::string>& a, const std::vector<std::string>& b) {
    if (a == b) return true;
    return a.size() >= kStem && b.size() >= kStem &&
           std::equal(a.begin(), a.begin() + kStem, b.begin());
  };
  TestGame t({.boot = false});
  for (const std::string& lang : kLanguages) {
    for (const SentenceEntry& e : ReadSentences(t.game(), lang, false)) {
      const auto hint_words = WordsOf(StringUpperPolishCharacters(e.hint));
      std::string shared;
      for (const auto& w : WordsOf(StringUpperPolishCharacters(e.text))) {
        if (w.size() <= kShortWord) continue;
        for (const auto& h : hint_words)
          if (same_word(w, h)) {
            shared += " " + Joined(w) + " (" + Joined(h) + ")";
            // One matching hint word is enough, so a word of the sentence is named once even if
            // the hint has several forms of it.
            break;
          }
      }
      if (!shared.empty())
        Fault(e.file, e.section, "the hint " + e.hint + " gives away" + shared + " of " + e.text);
    }
  }
}

// The map leads from the easiest world to the hardest: in every language the last three
// worlds, taken together, have longer sentences and more rare letters than any three
// neighbouring worlds before them. A sentence's length is its count of letter cells; a rare
// letter is one that makes up less than 2% of all letter cells of the language's sentences.
TEST(DataCheck, TheLastWorldsHoldTheHardestSentences) {
  constexpr int kSpan = 3;
  constexpr double kRareShare = 0.02;
  TestGame t({.boot = false});
  for (const std::string& lang : kLanguages) {
    std::map<std::string, int> frequency;
    int all_cells = 0;
    // One slot more than there are worlds lets the world number serve as the index; slot 0 stays
    // empty.
    std::vector<std::vector<std::vector<std::string>>> worlds(kWorldScenes + 1);
    for (const SentenceEntry& e : ReadSentences(t.game(), lang, false)) {
      std::vector<std::string> cells = CellsOf(StringUpperPolishCharacters(e.text));
      // Rarity depends on the whole language, so all the letters are counted here before any world
      // is measured. With 10,000 cells, a letter is rare below 200 occurrences.
      for (const std::string& c : cells) ++frequency[c];
      all_cells += static_cast<int>(cells.size());
      worlds[e.world].push_back(std::move(cells));
    }
    ASSERT_GT(all_cells, 0) << lang;
    std::vector<double> length(kWorldScenes + 1), rare(kWorldScenes + 1);
    for (int w = 1; w <= kWorldScenes; ++w) {
      // Guards the divisions below. A failed ASSERT ends the whole test, so the languages that
      // follow are not measured in that run.
      ASSERT_FALSE(worlds[w].empty()) << lang << " world " << w;
      double cells = 0, rares = 0;
      for (const auto& sentence : worlds[w]) {
        cells += static_cast<double>(sentence.size());
        // Each occurrence counts, so a rare letter used twice in a sentence adds two.
        for (const std::string& c : sentence)
          if (frequency[c] < kRareShare * all_cells) ++rares;
      }
      length[w] = cells / static_cast<double>(worlds[w].size());
      rare[w] = rares / static_cast<double>(worlds[w].size());
    }
    // The mean of the three worlds' averages, so each world weighs the same however many sentences
    // it has.
    auto span_mean = [&](const std::vector<double>& v, int first) {
      double sum = 0;
      for (int w = first; w < first + kSpan; ++w) sum += v[w];
      return sum / kSpan;
    };
    // The first world of the last span. If there were ten worlds this would be 8, and the spans
    // 1-3 up to 7-9 would each be held against 8-10; the later ones overlap it. An equal average
    // passes.
    const int last = kWorldScenes - kSpan + 1;
    for (const auto& [measure, values] :
         {std::pair<std::string, const std::vector<double>*>{"letter cells", &length},
          {"rare letters", &rare}}) {
      const double hardest = span_mean(*values, last);
      for (int first = 1; first < last; ++first) {
        const double mean = span_mean(*values, first);
        EXPECT_LE(mean, hardest) << lang << ": worlds " << first << "-" << first + kSpan - 1
                                 << " average " << mean << " " << measure << " a sentence, worlds "
                                 << last << "-" << kWorldScenes << " only " << hardest;
      }
    }
  }
}

TEST(DataCheck, EverySentenceUpperCasesIntoItsAlphabet) {
  TestGame t({.boot = false});
  for (const std::string& lang : kLanguages) {
    const std::set<std::string> alphabet = AlphabetOf(t.game(), lang);
    for (const SentenceEntry& e : ReadSentences(t.game(), lang, false)) {
      // Space and line break are the only extras allowed, so a comma or a dash is reported unless
      // the alphabet itself holds it.
      const std::string bad = Strangers(StringUpperPolishCharacters(e.text), alphabet, {" ", "#"});
      if (!bad.empty()) Fault(e.file, e.section, "not letters of " + lang + ": " + bad + e.text);
    }
  }
}

TEST(DataCheck, WheelsAreFullRingsOfKnownPiecesThatGrowHarder) {
  TestGame t({.boot = false});
  Game& g = t.game();
  const std::string file = "wheels.ini";
  const IniFile* ini = g.data_ini.Get(file);
  ASSERT_NE(ini, nullptr) << file << " missing";

  const std::vector<long long> level_kinds = {1, 2, 3};
  // Maps each section to the wheel types expected in it. It is used both ways: what is listed must
  // exist, and what exists must be listed.
  std::map<std::string, std::vector<long long>> wanted = {
      {"wheel_default", {1, 2, 3, MultiplayerWheelType, FallbackWheelType}}};
  for (int world = 1; world <= kWorldScenes; ++world)
    wanted["world_" + std::to_string(world)] = level_kinds;
  for (const auto& [section, types] : wanted) {
    if (!ini->HasSection(section)) Fault(file, section, "missing");
    for (long long type : types)
      if (ini->ReadString(section, "type_" + std::to_string(type)).empty())
        Fault(file, section, "no wheel type_" + std::to_string(type));
  }

  // Degrees of penalty pieces and the mean cash value (in Polish), by world and level kind.
  std::map<std::pair<long long, long long>, std::pair<int, double>> hardness;
  for (const std::string& section : ini->SectionNames()) {
    auto types = wanted.find(section);
    if (types == wanted.end()) {
      Fault(file, section, "a section the game never reads");
      continue;
    }
    for (const std::string& key : ini->KeyNames(section)) {
      const long long type = NumberAfter(key, "type_");
      // Fault puts brackets around the section, so this text comes out as "[world_1] [type_2]".
      const std::string where = section + "] [" + key;
      if (std::find(types->second.begin(), types->second.end(), type) == types->second.end()) {
        Fault(file, where, "a key the game never reads");
        continue;
      }
      int total = 0, penalty = 0, cash_pieces = 0;
      long long cash = 0;
      for (const std::string& id : SplitAtBars(ini->ReadString(section, key))) {
        const long long n = WholeNumber(id);
        if (n < 0 || !IsKnownPieceId(n)) {
          Fault(file, where, "unknown piece id '" + id + "'");
          // An unknown piece adds no degrees, so the same wheel may be reported a second time for
          // its total.
          continue;
        }
        const Record piece = get_piece_type_from_id(g, id);
        const int angle = piece["angle"].get<int>();
        total += angle;
        if (CashTypeOf(piece) == CashType::Wheel_Cash) {
          ++cash_pieces;
          // The mean is taken over pieces, not over their width: one piece of 100 and one of 300
          // average 200 whatever their angles.
          cash += piece["value"].get<long long>();
        } else if (CashTypeOf(piece) != CashType::Wheel_Hint) {
          // Whatever is neither cash nor a hint counts as penalty, so a new kind of piece would
          // land here unless it gets a branch of its own.
          penalty += angle;
        }
      }
      if (total != 360)
        Fault(file, where, "pieces add up to " + std::to_string(total) + " degrees");
      // A bot spins for cash; a wheel of hints and penalties leaves it nothing to play for.
      if (cash_pieces == 0) Fault(file, where, "no cash piece");
      // The default wheel has no world number and gives -1, which keeps it out of the comparison
      // between worlds.
      const long long world = NumberAfter(section, "world_");
      if (world > 0 && cash_pieces > 0)
        hardness[{world, type}] = {penalty, static_cast<double>(cash) / cash_pieces};
    }
  }
  for (long long type : level_kinds) {
    const std::string kind = "] [type_" + std::to_string(type);
    for (long long world = 2; world <= kWorldScenes; ++world) {
      auto prev = hardness.find({world - 1, type}), cur = hardness.find({world, type});
      // Equal degrees pass: 40, 40, 60 is fine, while 60 followed by 40 is a fault. A wheel absent
      // from the map was already reported above, so it is skipped here.
      if (prev != hardness.end() && cur != hardness.end() && cur->second.first < prev->second.first)
        Fault(file, "world_" + std::to_string(world) + kind,
              "fewer penalty degrees than the world before");
    }
    // Cash is compared between the first and the last world only, and must be strictly lower at
    // the end; the worlds between may vary.
    auto first = hardness.find({1, type}), last = hardness.find({kWorldScenes, type});
    if (first != hardness.end() && last != hardness.end() &&
        last->second.second >= first->second.second)
      Fault(file, "world_" + std::to_string(kWorldScenes) + kind,
            "cash pieces worth no less than in world 1");
  }
}

TEST(DataCheck, NameListsAreLongCompleteAndDistinct) {
  TestGame t({.boot = false});
  for (const std::string& lang : kLanguages) {
    const std::set<std::string> alphabet = AlphabetOf(t.game(), lang);
    for (const std::string gender : {"male", "female"}) {
      const std::string file = "names/" + gender + "_names_" + lang + ".ini";
      const IniFile* ini = t.game().data_ini.Get(file);
      if (!ini) {
        Fault(file, "", "missing");
        continue;
      }
      // With name_0, name_1 and name_3 present this stops at 2, and name_3 is then listed as never
      // read.
      int loaded = 0;
      while (ini->HasKey("names", "name_" + std::to_string(loaded))) ++loaded;
      if (loaded < kMinNames)
        Fault(file, "names", std::to_string(loaded) + " names from name_0 on (at least 12)");
      // The game stops at the first missing number: keys past a gap are never read.
      std::string unread;
      for (const std::string& key : ini->KeyNames("names")) {
        const long long n = NumberAfter(key, "name_");
        if (n < 0 || n >= loaded) unread += " " + key;
      }
      if (!unread.empty()) Fault(file, "names", "keys never read:" + unread);
      // Covers one file, so a name may stand in both the male and the female list.
      std::set<std::string> seen;
      for (int i = 0; i < loaded; ++i) {
        const std::string name = ini->ReadString("names", "name_" + std::to_string(i));
        const std::string upper = StringUpperPolishCharacters(name);
        if (upper.empty()) Fault(file, "names", "name_" + std::to_string(i) + " is empty");
        // Seats compare names upper-cased: a repeat would let two bots share a name.
        if (!seen.insert(upper).second) Fault(file, "names", "repeats " + name);
        // The hyphen is the one extra allowed in a name; a space is reported.
        if (std::string bad = Strangers(upper, alphabet, {"-"}); !bad.empty())
          Fault(file, "names", name + " holds " + bad);
      }
    }
  }
}

TEST(DataCheck, EveryLanguageHasEveryText) {
  // The ids the game asks for by name. One that is missing from every language can be noticed only
  // through this list, so a new text belongs here as well as in the files.
  const std::vector<std::string> asked = {
      "RODO_CancelConsent_Sucessfully",
      "RODO_InfoPanel_AgreementButtonText",
      "RODO_InfoPanel_AgreementText_addapptr",
      "RODO_InfoPanel_AgreementText_cluify",
      "RODO_InfoPanel_AgreementText_google",
      "RODO_InfoPanel_CaptionText_1",
      "RODO_InfoPanel_CaptionText_2",
      "RODO_InfoPanel_DisagreementButtonText",
      "RODO_InfoPanel_MainText",
      "RODO_Menu_CancelConsent",
      "RODO_Menu_Privacy_Button",
      "RODO_Menu_Privacy_Title",
      "avatar_change_button",
      "avatar_change_man",
      "avatar_change_popup",
      "avatar_change_woman",
      "cancel_button",
      "currency_suffix",
      "disconnect_panel_1",
      "disconnect_panel_2",
      "facebook_add_game_button",
      "facebook_button_1",
      "facebook_button_2",
      "facebook_end_game",
      "facebook_friends_move_1",
      "facebook_friends_move_2",
      "facebook_invite_friends_title",
      "facebook_no_time_left_1",
      "facebook_no_time_left_2",
      "facebook_start_game",
      "facebook_tables",
      "facebook_your_move",
      "fast_game_button",
      "fast_game_searching_games",
      "fast_game_searching_players",
      "gameroom_buy_vowel",
      "gameroom_choose_letter",
      "gameroom_forward_button",
      "gameroom_friends_move",
      "gameroom_no_consonants",
      "gameroom_no_vowels",
      "gameroom_pass_button",
      "gameroom_play_again_button",
      "gameroom_player_index_turn",
      "gameroom_solve_button",
      "gameroom_solve_panel",
      "gameroom_spin_button",
      "gameroom_start_turn",
      "gameroom_vowel_button",
      "gameroom_your_move_panel",
      "hot_seat_back_button",
      "hot_seat_button",
      "hot_seat_description",
      "hot_seat_play_button",
      "hot_seat_players",
      "hot_seat_rematch_button",
      "multiplayer_description",
      "multiplayer_game",
      "next_level_text",
      "nick_change_bad_word",
      "nick_change_button",
      "nick_change_exist",
      "nick_change_popup",
      "no_internet_panel_1",
      "no_internet_panel_2",
      "ok_button",
      "options",
      "options_rateapp",
      "player_index",
      "privacy_politics_button",
      "prize_panel_hint",
      "ranking_panel",
      "rateapp_panel_1",
      "rateapp_panel_2",
      "server_problem_panel_1",
      "server_problem_panel_2",
      "single_game",
      "singleplayer_new_worlds_soon",
      "singleplayer_you",
      "world_text",
  };
  TestGame t({.boot = false});
  std::map<std::string, std::set<std::string>> ids;  // language -> its text ids
  // Starts from the asked ids and grows with each file, so an id found in one language becomes
  // required in all of them.
  std::set<std::string> all(asked.begin(), asked.end());
  for (const std::string& lang : kLanguages) {
    const std::string file = "Languages/strings_" + lang + ".ini";
    const IniFile* ini = t.game().data_ini.Get(file);
    if (!ini) {
      Fault(file, "", "missing");
      // A missing file leaves no entry in ids, so it is reported once and not again for each text
      // it lacks.
      continue;
    }
    for (const std::string& id : ini->SectionNames()) {
      if (id.empty()) continue;
      ids[lang].insert(id);
      all.insert(id);
      if (ini->ReadString(id, "text").empty()) Fault(file, id, "no text");
    }
    // The suffix brings its own space: "1 500 zł", not "1 500zł".
    if (ini->ReadString("currency_suffix", "text").substr(0, 1) != " ")
      Fault(file, "currency_suffix", "does not start with a space");
  }
  EXPECT_EQ(t.game().log.CountContaining("strings_"), 0) << "a strings file has a broken line";
  // A second pass is needed because the full set of ids is known only after every language has
  // been read.
  for (const auto& [lang, have] : ids)
    for (const std::string& id : all)
      if (!have.count(id))
        Fault("Languages/strings_" + lang + ".ini", id,
              std::find(asked.begin(), asked.end(), id) != asked.end()
                  ? "missing: the game asks for it"
                  : "missing: another language has it");
}

}  // namespace zel::test
