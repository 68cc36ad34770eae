// The schedule of tile mechanics: which a stage has and how many tiles of each, the same on every device.
#pragma once

#include <cstdint>
#include <vector>

#include "level/difficulty/level_bands.hpp"
#include "level/mechanics/mechanics.hpp"

namespace game {

class PuzzleMechanicsCore {
 public:
  using MECHANICS = game::MECHANICS;
  using PuzzleMechanic = game::PuzzleMechanic;
  using PuzzleMechanicsChancesData = LevelBand;
  enum class MECHANICS_CONTEXT {
    MECHANICS_CONTEXT_UNKNOWN = -1,
    MECHANICS_CONTEXT_STORY,
    MECHANICS_CONTEXT_MASTER_MODE,
    MECHANICS_CONTEXT_CHALLENGES,
  };

  // Tile counts by stage; only the first of each list is used.
  struct PuzzleMechanicData {
    MECHANICS id = MECHANICS::MECHANIC_UNKNOWN;
    std::vector<int> stage1;
    std::vector<int> stage2;
    std::vector<int> stage3;
    BOOST_DESCRIBE_CLASS(PuzzleMechanicData, (), (id, stage1, stage2, stage3), (), ())
  };

  // Reads its tables from the remote configuration.
  explicit PuzzleMechanicsCore(MECHANICS_CONTEXT context);

  std::vector<PuzzleMechanic> GetPuzzleMechanics(int level, int stage) const;

  static bool isMixMechanics(MECHANICS mechanic) { return mechanic >= MECHANICS::MECHANIC_MIX_SECRET_ROPE; }
  static std::vector<MECHANICS> convertMixMechanics(MECHANICS mix);

 private:
  std::vector<MECHANICS> getMechanicsInfoFairMix(int level) const;

  MECHANICS_CONTEXT mechanics_context;
  std::uint32_t random_seed = 0;
  std::vector<PuzzleMechanicData> mechanics_data;
  std::vector<PuzzleMechanicsChancesData> mechanics_chances_data;
};

}  // namespace game
