// The root of the menu scene: keeps the progress through the locations and prepares the one on show.
#pragma once

#include <optional>
#include <string>

#include "core/prelude.hpp"
#include "meta/diorama/location_data.hpp"
#include "meta/diorama/location_staging.hpp"
#include "meta/locations/location_model.hpp"

namespace game {

enum class Scene;
class TempMenuPanelsController;
class Transition;

class Loader : public Component {
 public:
  using Location_Model = game::Location_Model;

  static inline Ref<Loader> instance;
  static Global<Scene> lastActiveScene;

  // Loads the saved progress, brings it in line with the configured sequence and saves it.
  static Location_Model Create_Location_Data();
  static void Enable_Ambient();
  static void Disable_Ambient();

  // Takes the scene's curtain over: it stays shut, showing the loading bar, until the location is ready.
  void Inject_Transition_Data(Transition& curtain);

  bool IsLocationLast() const;
  // Null on the last location.
  const LocationData* GetNextLocationData() const;
  // Starts the next location behind the curtain.
  void Close_Transition_Anim_Progress();
  void Progress_Location();

  void Open_Transition_Anim();
  void Close_Transition_Anim();
  // Keeps the curtain's close listeners.
  void Close_Transition_Anim_Base();

  void Go_To_Location_Preview(const std::string& loc_id);
  void Get_Back_From_Preview();
  void LocationPreviewTransition();
  void GoToCustomization();
  // Shows a location for one scene load, as if it were the current one.
  void Go_To_Location(const std::string& loc_id);
  void SpawnTutorial();

  Ref<Node> FullScreenCanvasRoot() const { return fullScreenCanvasRoot; }

  const std::vector<LocationData>& locationData = AllLocations();
  const LocationData* current_location_data = nullptr;
  // Of the set on show, once `contentInitialized`.
  LocationStaging staging;
  Location_Model loc_data;
  // The location on show: the current one, unless another is being previewed.
  std::string currentLvl;
  bool is_preview = false;
  bool contentInitialized = false;

  Ref<Node> location_spawn_parent;
  Ref<Transition> transition_manag;
  Ref<Node> footer_gameplay;
  Ref<Node> footer_preview;
  Ref<Node> canvas_UI_SafeArea;
  Ref<Node> fullScreenCanvasRoot;
  Ref<TempMenuPanelsController> tempMenuPanelsController;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnLateUpdate() override;

  Routine PrepareGame();
  void ChooseLocation();
  void LoadContent();
  void GetLoadedContent(const LocationData& location);
  void Fill_Load_Bar(float value);
  void RequestLocation(const std::string& id, bool preview);

  Ref<Image> fill;
};

}  // namespace game
