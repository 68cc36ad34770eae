/*
 * Builds the header counters and the templates for everything that flies to them.
 * AddFlightTemplates fills the graphics catalogue with builders, which run later when a unit,
 * marker or carrier is instantiated. BuildResourceCounter wires a pill to the wallet display, and
 * AddRewardHeader hands the flight targets and count texts of three finished counters to the
 * reward panel, so the counters have to be built first.
 */
#include "economy/flights/resource_counter_layout.hpp"

#include "audio/the.hpp"
#include "economy/flights/pending_resource_views.hpp"
#include "economy/flights/resource_view_item.hpp"
#include "economy/flights/reward_panel.hpp"
#include "economy/wallet/resource_displays.hpp"
#include "engine/motion/particle_system.hpp"
#include "ui/catalogues/catalogues.hpp"
#include "ui/theme/theme.hpp"

namespace game {
namespace {

constexpr float kUnitSize = 104;
// Below the header's own rectangle, over the top of the location.
constexpr float kGradientReach = -160;

// The name is used for node names and, in the counter, for the picture path as well. A null
// landing sound means the unit lands silently.
struct Looks {
  std::string name;
  Color glow;
  SoundEffect* landing = nullptr;
};

Looks LooksOf(ResourceType type) {
  switch (type) {
    case ResourceType::Coin:
      return {"coin", theme::kYellow, &The::Sounds().countCoin};
    case ResourceType::Heart:
      return {"heart", theme::kRed, &The::Sounds().countHeart};
    case ResourceType::Gem:
      return {"gem", theme::kBlue, &The::Sounds().countGem};
    case ResourceType::Star:
      return {"star", theme::kYellow};
    case ResourceType::SpyGlass:
      // The spyglass leaves the switch for the final return, which also gives the function a
      // result on every path.
      break;
  }
  return {"spyglass", kWhite};
}

Node& BuildFlyingResource(Node& carrier, ResourceType type) {
  const Looks looks = LooksOf(type);
  Node& unit = AddRect(carrier, "flying_" + looks.name, place::Centre(Vec2(kUnitSize)));
  Node& model = AddImage(unit, "model", place::Fill(), theme::PictureOf(type))->node();
  Node& landing = theme::SparkleBurst(unit, kUnitSize, looks.glow)->node();
  // The burst stays hidden until the view activates it at death.
  landing.SetActive(false);
  // The view looks for this component when the unit lands and reports the landing through it.
  unit.Add<FlyingCurrency>();
  unit.Add<PendingResourceView>({._3DObject = model, ._death = landing, ._SFX_death = looks.landing});
  return unit;
}

Node& BuildMarker(Node& parent, ResourceType type) {
  Node& marker = AddRect(parent, "marker", place::Centre(Vec2(kUnitSize)));
  theme::Glow(marker, place::Centre(Vec2(kUnitSize * 2.4f)), LooksOf(type).glow);
  AddImage(marker, "picture", place::Fill(), theme::PictureOf(type));
  // The marker is its own target, so the node that shrinks is also the one destroyed.
  marker.Add<ResourceMarker>(marker);
  return marker;
}

}  // namespace

Node& BuildResourceCounter(Node& parent, const ResourceCounterOptions& options) {
  const std::string name = LooksOf(options.type).name;
  // A coin counter takes the picture "ui/coin" and is named "coins". The plus depends on whether
  // an action was given.
  const auto pill = theme::CounterPill(parent, "ui/" + name,
                                       {.name = name + "s", .place = options.place, .plus = bool(options.onPress)});
  // Without a plate there is no plus to refer to, and the displays below receive null.
  const Ref<Node> plus = pill.button.plate ? &pill.button.plate->node() : nullptr;
  if (options.onPress) pill.button.OnPress(options.onPress);

  ResourceViewItem::Parts parts{pill.icon->node(), pill.amount, options.placement, options.type};
  if (options.type == ResourceType::Heart) {
    // The count stands on the heart, which leaves the pill to the clock.
    parts.text = theme::Heading(pill.icon->node(), "", {.size = theme::type::kBody, .place = place::Fill()});
    // For hearts the pill's own text is passed separately as the clock, since the count has moved
    // onto the icon.
    pill.root->Add<ResourceViewItemHearts>(parts, pill.amount, plus);
  } else {
    pill.root->Add<ResourceViewItem>(parts);
  }
  // This comes after the branch so that it receives the text that really carries the count, which
  // for hearts is the one on the icon.
  pill.root->Add<ResourcesPanelObject>({options.type, parts.icon, parts.text, plus, parts.icon});
  return *pill.root;
}

// All three counters must be set, as each is dereferenced without a check.
void AddRewardHeader(Node& header, const RewardHeaderCounters& counters) {
  header.Add<Reward_Manager>();
  const auto panel = header.Add<Reward_Panel>();
  panel->coin_icon = counters.coins->GetFlightTarget();
  panel->coin_txt = counters.coins->GetCountText();
  panel->hearth_icon = counters.hearts->GetFlightTarget();
  panel->hearth_txt = counters.hearts->GetCountText();
  panel->gem_icon = counters.gems->GetFlightTarget();
  panel->gem_txt = counters.gems->GetCountText();
  panel->gradient = AddImage(header, "reward_gradient", place::Fill({.bottom = kGradientReach}), {}, theme::kNight);
  panel->gradient->color.a = 0;
  // Being first among the header's children puts the shade behind the counters. It starts both
  // transparent and inactive, so it is unseen until something activates it and raises its alpha.
  panel->gradient->node().MoveToFirst();
  panel->gradient->node().SetActive(false);
}

// Meant to run once per catalogue, because each call appends another full set of entries.
void AddFlightTemplates(GraphicsCollection& graphics) {
  for (const ResourceType type : kResourceTypes) {
    graphics._collection_FlyingResource.push_back({
        .type = type,
        .FlyingResourcePrefab = [type](Node& parent) -> Node& { return BuildFlyingResource(parent, type); },
        .ResourceMarker = [type](Node& parent) -> Node& { return BuildMarker(parent, type); },
    });
  }
  graphics.PendingResourceCarrier = [](Node& parent) -> Node& {
    // The carrier has no size of its own; it is a moving point to which the unit is attached, with
    // a canvas that sets the drawing order of flights.
    Node& carrier = AddRect(parent, "carrier", place::Centre({0, 0}));
    carrier.Add<Canvas>(order::kFlights);
    carrier.Add<PendingResourceCarrier>();
    return carrier;
  };
}

}  // namespace game
