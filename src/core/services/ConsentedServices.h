#pragma once

namespace zel {

class Game;

// The privacy-consent flow and the partner it guards. The map's top bar and the options ask
// for it through here; until it is wired in, no language asks for consent.
class ConsentedServices {
 public:
  virtual ~ConsentedServices() = default;

  // Asks the location-data partner to start (at start-up once the player has consented).
  virtual void StartConsentedServices(Game&) {}
  // The consent gate of every world map entry: opens the consent panel or starts the partner.
  virtual void TryToShowRODO(Game&) {}
  // Whether the current language names any consent partner.
  virtual bool DoesRODOExistsInLanguage(Game&) { return false; }
  // Opens the privacy sub-panel over the options panel.
  virtual void OpenOptionsPrivacyPanel(Game&) {}
};

}  // namespace zel
