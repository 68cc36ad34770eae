// Gathers the records that are marked for the build or the release into a package, for a file or the clipboard.
#pragma once

#include "level/content/data_package.hpp"
#include "tools/editor_io/io_tools.hpp"
#include "tools/editor_io/progress_panel.hpp"

namespace game {

// Where a finished export goes.
class Controller_SaveOptions : public IOPanel {
 public:
  struct Parts {
    Ref<Text> summary;
    Ref<Text> exported;
  };
  explicit Controller_SaveOptions(const Parts& parts) : _parts(parts) {}

  void Offer(const DataPackage& package);
  void ExportToFile();
  void ToClipboard();

 private:
  Parts _parts;
  std::string _raw;
};

class Export : public Component {
 public:
  struct Parts {
    Ref<Node> panelToHide;
    ProgressPanel progress;
    Ref<Controller_SaveOptions> saveOptions;
  };
  explicit Export(const Parts& parts) : _parts(parts) {}

  void ExportForBuild() { StartRoutine(Gather(&Data_Puzzle::build)); }
  void ExportForRelease() { StartRoutine(Gather(&Data_Puzzle::release)); }

 private:
  void InitExport();
  Routine Gather(int Data_Puzzle::* mark);
  Routine ExportData(std::vector<Data_Puzzle> headers);
  void EndExport(const DataPackage& package);

  Parts _parts;
};

// The choice between the two packages.
class ControllerExportOptions : public IOPanel {
 public:
  explicit ControllerExportOptions(Ref<Export> exporter) : _export(exporter) {}

  void ExportForBuild() { _export->ExportForBuild(); }
  void ExportForRelease() { _export->ExportForRelease(); }

 private:
  Ref<Export> _export;
};

}  // namespace game
