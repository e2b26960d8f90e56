#pragma once
#include <map>
#include <string>

namespace zel {

class Game;

// A sentence handed to the board: upper-cased, "#" marks its line breaks.
struct Sentence {
  std::string sentence;
  std::string hint;
};

std::string SentenceFileName(const std::string& lang, int world);
std::string SentenceOrderFileName(int world);

void InitializeSentencesNumberPerCategory(Game& game);
void RandomizeAndSaveWorldSentences(Game& game, int world_id, int number_of_sentences, int force);
void RandomizeAndSaveAllWorldsSentences(Game& game, const std::map<std::string, int>& sentences,
                                        int force);
Sentence GetNextSentence(Game& game, int world_id);

}  // namespace zel
