/*
 * Builds the kit's `Setup` from the given remote document and the process's environment, where a
 * variable that is not set becomes an empty string.
 */
#include "kit/environment.hpp"

#include <cstdlib>
#include <utility>

namespace kit {
namespace {

std::string Variable(const char* name) {
  // `getenv` returns null for an unset variable, and a `std::string` must not be built from null.
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

Setup SetupFromEnvironment(std::string remoteDocument) {
  return {.remoteDocument = std::move(remoteDocument),
          .appKey = Variable("TILEBELT_APP_KEY"),
          .serverUrl = Variable("TILEBELT_SERVER_URL"),
          .appToken = Variable("TILEBELT_APP_TOKEN"),
          .probeUrl = Variable("TILEBELT_PROBE_URL"),
          .privacyUrl = Variable("TILEBELT_PRIVACY_URL")};
}

}  // namespace kit
