// The pictures and templates that the game root hands to its models. scenes/catalogues.cpp fills them.
#pragma once

#include "core/prelude.hpp"

namespace game {

// Declared without its enumerators, which is enough to store a value; the header that lists them
// is needed only where one is named.
enum class ResourceType;

// The key is a plain string: nothing here keeps two items from sharing one.
struct GraphicsCollectionItem {
  std::string key;
};

struct GraphicsCollectionSpriteItem : GraphicsCollectionItem {
  Picture sprite;
};

struct GraphicsCollectionPrefabItem : GraphicsCollectionItem {
  Template prefab;
};

// A rope's end, and the picture that runs along it.
struct GraphicsCollectionSpriteMaterialPairItem {
  Picture sprite;
  Picture material;
};

// Like ropes and tiles, this has no key, so an entry can be told apart only by its place in the
// vector or its pictures.
struct GraphicsCollectionMice {
  Picture Ear;
  Picture Border;
};

struct GraphicsCollectionTile {
  Picture Top;
  Picture DepthActive;
  Picture DepthInactive;
};

// Ties one resource type to both of its templates. An unset type is the enum's value 0.
struct FlyingResourceObjectEnumPair {
  ResourceType type{};
  Template FlyingResourcePrefab;
  Template ResourceMarker;
};

struct GraphicsCollection {
  std::vector<GraphicsCollectionSpriteItem> CollectionSprites;
  std::vector<GraphicsCollectionPrefabItem> CollectionPrefabs;
  std::vector<GraphicsCollectionSpriteMaterialPairItem> CollectionRopes;
  std::vector<GraphicsCollectionMice> Collection_Mice;
  std::vector<FlyingResourceObjectEnumPair> _collection_FlyingResource;
  std::vector<GraphicsCollectionTile> Collection_Tiles;
  Template PendingResourceCarrier;
};

struct PrefabsCollection {
  Template RateAppPanel;
  Template ClaimProgressionRewardDialog;
};

struct UIEntitiesCollection {
  Template VIPClaimRewardsDialog;
  Template VIPDialog;
  Template VIPPurchaseConfirmationDialog;
  Template LocationUnlockedDialog;
  Template NoAdsDialog;
};

// Returned by value, so the caller owns the result.
GraphicsCollection MakeGraphicsCollection();
PrefabsCollection MakePrefabsCollection();
UIEntitiesCollection MakeUIEntitiesCollection();

}  // namespace game
