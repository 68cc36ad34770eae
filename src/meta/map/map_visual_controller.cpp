/*
 * Spawns a card for each listed location that has data, and keeps the cards in step with the
 * Loader and the saved upgrades. Looks, buttons and meters are refreshed at the start and on each
 * transition to the map. Stars are counted from saved records once, at the start; after that only
 * the card of the location on show gets a new count, taken from the live props. The cards are
 * spawned before the transition handler is attached, as the handler works on them.
 */
#include "meta/map/map_visual_controller.hpp"

#include "core/logger.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "engine/widgets/text.hpp"
#include "meta/camera/camera_controller.hpp"
#include "meta/loader.hpp"
#include "meta/progress_meter.hpp"
#include "meta/upgrades/upgrade_individual_module.hpp"
#include "meta/upgrades/upgrades_manager.hpp"
#include "ui/buttons/ui_button.hpp"

namespace game {

namespace {

int OwnedCount(const std::optional<Upgrade_Save_Data>& record) { return record ? record->Owned().Count() : 0; }

// Two ids matter here. The card of currentLvl, the location on show, gets the mark instead of a
// button. The card of location_current gets a HOME button that leaves the preview, which is seen
// while another location is on show.
void ShowWayThere(Map_Object_Holder& card, Loader& loader) {
  const std::string& id = card.locationDataThis->location_id;
  const bool reached = loader.loc_data.HasReached(id);
  card.availabeHolder->SetActive(reached);
  card.lockedHolder->SetActive(!reached);
  card.hereMark->SetActive(id == loader.currentLvl);
  card.mapButton->node().SetActive(reached && id != loader.currentLvl);

  Event<>& press = card.mapButton->buttonPress;
  // This runs again at each refresh, so earlier handlers must go first or one press would act
  // several times.
  press.RemoveAll();
  if (id == loader.loc_data.location_current) {
    card.mapButtonText->SetText("HOME");
    press.Add(&loader, &Loader::Get_Back_From_Preview);
  } else {
    card.mapButtonText->SetText("CUSTOMIZE");
    // The id is copied into the handler, which runs long after this function has returned.
    press.Add(loader, [&loader, id] { loader.Go_To_Location_Preview(id); });
  }
}

// Must run before the first refresh, which reads the location through locationDataThis. The card
// keeps only a pointer, so the location data has to outlive it.
void Describe(Map_Object_Holder& card, const LocationData& location) {
  card.locationDataThis = &location;
  card.node().name = "card_" + location.location_id;
  card.mapButton->node().name = "visit_" + location.location_id;
  card.targetImage->picture = Picture(location.locationIcon);
  card.lockedImage->picture = Picture(location.locationIconLocked);
  card.locationNameText->SetText(location.locationVisualName);
  card.locationNameTextLocked->SetText(location.locationVisualName);
}

}  // namespace

void Map_Visual_Controller::OnStart() {
  if (!Loader::instance) return;
  for (const std::string& id : Loader::instance->loc_data.location_old_list) {
    // An id without location data is skipped and gets no card.
    if (const LocationData* location = FindLocation(id)) locations_av.push_back(location);
  }
  SpawnCards();
  // Comes before the star check because it loads _upgradesDataHolder, from which that check takes
  // its records.
  Recheck_Location_Progress();
  CheckLocationsCustomizationProgress();
  Camera_Controller::Instance->onViewTransitionStart.Add(this, &Map_Visual_Controller::OnViewTransition);
}

void Map_Visual_Controller::SpawnCards() {
  Node& content = _scrollReactPanel->content().node();
  const int count = static_cast<int>(locations_av.size());
  for (int i = 0; i < count; ++i) {
    const auto card = Build([&] { return BuildMapCard(content, i, i == count - 1); });
    Describe(*card, *locations_av[i]);
    card->mapButton->_parentScrollRect = _scrollReactPanel;
    // Each new card goes to the top of the column: locations A, B, C end up as C, B, A on screen.
    // The list below keeps the order of play.
    card->node().MoveToFirst();
    spawned_objs.push_back(card);
  }
}

void Map_Visual_Controller::OnViewTransition(ViewTransitionTypes type) {
  if (type != ViewTransitionTypes::LOCATIONS) return;
  // Goes first because it finds the active card, which the next call updates.
  Recheck_Location_Progress();
  UpdateCurrentLocationCustomizations();
  // Leftover scrolling is stopped first, so that it cannot carry the view away from the position
  // set next.
  _scrollReactPanel->StopMovement();
  _scrollReactPanel->SetProgress(1);
}

void Map_Visual_Controller::Recheck_Location_Progress() {
  _upgradesDataHolder = Upgrades_Data_Hld::Configured();
  for (const auto& card : spawned_objs) {
    // If no card matches, the previous active card is kept.
    if (card->locationDataThis->location_id == Loader::instance->currentLvl) _activeLocationMapView = card;
    ShowWayThere(*card, *Loader::instance);
    UpdateCurrentLocationUpgrades(*card);
  }
}

// Counts props with at least one owned option, not the options themselves: 4 such props out of 15
// read "4/15". A location without upgrade data logs an error and leaves its meter unchanged.
void Map_Visual_Controller::UpdateCurrentLocationUpgrades(Map_Object_Holder& card) const {
  const std::string& id = card.locationDataThis->location_id;
  if (!_upgradesDataHolder.Find(id)) {
    Logger::Error("Upgrade data for level " + id + " is null");
    return;
  }
  const Records records = GetLocationTasksData(card);
  const auto customised = std::ranges::count_if(records, [](const auto& each) { return OwnedCount(each) > 0; });
  card.upgradesProgresSlider->Show(static_cast<int>(customised), static_cast<int>(records.size()));
}

void Map_Visual_Controller::CheckLocationsCustomizationProgress() const {
  for (const auto& card : spawned_objs) CheckLocationCustomizationProgress(*card);
}

void Map_Visual_Controller::CheckLocationCustomizationProgress(Map_Object_Holder& card) const {
  card.locationUpgradesData = GetLocationTasksData(card);
  const StarCount stars = GetLocationStarData(card.locationUpgradesData);
  card.totalStars = stars.required;
  UpdateCustomizationStarValues(stars.collected, card);
}

// A location without upgrade data gives an empty list, which counts as 0 stars out of 0.
Map_Visual_Controller::Records Map_Visual_Controller::GetLocationTasksData(const Map_Object_Holder& card) const {
  const UpgradesData* entry = _upgradesDataHolder.Find(card.locationDataThis->location_id);
  return entry ? Upgrades_Manager::GetSpecificLocationUpgradesData(entry->location_id, entry->PropIds()) : Records{};
}

// Here each owned option is a star. Three props owning 2, 1 and 0 options give 3 collected, while
// required is 3 times kOptionCount.
Map_Visual_Controller::StarCount Map_Visual_Controller::GetLocationStarData(const Records& records) {
  StarCount stars{.required = static_cast<int>(records.size()) * kOptionCount};
  for (const auto& record : records) stars.collected += OwnedCount(record);
  return stars;
}

// The location on show counts each prop's finest option, as its dots do.
void Map_Visual_Controller::UpdateCurrentLocationCustomizations() {
  // Stays null until a refresh has found the card of currentLvl.
  if (!_activeLocationMapView) return;
  int stars = 0;
  for (const auto& prop : Upgrades_Manager::Instance->upgrades_list) stars += prop->Owned().Stars();
  UpdateCustomizationStarValues(stars, *_activeLocationMapView);
}

// Keeps the stored number and the text equal; totalStars is not touched.
void Map_Visual_Controller::UpdateCustomizationStarValues(int current, Map_Object_Holder& card) {
  card.starsCollected = current;
  card.starCountText->SetText(std::to_string(current));
}

}  // namespace game
