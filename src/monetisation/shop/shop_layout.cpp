/*
 * Assembles the shop as a tree of nodes: a background panel, and a content canvas whose safe area
 * holds the scrolling rows and the top bar. Each row builder places its parts on the face of a
 * slab, adds a view component to that face and connects the button to it. `BuildShop` collects the
 * references in one set of parts and gives them to the panel last, when they all exist. Background
 * and content start inactive and wait for the panel to switch them on.
 */
#include "economy/flights/resource_counter_layout.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "monetisation/layout_parts.hpp"
#include "monetisation/layouts.hpp"
#include "monetisation/shop/in_app_panel.hpp"
#include "monetisation/shop/shop_rows.hpp"
#include "ui/buttons/ui_button.hpp"
#include "ui/effects/text_effects.hpp"
#include "ui/frame/canvases.hpp"

namespace game {
namespace {

using namespace theme;

constexpr float kTopBarHeight = 200;
constexpr float kAwningHeight = 112;
// The top bar's colour reaches this far up, under any notch.
constexpr float kNotchCover = 400;
constexpr float kRowWidth = 1130;
constexpr float kRowHeight = 264;
constexpr float kRowGap = 30;
constexpr Vec2 kArtSize{280, 228};
constexpr Vec2 kBuySize{340, 156};
// Of the middle column of a row, between its picture and its button.
constexpr float kTextCentre = -30;
// On a row 1130 wide the text runs from 340 to 730. The picture ends at `kGap` + 280 and the
// button begins at 790 - `kGap`, so the three stay apart while `kGap` is at most 60.
constexpr float kTextWidth = 390;

// The face of a slab is above its lip.
Node& Row(Node& list, std::string name, Tone tone, float height = kRowHeight) {
  const auto slab = Slab(list, place::Centre({kRowWidth, height}), tone);
  slab->node().name = std::move(name);
  slab->gloss = tone == Tone::Cream ? 0 : 0.2f;
  // Callers get the face, and reach the whole row through its parent.
  return AddRect(slab->node(), "face", place::Fill({.bottom = Plate::kLip}));
}

Place RowEnd() { return place::Inside(anchor::kRight, kBuySize, {kGap, 0}); }
// The centre is the same for each size, so a 206 wide icon lines up with the 280 wide pack
// pictures.
Place RowStart(Vec2 size) { return place::On(anchor::kLeft, size, {kGap + kArtSize.x / 2, 0}); }
Place RowText(float height, float y) { return place::Centre({kTextWidth, height}, {kTextCentre, y}); }

ButtonView RowButton(Node& face, std::string name, std::string label, Ref<ScrollView> list) {
  const ButtonView button =
      TextButton(face, std::move(label), {.name = std::move(name), .place = RowEnd(), .behaviour = Behaviour::General});
  button.general->_parentScrollRect = list;
  return button;
}

Node& OwnedMark(Node& face, std::string text) {
  // Has the button's width, anchor and inset, because it takes the button's place once the product
  // is owned.
  Node& mark = RoundBox(face, place::Inside(anchor::kRight, {kBuySize.x, 120}, {kGap, 0}), kShade, 60)->node();
  Icon(mark, "ui/check", place::Inside(anchor::kLeft, {80, 80}, {24, 0}));
  // The text starts at 104, where the icon ends: 24 of inset and 80 of width.
  Heading(mark, std::move(text), {.size = type::kBody, .place = place::Fill({.left = 104, .right = 24})});
  return mark;
}

Node& BuildVIPRow(Node& rows, Ref<ScrollView> list) {
  Node& face = Row(rows, "vip_row", Tone::Violet, 340);
  Glow(face, RowStart({330, 330}));
  Sparkle(Icon(face, "ui/crown", RowStart({230, 230}))->node(), 130);
  Heading(face, "VIP", {.size = type::kHuge, .place = RowText(130, 66), .color = kYellow});
  Heading(face, "Daily rewards and\nexclusive perks", {.size = type::kSmall, .place = RowText(120, -64)});
  const ButtonView get = RowButton(face, "get_vip_offer", "Get VIP", list);
  get.general->havesPulseAnim = true;
  const auto view = face.Add<VIPInAppView>({.getVipButton = get.root, .alreadyVip = OwnedMark(face, "Active")});
  get.OnPress(view, &VIPInAppView::GetVip);
  // The slab and not the face, so that hiding the row leaves no empty slab behind.
  return *face.parent();
}

Node& BuildNoAdsRow(Node& rows, Ref<ScrollView> list) {
  Node& face = Row(rows, "no_ads_row", Tone::Blue);
  Icon(face, "shop/no_ads", RowStart({206, 206}));
  Heading(face, "No ads", {.size = type::kTitle, .place = RowText(100, 36)});
  Heading(face, "between levels", {.size = type::kSmall, .place = RowText(60, -52)});
  // The label stays empty until `NoAdsView` fills in the price when it is enabled.
  const ButtonView buy = RowButton(face, "buy_no_ads", "", list);
  const auto view =
      face.Add<NoAdsView>({.price = buy.label, .bought = OwnedMark(face, "Owned"), .notBought = buy.root});
  buy.OnPress(view, &NoAdsView::Buy);
  return *face.parent();
}

Ref<Buy_Object> BuildPackRow(Node& rows, ProductType pack, Ref<ScrollView> list) {
  // Product types count from 0 and names from 1, so the first pack is "pack_1" and uses the
  // picture "shop/pack_1".
  const std::string number = std::to_string(static_cast<int>(pack) + 1);
  Node& face = Row(rows, "pack_" + number, Tone::Cream);
  const auto art = Icon(face, "shop/pack_" + number, RowStart(kArtSize));
  Node& amounts = AddRect(face, "amounts", RowText(kRowHeight, 0));
  Node& plain = AddRect(amounts, "group_coins", place::Centre({kTextWidth, 120}));
  const auto plainAmount = Heading(plain, "", {.size = type::kTitle, .hug = true});
  // A child of the amount, whose box hugs its text, so the strike follows the length of the number
  // and moves and shrinks with it.
  Node& strike = RoundBox(plainAmount->node(), place::Wide(10, -16), kRed, 6)->node();
  strike.SetLocalEuler({0, 0, 8});
  // Sits 40 below the middle. The plain amount is built in the middle, and `Buy_Object::Refresh`
  // lifts it out of the way while a bonus applies.
  const auto bonusAmount = Heading(
      amounts, "", {.size = type::kTitle, .place = place::Centre({kTextWidth, 120}, {0, -40}), .color = kYellow});
  const BadgeView badge = Badge(face, "", Tone::Red, 116);
  RectOf(*badge.root).SetPlace(place::On(anchor::kTopLeft, {116, 116}, {44, -34}));
  badge.root->SetLocalEuler({0, 0, 12});

  const ButtonView buy = RowButton(face, "buy_coins_" + number, "", list);
  // This component does not refresh itself. Its texts stay empty until the panel calls `Refresh`,
  // which it does on each opening.
  const auto row = face.Add<Buy_Object>({._productType = pack,
                                         ._button = buy.root,
                                         .price = buy.label,
                                         .group_coins = plain,
                                         .button_add_txt = plainAmount,
                                         .elment_strike = strike,
                                         .discount_price = bonusAmount,
                                         .multiplier_holder = badge.root,
                                         .multiplier = badge.count,
                                         .startFlyTarget = art->node(),
                                         .gainText = BuildFloatingText(face)});
  buy.OnPress(row, &Buy_Object::Buy);
  return row;
}

Ref<Canvas> BuildTopBar(Node& safeArea) {
  Node& bar = AddRect(safeArea, "shop_top_bar", place::TopBand(kTopBarHeight));
  // The negative offset hangs the awning below the bar, over the top of the list.
  const auto awning = AddImage(bar, "awning", place::BottomBand(kAwningHeight, -kAwningHeight), Picture("shop/awning"));
  awning->mode = Image::Mode::Tiled;
  // Scales a tile to the height of the band, so the pattern repeats sideways only. A picture 224
  // high gets a scale of 0.5.
  awning->scale = kAwningHeight / awning->picture.size().y;
  const auto wall = AddImage(bar, "wall", place::Fill({.top = -kNotchCover}), {}, kDeepViolet);
  wall->bottomColor = kViolet;
  // Keeps presses on the bar from reaching what lies behind it.
  wall->blocksTouch = true;

  Heading(bar, "Shop", {.size = type::kHuge, .place = place::Centre({400, 160})});
  Node& coins = BuildResourceCounter(bar, {.type = ResourceType::Coin, .placement = PendingResourcePlacement::InApp});
  RectOf(coins).SetPlace(place::Inside(anchor::kLeft, kPillSize, {kMargin + 20, 0}));
  // A canvas of its own lets the panel order the bar apart from the content, as a tab needs to
  // cover the header with the bar alone.
  return bar.Add<Canvas>();
}

}  // namespace

Ref<InApp_Panel> BuildShop(ShopPlace where) {
  Node& shop = Node::Create("shop_screen");
  Node& background = shop.AddChild("shop_background");
  background.Add<CanvasGroup>();
  // Inactive before its panel is added below, so that building the shop does not displace other
  // panels or stop the board.
  background.SetActive(false);

  // The order of 0 is provisional: the panel sets the real one at each opening.
  Node& content = AddCanvas(shop, "shop_content", 0);
  content.Add<CanvasGroup>();
  content.SetActive(false);
  Backdrop(content, kDeepViolet, kInk);
  Node& safeArea = AddRect(content, "safe_area");
  safeArea.Add<SafeArea>();

  // The list begins at the bar's lower edge, behind the awning, so the first row starts 112 + 24 =
  // 136 further down.
  constexpr float kFirstRow = kAwningHeight + 24;
  const auto list = ScrollList(safeArea, "list", place::Fill({.top = kTopBarHeight}), kRowGap, {.top = kFirstRow});
  Node& rows = list->content().node();
  InApp_Panel::Parts parts{.is_In_Puzzle = where == ShopPlace::Puzzle, .content = content, .list = list};
  parts._vipView = BuildVIPRow(rows, list);
  // The panel looks packs up by product type, so they must be added in that order.
  for (int pack = 0; pack < kCoinPackCount; ++pack) {
    parts.buy_buttons.push_back(BuildPackRow(rows, static_cast<ProductType>(pack), list));
  }
  parts._noAdsView = BuildNoAdsRow(rows, list);
  // Taken before the bottom spacing is added, which keeps that empty node out of the opening
  // animation.
  parts.animation_target = rows.ChildRefs();
  parts.bottomSpacing = RectOf(AddRect(rows, "bottom_spacing", place::Wide(0)));

  parts.topBar = BuildTopBar(safeArea);
  // Under the top bar, so that a store that never answers cannot trap the player.
  parts.processing = BuildProcessing(safeArea);
  const ButtonView close =
      CloseButton(parts.topBar->node(), place::Inside(anchor::kRight, kIconButtonSize, {kMargin, 0}));
  close.root->name = "shop_close";
  parts.Close_btn = close.root;
  parts._backgroundPanel = background.Add<Panel_Extended_InApp>();

  // The parts are moved away here and must not be read afterwards. The close button is still at
  // hand as a local.
  const auto panel = shop.Add<InApp_Panel>(std::move(parts));
  close.OnPress(panel, &InApp_Panel::CloseInApp);
  return panel;
}

}  // namespace game
