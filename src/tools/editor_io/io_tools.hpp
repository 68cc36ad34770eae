// The editor's footer for moving records in and out. It turns the rows' buttons into delete or copy.
#pragma once

#include "core/prelude.hpp"

namespace game {

class Btn_Controller;
class Controller_ShowDataLedger;

// The data folder's file that the editor exports to and imports from.
inline constexpr std::string_view kPackageExchangeFile = "tlw_puzzles.txt";

class IOTools : public Component {
 public:
  struct Parts {
    Ref<Controller_ShowDataLedger> ledger;
    Ref<Btn_Controller> btnCopy;
    Ref<Btn_Controller> btnExport;
    Ref<Node> panelImport;
    Ref<Node> panelExport;
    Ref<Node> footer;
  };
  explicit IOTools(const Parts& parts) : _parts(parts) {}

  void Copy();
  void Delete();
  void Import() { GiveWayTo(*_parts.panelImport); }
  void Export() { GiveWayTo(*_parts.panelExport); }
  void Return() { GiveWayTo(*_parts.footer); }
  void CheckLedger();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void GiveWayTo(Node& panel);

  Parts _parts;
};

// One of the panels that take the footer's place.
class IOPanel : public Component {
 public:
  // To the input and output footer, with the list.
  void Return();
};

}  // namespace game
