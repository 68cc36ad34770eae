/*
 * Builds the editor's node tree, then hands its parts to the `PuzzleEditor` on the root. The
 * backdrop, heading, sheet and page share one parent, `pages`, and the list, form and tools share
 * the page.
 */
#include "scenes/editor_scene.hpp"

#include "tools/editor/editor_layouts.hpp"
#include "tools/editor/puzzle_editor.hpp"
#include "tools/surface/surface_layout.hpp"
#include "ui/frame/canvases.hpp"
#include "ui/theme/theme.hpp"

namespace game {

void BuildEditorScene() {
  constexpr float kHeaderHeight = 130;
  constexpr float kSheetMargin = 20;
  constexpr float kPagePadding = 56;

  Node& root = Node::Create("editor");
  const auto editor = root.Add<PuzzleEditor>();
  Node& safeArea = AddRect(AddCanvas(root, "canvas", order::kHud), "safe_area").Add<SafeArea>()->node();

  Node& pages = AddRect(safeArea, "pages");
  theme::Backdrop(pages, theme::kDeepViolet, theme::kNight);
  theme::Heading(pages, "Pattern editor", {.size = theme::type::kHeading, .place = place::TopBand(kHeaderHeight)});
  // The sheet's own margin cancels out at the top, so it starts 130 down, right at the header's
  // height; the page's 76 gives 186, which is 56 inside the sheet on every side.
  const auto inset = [](float margin) {
    return place::Fill(
        {margin, kEditorFooterHeight - kSheetMargin + margin, margin, kHeaderHeight - kSheetMargin + margin});
  };
  theme::Sheet(pages, inset(kSheetMargin));
  Node& page = AddRect(pages, "page", inset(kSheetMargin + kPagePadding));

  editor->showDataLedger = BuildRecordList(page);
  editor->createPuzzleData = BuildRecordForm(page, BuildLayoutSurface(safeArea, pages));
  editor->toolsPage = BuildToolsPage(page);
  editor->btnFooter = BuildEditorFooter(pages, editor);
  // Built last, so the editor passed in already has its other four parts.
  editor->toolsIO = BuildEditorIO(pages, page, *editor);
}

}  // namespace game
