/*
 * Lets only links with one of four web or store schemes reach the device; false means either a
 * refused link or one the device couldn't open.
 */
#include "core/Links.h"

#include "core/Game.h"
#include "platform/LinkCheck.h"

namespace zel {

bool IsOpenableLink(const std::string& url) {
  return IsLinkWithScheme(url, {"https://", "http://", "market://", "itms-apps://"});
}

bool OpenGameLink(Game& game, const std::string& url) {
  if (!IsOpenableLink(url)) {
    game.log.Warn("links: refused a link that is no web or store page");
    return false;
  }
  if (!game.device().OpenLink(url)) {
    game.log.Warn("links: the device could not open a link");
    return false;
  }
  return true;
}

}  // namespace zel
