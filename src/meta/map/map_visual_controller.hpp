// The map: a card for every location, with its progress and stars and the way to it.
#pragma once

#include <optional>
#include <vector>

#include "core/prelude.hpp"
#include "meta/camera/view_transition_types.hpp"
#include "meta/upgrades/upgrade_save_data.hpp"
#include "meta/upgrades/upgrades_data.hpp"

namespace game {

struct LocationData;
class ProgressMeter;
class UI_BUTTON;

class Map_Object_Holder : public Component {
 public:
  const LocationData* locationDataThis = nullptr;
  Ref<UI_BUTTON> mapButton;
  Ref<Text> mapButtonText;
  Ref<Node> availabeHolder;
  Ref<Image> targetImage;
  Ref<Text> locationNameText;
  Ref<Node> lockedHolder;
  Ref<Image> lockedImage;
  Ref<Text> locationNameTextLocked;
  // Takes the button's place on the card of the location on show.
  Ref<Node> hereMark;
  Ref<ProgressMeter> upgradesProgresSlider;
  Ref<Text> starCountText;
  // An entry for each prop, empty where nothing is saved.
  std::vector<std::optional<Upgrade_Save_Data>> locationUpgradesData;
  int starsCollected = 0;
  int totalStars = 0;
};

class Map_Visual_Controller : public Component {
 public:
  static constexpr float ContentSize = 720;

  explicit Map_Visual_Controller(Ref<ScrollView> scroll) : _scrollReactPanel(scroll) {}

  // In the order of play; on screen the first is at the bottom.
  Refs<Map_Object_Holder> spawned_objs;

 private:
  using Records = std::vector<std::optional<Upgrade_Save_Data>>;
  struct StarCount {
    int collected = 0;
    int required = 0;
  };

  void OnStart() override;
  void SpawnCards();
  void OnViewTransition(ViewTransitionTypes type);
  void Recheck_Location_Progress();
  void UpdateCurrentLocationUpgrades(Map_Object_Holder& card) const;

  void CheckLocationsCustomizationProgress() const;
  void CheckLocationCustomizationProgress(Map_Object_Holder& card) const;
  Records GetLocationTasksData(const Map_Object_Holder& card) const;
  static StarCount GetLocationStarData(const Records& records);
  void UpdateCurrentLocationCustomizations();
  static void UpdateCustomizationStarValues(int current, Map_Object_Holder& card);

  std::vector<const LocationData*> locations_av;
  Upgrades_Data_Hld _upgradesDataHolder;
  Ref<ScrollView> _scrollReactPanel;
  Ref<Map_Object_Holder> _activeLocationMapView;
};

Ref<Map_Visual_Controller> BuildMapPage(Node& page);
// `index` counts from the first location: the road winds from one side to the other.
Ref<Map_Object_Holder> BuildMapCard(Node& content, int index, bool isLast);

}  // namespace game
