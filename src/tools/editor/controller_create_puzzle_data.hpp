// The form that creates and edits a record's header, and the line that says how saving went.
#pragma once

#include "core/prelude.hpp"
#include "level/content/data_puzzle.hpp"

namespace engine {
class Dropdown;
class InputField;
class Toggle;
}  // namespace engine

namespace game {

class Btn_Controller;
class DataModification;

class Create_Result_Message : public Component {
 public:
  enum class Message { SUCCESS, FAIL };
  struct Parts {
    Ref<Image> background;
    Ref<Node> success;
    Ref<Node> fail;
  };
  explicit Create_Result_Message(const Parts& parts) : _parts(parts) {}

  void Display(Message message);
  void Hide();

 private:
  Parts _parts;
};

class Controller_CreatePuzzleData : public Component {
 public:
  struct Parts {
    Ref<InputField> name;
    Ref<Toggle> addToRelease;
    Ref<Toggle> addToBuild;
    Ref<Dropdown> difficulty;
    Ref<Dropdown> group;
    Ref<Create_Result_Message> message;
    Ref<Btn_Controller> btn_build;
  };
  explicit Controller_CreatePuzzleData(const Parts& parts) : _parts(parts) {}

  void New();
  void Edit(const Data_Puzzle& header);
  bool Save();
  void Cancel();
  // Saves, and takes the record to the layout surface.
  void Build(DataModification& surface);

 private:
  void OnCreate() override { InitDropdownValues(); }
  void InitDropdownValues();
  void SetDropdownValuesToDefault();
  void Open(std::optional<Data_Puzzle> header, bool isNew);

  Parts _parts;
  std::optional<Data_Puzzle> _data;
  bool _isNewPuzzle = false;
};

}  // namespace game
