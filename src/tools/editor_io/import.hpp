// Brings records in: a whole package from the exchange file, or one record from the clipboard.
#pragma once

#include "level/content/data_package.hpp"
#include "tools/editor_io/progress_panel.hpp"

namespace game {

class Import : public Component {
 public:
  explicit Import(const ProgressPanel& progress) : _progress(progress) {}

  void FromFile();
  // Records that are already listed are passed over, and malformed ones are reported and left out.
  void ImportData(std::string_view text);
  void Paste();

 private:
  Routine ImportData_Routine(DataPackage package);

  ProgressPanel _progress;
};

}  // namespace game
