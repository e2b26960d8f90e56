#include "ads/RodoConfiguration.h"

#include "core/Game.h"
#include "core/Globals.h"
#include "core/Language.h"

namespace zel {

namespace {
// One test decides both whether the panel shows and which pages it has, so a value other
// than 0 and 1 can never open a panel without pages.
bool PartnerAsked(Game& game, const char* partner) {
  const IniFile* ini = game.data_ini.Get(kRodoConfigurationFile);
  if (!ini) return false;
  return ini->ReadReal(game.globals.LanguageCode, partner, 0) == 1;
}
}  // namespace

bool DoesRODOExistsInLanguage(Game& game) {
  for (const char* partner : ConsentPartnerOrder)
    if (PartnerAsked(game, partner)) return true;
  return false;
}

std::vector<std::string> LoadAgreementTexts(Game& game) {
  std::vector<std::string> pages;
  for (const char* partner : ConsentPartnerOrder)
    if (PartnerAsked(game, partner))
      pages.push_back(GetString(game, std::string("RODO_InfoPanel_AgreementText_") + partner));
  return pages;
}

}  // namespace zel
