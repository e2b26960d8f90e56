#pragma once
#include <string>
#include <vector>

namespace zel {

class Game;

// Letters of each language in keyboard order, upper case, one UTF-8 character each.
std::vector<std::string> pl_all_letters();
std::vector<std::string> pl_vowels();
std::vector<std::string> pl_consonants();
std::vector<std::string> pt_all_letters();
std::vector<std::string> pt_vowels();
std::vector<std::string> pt_consonants();
std::vector<std::string> hr_all_letters();
std::vector<std::string> hr_vowels();
std::vector<std::string> hr_consonants();
std::vector<std::string> ru_all_letters();
std::vector<std::string> ru_vowels();
std::vector<std::string> ru_consonants();

// By the current LanguageCode.
std::vector<std::string> return_full_letters_array(Game& game);
std::vector<std::string> return_vowels_array(Game& game);
std::vector<std::string> return_consonants_array(Game& game);
// Keys per row, top row first.
std::vector<int> solving_keyboard_get_rows(Game& game);
std::vector<int> vowels_keyboard_get_rows(Game& game);
std::vector<int> consonants_keyboard_get_rows(Game& game);
int get_vowel_price(Game& game);

}  // namespace zel
