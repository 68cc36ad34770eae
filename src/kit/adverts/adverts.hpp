// An advert network, as the kit uses one.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/event.hpp"

namespace kit {

class IAdverts {
 public:
  virtual ~IAdverts() = default;
  virtual bool IsAvailable(std::string_view placement) const = 0;
  virtual void ShowInterstitial(std::string placement) = 0;
  // Answers on a later frame, exactly once.
  virtual void ShowRewarded(std::string placement, std::function<void(bool watched)> completed) = 0;
  virtual void SetBannerVisible(bool visible) = 0;

  // A full-screen advert has come up at this placement.
  engine::Event<const std::string&> shown;
};

}  // namespace kit
