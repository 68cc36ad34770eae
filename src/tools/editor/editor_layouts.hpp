// The editor's pages and footers. A page fills its parent, and all but the list start hidden.
#pragma once

#include "core/prelude.hpp"

namespace game {

class Controller_CreatePuzzleData;
class Controller_ShowDataLedger;
class DataModification;
class PuzzleEditor;

inline constexpr float kEditorFooterHeight = 170;

Ref<Controller_ShowDataLedger> BuildRecordList(Node& parent);
Ref<Controller_CreatePuzzleData> BuildRecordForm(Node& parent, Ref<DataModification> surface);
// The simulation, the batch tool and the scenarios.
Node& BuildToolsPage(Node& parent);

// An empty row of keys along the bottom.
Node& AddEditorFooter(Node& parent, std::string name);
Node& BuildEditorFooter(Node& parent, Ref<PuzzleEditor> editor);
// The input and output footer, with the panels that it opens and the toasts. `page` is where its one page goes.
Node& BuildEditorIO(Node& parent, Node& page, PuzzleEditor& editor);

}  // namespace game
