// The editor's paged list of records, its rows and its difficulty filter.
#pragma once

#include "core/prelude.hpp"
#include "level/content/data_puzzle.hpp"

namespace engine {
class Dropdown;
}

namespace game {

class Notification;

// Which of its three buttons a row shows.
enum class IOButton { NONE, EDIT, COPY, DELETE };

class DataLedgerItem : public Component {
 public:
  struct Parts {
    Ref<Text> name, difficulty, group, creationdate, version;
    Ref<Node> inRelease, inBuild, error;
    Ref<Node> btnEdit, btnCopy, btnDelete;
    Ref<Notification> notification;
  };
  explicit DataLedgerItem(const Parts& parts) : _parts(parts) {}

  // Shows the row with that record, or hides it.
  void Attach(std::optional<Data_Puzzle> header);
  const std::optional<Data_Puzzle>& GetDataPuzzle() const { return _data; }
  void ButtonToggle(IOButton mode);

  void Edit();
  void Copy();
  void Delete();

 private:
  Parts _parts;
  std::optional<Data_Puzzle> _data;
  Tween _hiding;
};

class Controller_ShowDataLedger : public Component {
 public:
  struct Parts {
    Refs<DataLedgerItem> rows;
    Ref<Text> paginatorNumber;
  };
  explicit Controller_ShowDataLedger(Parts parts) : _parts(std::move(parts)) {}

  const Refs<DataLedgerItem>& rows() const { return _parts.rows; }
  void ShowContentData();
  void Refresh() { ShowContentData(); }
  // Only the row of that record, if the page has it.
  void UpdateContentData(const Data_Puzzle& header);
  void NextPage() { Turn(1); }
  void PreviousPage() { Turn(-1); }
  void Turn(int pages);
  void ButtonToggle(IOButton mode);

 private:
  void OnCreate() override;
  void OnEnable() override { ShowContentData(); }
  int TotalPageCount() const;

  Parts _parts;
  int _currentPageIndex = 0;
};

// Acts on the page that is showing.
class Controller_Filters : public Component {
 public:
  Controller_Filters(Ref<Dropdown> difficulty, Ref<Controller_ShowDataLedger> list)
      : _difficulty(difficulty), _list(list) {}

  void Apply();
  void Clear();

 private:
  Routine ApplyFilter(PuzzleDifficulty wanted);

  Ref<Dropdown> _difficulty;
  Ref<Controller_ShowDataLedger> _list;
};

}  // namespace game
