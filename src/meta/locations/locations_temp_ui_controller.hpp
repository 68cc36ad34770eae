// Puts the next-location dialog on the menu scene and takes it away again.
#pragma once

#include "core/prelude.hpp"

namespace game {

class LocationUnlockedDialog;
struct UIEntitiesCollection;

class LocationsTempUIController : public Object {
 public:
  explicit LocationsTempUIController(const UIEntitiesCollection& entities) : _entities(entities) {}

  // Gives the dialog that is already open, when there is one.
  Ref<LocationUnlockedDialog> ShowLocationUnlockedDialog();
  void HideLocationUnlockedDialog();

 private:
  static Ref<Node> GetSafeAreaTransform();
  static void SetupRectTransform(Node& dialog);

  const UIEntitiesCollection& _entities;
  Ref<LocationUnlockedDialog> _dialog;
};

}  // namespace game
