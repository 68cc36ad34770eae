// Knows which of the belt's layouts is current and switches between them.
#pragma once

#include "board/belt/belt_configuration.hpp"

namespace game {

class BeltModifications;
class IBeltModifications;

class BeltConfigurations final : public Component {
 public:
  // The normal layout is selected when there is none.
  Ref<IBeltConfiguration> CurrentConfiguration();
  bool HasConfiguration() const { return static_cast<bool>(_current); }
  // The capacity changes at once; the slots follow when the old layout has gone.
  void SetConfiguration(BeltConfigType type);
  void ClearConfiguration();
  Ref<IBeltConfiguration> GetConfigurationByType(BeltConfigType type) const;
  Ref<IBeltModifications> BeltModifications() const;

  Refs<IBeltConfiguration> configurationsList;
  Ref<game::BeltModifications> modifications;

 private:
  void OnUpdate() override;
  void FinishSwitch();

  Ref<IBeltConfiguration> _current;
};

}  // namespace game
