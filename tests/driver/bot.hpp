// A whole player: looks at the screen, taps whatever gets it further, and so finds its way on from any state.
#pragma once

#include <map>
#include <random>

#include "driver/player.hpp"

namespace driver {

class Bot : public Player {
 public:
  using Player::Player;

  // Each throws when the game gets stuck, catches an exception or reports an error.
  void FinishLevels(int count);
  // Also throws when the wallet differs from what the movements reported since `OpenBooks` add up to.
  void OpenBooks();
  void Audit();

  // Campaign and master levels together.
  static int LevelsDone();

  // The share of stages that it plays badly on purpose, to fail, pay and give up as players do.
  double carelessness = 0.08;
  // A reported error that contains this does not stop the bot.
  std::optional<std::string> expectedReport;
  // How often it has done each thing, by button name.
  std::map<std::string, int> tally;
  // Called after every look at the screen.
  std::function<void()> onStep;

 private:
  static constexpr int kLevelsBetweenShopping = 100;

  void Step();
  bool AnswerOffers();
  bool PlayPuzzle();
  bool PlayBoard();
  bool AnswerFullBelt();
  bool PlayHome();
  bool Decorate();
  bool TapFirst(std::initializer_list<std::string_view> names);
  bool Shows(std::string_view name) const;
  bool Chance(double share);

  std::vector<SeenButton> _buttons;
  std::optional<std::mt19937_64> _dice;
  engine::Ref<engine::Object> _board;
  bool _careless = false;
  bool _losingStreak = false;
  bool _shopping = false;
  int _nextShoppingLevel = kLevelsBetweenShopping;
  int _idleLooks = 0;
  std::map<std::string, std::int64_t> _books;
};

}  // namespace driver
