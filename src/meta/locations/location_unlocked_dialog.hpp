// Offers the next location once this one is finished, or says that it is coming soon.
#pragma once

#include <string>

#include "core/prelude.hpp"

namespace game {

class ILocationsModel;
class LocationsTempUIController;

class LocationUnlockedDialog : public Component {
 public:
  struct Parts {
    // Animated one after another; the start button is kept apart and gets its own pop.
    Refs<Node> popIn;
    Ref<Node> startNewLocationButton;
    Ref<Text> name;
    Ref<Text> description;
    Ref<Image> icon;
    Ref<Node> lock;
    // Shown in place of a location's icon when no location follows.
    Picture lockedLocation;
  };
  // Follows the enabling and disabling of the dialog, and can be read without a reference to it.
  static inline Global<bool> isActive;

  explicit LocationUnlockedDialog(Parts parts) : _parts(std::move(parts)) {}

  // Both references are kept for the button handlers, so the controller and the model have to
  // outlive the dialog's use.
  void Init(LocationsTempUIController& uiController, ILocationsModel& locationsModel, Picture locationIcon,
            const std::string& locationName);
  void OnCloseButtonClick();
  void OnStartNewLocationButtonClick();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void StartAnimation();
  void OnFlightComplete();

  Parts _parts;
  Ref<LocationsTempUIController> _uiController;
  Ref<ILocationsModel> _locationsModel;
};

Node& BuildLocationUnlockedDialog(Node& parent);

}  // namespace game
