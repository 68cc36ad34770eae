// The editor scene's root: keeps the records, and shows the list, the form or the input and output tools.
#pragma once

#include "core/prelude.hpp"
#include "level/content/data_package.hpp"

namespace game {

class Controller_CreatePuzzleData;
class Controller_ShowDataLedger;

// Every change goes to the game's own list of headers and from there to the stored ledger, so the two always agree.
class PuzzleEditor : public Component {
 public:
  // The most side stacks, and the most tiles in one, that a record may ask for.
  static constexpr int kMaxStack = 99;

  enum class Admission { Accepted, AlreadyListed, Malformed };

  static inline Ref<PuzzleEditor> Instance;

  // Wired by the scene.
  Ref<Controller_CreatePuzzleData> createPuzzleData;
  Ref<Controller_ShowDataLedger> showDataLedger;
  Ref<Node> toolsIO;
  Ref<Node> toolsPage;
  Ref<Node> btnFooter;
  Event<const Data_Puzzle&> OnPuzzleEditClick;
  Event<const Data_Puzzle&> OnNewPuzzleSave;
  Event<> OnXButtonPress;

  static const std::vector<Data_Puzzle>& allPuzzleData() { return Headers(); }
  static std::optional<Data_Puzzle> Find(std::string_view uid);
  // With an empty body when it has none yet.
  static Entity EntityOf(const Data_Puzzle& header);

  // Whether a record from outside may come in. Its header names a preference key, which must only ever be a body's.
  static Admission Admit(const Entity& entity);
  // Does not store the ledger, so that an import can do that once.
  static void Add(const Entity& entity);
  static void AddDataPuzzle(const Data_Puzzle& header);
  // Replaces the header of that uid and moves its body along. False when there is none.
  static bool Update(const Data_Puzzle& header);
  static void Delete(std::string_view uid);
  static void SaveDataLedger();

  void ShowPuzzleList();
  void CreateNewPuzzle();
  void EditPuzzle(const Data_Puzzle& header);
  void ShowTools();
  void EnableIO();
  void Home();
  void LoadPuzzleScene();

 private:
  void OnCreate() override;
  void ShowPage(const Node& page) const;
  static std::vector<Data_Puzzle>& Headers();
};

}  // namespace game
