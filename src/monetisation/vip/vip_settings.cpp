/*
 * Passes the membership settings only if the spyglass refill has a price, logging an error
 * otherwise.
 */
#include "monetisation/vip/vip_settings.hpp"

#include "core/logger.hpp"

namespace game {

bool VIPSettings::Validate() const {
  if (spyGlassesRefillment.price) return true;
  Logger::Error("VIPSettings validation failed: SpyGlassesRefillment is null or incorrect");
  return false;
}

}  // namespace game
