// Brings records in: a whole package from the exchange file, or one record from the clipboard.
#pragma once

#include "level/content/data_package.hpp"
#include "tools/editor_io/io_tools.hpp"
#include "tools/editor_io/notification.hpp"
#include "tools/editor_io/progress_panel.hpp"

namespace game {

class Import : public Component {
 public:
  explicit Import(const ProgressPanel& progress) : _progress(progress) {}

  // Records that are already listed are passed over, and malformed ones are reported and left out.
  void ImportData(std::string_view text);

 private:
  void InitImport() { _progress.Begin("Importing"); }
  Routine ImportData_Routine(DataPackage package);
  void EndImport(Notification::TYPE outcome);

  ProgressPanel _progress;
};

class Controller_ImportOptions : public IOPanel {
 public:
  explicit Controller_ImportOptions(Ref<Import> importer) : _import(importer) {}

  void FromFile();

 private:
  Ref<Import> _import;
};

// The paste.
struct ImportData {
  static void Import();
};

}  // namespace game
