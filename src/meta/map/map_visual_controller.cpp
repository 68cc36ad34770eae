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

void ShowStars(Map_Object_Holder& card, int stars) {
  card.starsCollected = stars;
  card.starCountText->SetText(std::to_string(stars));
}

void ShowSavedProgress(Map_Object_Holder& card, const UpgradesData& entry) {
  const std::vector<int> ids = entry.PropIds();
  const int total = static_cast<int>(ids.size());
  int customised = 0;
  int stars = 0;
  for (const auto& record : Upgrades_Manager::GetSpecificLocationUpgradesData(entry.location_id, ids)) {
    const int owned = record ? record->Owned().Count() : 0;
    customised += owned > 0 ? 1 : 0;
    stars += owned;
  }
  card.upgradesProgres->Show(customised, total);
  card.totalStars = total * kOptionCount;
  ShowStars(card, stars);
}

void ShowWayThere(Map_Object_Holder& card, Loader& loader) {
  const std::string& id = card.locationDataThis->location_id;
  const bool reached = loader.loc_data.HasReached(id);
  card.availabeHolder->SetActive(reached);
  card.lockedHolder->SetActive(!reached);
  card.hereMark->SetActive(id == loader.currentLvl);
  card.mapButton->node().SetActive(reached && id != loader.currentLvl);

  Event<>& press = card.mapButton->buttonPress;
  press.RemoveAll();
  if (id == loader.loc_data.location_current) {
    card.mapButtonText->SetText("HOME");
    press.Add(&loader, &Loader::Get_Back_From_Preview);
  } else {
    card.mapButtonText->SetText("CUSTOMIZE");
    press.Add(loader, [&loader, id] { loader.Go_To_Location_Preview(id); });
  }
}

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
  std::vector<const LocationData*> locations;
  for (const std::string& id : Loader::instance->loc_data.location_old_list) {
    if (const LocationData* location = FindLocation(id)) locations.push_back(location);
  }

  Node& content = _scrollReactPanel->content().node();
  const int count = static_cast<int>(locations.size());
  for (int i = 0; i < count; ++i) {
    const auto card = Build([&] { return BuildMapCard(content, i, i == count - 1); });
    Describe(*card, *locations[i]);
    card->mapButton->_parentScrollRect = _scrollReactPanel;
    card->node().MoveToFirst();
    spawned_objs.push_back(card);
  }
  Recheck_Location_Progress();
  Camera_Controller::Instance->onViewTransitionStart.Add(this, &Map_Visual_Controller::OnViewTransition);
}

void Map_Visual_Controller::OnViewTransition(ViewTransitionTypes type) {
  if (type != ViewTransitionTypes::LOCATIONS) return;
  Recheck_Location_Progress();
  UpdateCurrentLocationCustomizations();
  _scrollReactPanel->StopMovement();
  _scrollReactPanel->SetProgress(1);
}

void Map_Visual_Controller::Recheck_Location_Progress() {
  const Upgrades_Data_Hld table = Upgrades_Data_Hld::Configured();
  for (const auto& card : spawned_objs) {
    const std::string& id = card->locationDataThis->location_id;
    if (id == Loader::instance->currentLvl) _activeLocationMapView = card;
    ShowWayThere(*card, *Loader::instance);
    if (const UpgradesData* entry = table.Find(id)) {
      ShowSavedProgress(*card, *entry);
    } else {
      Logger::Error("Upgrade data for level " + id + " is null");
    }
  }
}

// The location on show counts each prop's finest option, as its dots do.
void Map_Visual_Controller::UpdateCurrentLocationCustomizations() {
  if (!_activeLocationMapView) return;
  int stars = 0;
  for (const auto& prop : Upgrades_Manager::Instance->upgrades_list) stars += prop->Owned().Stars();
  ShowStars(*_activeLocationMapView, stars);
}

}  // namespace game
