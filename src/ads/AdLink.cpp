/*
 * Copies the ad's link into a string and leaves the decision to OpenGameLink.
 */
#include "ads/AdLink.h"

#include <string>

#include "core/Links.h"

namespace zel {

bool OpenAdLink(Game& game, std::string_view url) {
  return OpenGameLink(game, std::string(url));
}

}  // namespace zel
