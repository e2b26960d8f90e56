#pragma once
#include <string>
#include <vector>

namespace zel {

class Game;

inline constexpr const char* kRodoConfigurationFile = "rodo_configuration.ini";
// The partners whose agreement may be asked, in the order of their pages.
inline constexpr const char* ConsentPartnerOrder[] = {"cluify", "addapptr", "google"};

// Whether the current language's section names any partner (a missing file or section
// names none).
bool DoesRODOExistsInLanguage(Game& game);
// The agreement page texts of the partners the current language asks for, in order.
std::vector<std::string> LoadAgreementTexts(Game& game);

}  // namespace zel
