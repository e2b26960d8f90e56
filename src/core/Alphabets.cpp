#include "core/Alphabets.h"

#include "core/Game.h"
#include "core/Globals.h"

namespace zel {

// Each vowel and consonant list keeps the order of its language's full list; the keyboards
// lay their keys out in exactly this order.

std::vector<std::string> pl_all_letters() {
  return {"A", "Ą", "B", "C", "Ć", "D", "E", "Ę", "F", "G", "H", "I", "J", "K", "L", "Ł",
          "M", "N", "Ń", "O", "Ó", "P", "R", "S", "Ś", "T", "U", "W", "Y", "Z", "Ź", "Ż"};
}

std::vector<std::string> pl_vowels() {
  return {"A", "Ą", "E", "Ę", "I", "O", "Ó", "U", "Y"};
}

std::vector<std::string> pl_consonants() {
  return {"B", "C", "Ć", "D", "F", "G", "H", "J", "K", "L", "Ł", "M",
          "N", "Ń", "P", "R", "S", "Ś", "T", "W", "Z", "Ź", "Ż"};
}

std::vector<std::string> pt_all_letters() {
  return {"A", "À", "Á", "Â", "Ã", "B", "C", "Ç", "D", "E", "É", "Ê", "F",
          "G", "H", "I", "Í", "J", "K", "L", "M", "N", "O", "Ó", "Ô", "Õ",
          "P", "Q", "R", "S", "T", "U", "Ú", "Ü", "V", "W", "X", "Y", "Z"};
}

std::vector<std::string> pt_vowels() {
  return {"A", "À", "Á", "Â", "E", "É", "Ê", "I", "Í", "O", "Ó", "Ô", "U", "Ú"};
}

// Ã, Õ and Ü are picked after a spin like any consonant, not bought.
std::vector<std::string> pt_consonants() {
  return {"Ã", "B", "C", "Ç", "D", "F", "G", "H", "J", "K", "L", "M", "N",
          "Õ", "P", "Q", "R", "S", "T", "Ü", "V", "W", "X", "Y", "Z"};
}

// The digraphs are the single title-case characters ǅ (U+01C5), ǈ (U+01C8) and ǋ (U+01CB),
// which is what upper-casing produces from ǆ, ǉ and ǌ.
std::vector<std::string> hr_all_letters() {
  return {"A", "B", "C", "Č", "Ć", "D", "ǅ", "Đ", "E", "F", "G", "H", "I", "J", "K", "L",
          "ǈ", "M", "N", "ǋ", "O", "P", "R", "S", "Š", "T", "U", "V", "W", "Y", "Z", "Ž"};
}

std::vector<std::string> hr_vowels() {
  return {"A", "E", "I", "O", "U", "Y"};
}

std::vector<std::string> hr_consonants() {
  return {"B", "C", "Č", "Ć", "D", "ǅ", "Đ", "F", "G", "H", "J", "K", "L",
          "ǈ", "M", "N", "ǋ", "P", "R", "S", "Š", "T", "V", "W", "Z", "Ž"};
}

std::vector<std::string> ru_all_letters() {
  return {"А", "Б", "В", "Г", "Д", "Е", "Ё", "Ж", "З", "И", "Й", "К", "Л", "М", "Н", "О", "П",
          "Р", "С", "Т", "У", "Ф", "Х", "Ц", "Ч", "Ш", "Щ", "Ъ", "Ы", "Ь", "Э", "Ю", "Я"};
}

std::vector<std::string> ru_vowels() {
  return {"А", "Е", "Ё", "И", "О", "У", "Ы", "Э", "Ю", "Я"};
}

std::vector<std::string> ru_consonants() {
  return {"Б", "В", "Г", "Д", "Ж", "З", "Й", "К", "Л", "М", "Н", "П",
          "Р", "С", "Т", "Ф", "Х", "Ц", "Ч", "Ш", "Щ", "Ъ", "Ь"};
}

namespace {
// Any code outside the four falls back to Polish, like the language choice itself.
enum class Lang { pl, pt, hr, ru };

Lang LangOf(const Game& game) {
  const std::string& code = game.globals.LanguageCode;
  if (code == "pt") return Lang::pt;
  if (code == "hr") return Lang::hr;
  if (code == "ru") return Lang::ru;
  return Lang::pl;
}
}  // namespace

std::vector<std::string> return_full_letters_array(Game& game) {
  switch (LangOf(game)) {
    case Lang::pt:
      return pt_all_letters();
    case Lang::hr:
      return hr_all_letters();
    case Lang::ru:
      return ru_all_letters();
    case Lang::pl:
      break;
  }
  return pl_all_letters();
}

std::vector<std::string> return_vowels_array(Game& game) {
  switch (LangOf(game)) {
    case Lang::pt:
      return pt_vowels();
    case Lang::hr:
      return hr_vowels();
    case Lang::ru:
      return ru_vowels();
    case Lang::pl:
      break;
  }
  return pl_vowels();
}

std::vector<std::string> return_consonants_array(Game& game) {
  switch (LangOf(game)) {
    case Lang::pt:
      return pt_consonants();
    case Lang::hr:
      return hr_consonants();
    case Lang::ru:
      return ru_consonants();
    case Lang::pl:
      break;
  }
  return pl_consonants();
}

std::vector<int> solving_keyboard_get_rows(Game& game) {
  switch (LangOf(game)) {
    case Lang::pt:
      return {8, 9, 9, 8, 5};
    case Lang::hr:
      return {8, 9, 9, 6};
    case Lang::ru:
      return {9, 9, 9, 6};
    case Lang::pl:
      break;
  }
  return {8, 9, 9, 6};
}

std::vector<int> vowels_keyboard_get_rows(Game& game) {
  switch (LangOf(game)) {
    case Lang::pt:
      return {7, 7};
    case Lang::hr:
      return {3, 3};
    case Lang::ru:
      return {5, 5};
    case Lang::pl:
      break;
  }
  return {5, 4};
}

std::vector<int> consonants_keyboard_get_rows(Game& game) {
  switch (LangOf(game)) {
    // 25 keys: a nine-key top row, like the widest rows of the other keyboards.
    case Lang::pt:
      return {9, 8, 8};
    case Lang::hr:
      return {8, 9, 9};
    case Lang::ru:
      return {7, 9, 7};
    case Lang::pl:
      break;
  }
  return {7, 9, 7};
}

int get_vowel_price(Game& game) {
  switch (LangOf(game)) {
    case Lang::pt:
      return 100;
    case Lang::hr:
      return 100;
    case Lang::ru:
      return 150;
    case Lang::pl:
      break;
  }
  return 200;
}

}  // namespace zel
