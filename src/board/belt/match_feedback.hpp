// Flies the coin or the gem of a match from the belt to the top bar.
#pragma once

#include <string>

#include "core/prelude.hpp"

namespace game {

class IMatchFeedbackProvider {
 public:
  virtual ~IMatchFeedbackProvider() = default;
  // For every match; `position` is in the world.
  virtual void Feedback(Picture sprite, Vec3 position, const std::string& tag) = 0;
};

class MatchFeedback final : public Component, public IMatchFeedbackProvider {
 public:
  struct Parts {
    // Its root has an image and a canvas group.
    Template icon;
    Template VFX_dimmer;
    Template VFX_coinSpark;
    Template VFX_gemSpark;
    Ref<Node> mergeFeedbackDestination;
    Ref<Camera> camera;
  };
  explicit MatchFeedback(Parts parts) : _parts(std::move(parts)) {}

  void Feedback(Picture sprite, Vec3 position, const std::string& tag) override;

 private:
  static constexpr float _startScale = 1;
  static constexpr float _maxScale = 2;
  static constexpr float _scaleDuration = 0.4f;
  static constexpr float _movelocalDuration = 0.8f;
  static constexpr float _fadeDelay = 1.3f;
  static constexpr float _fadeDuration = 0.3f;
  static constexpr float _killDelay = 2;

  void OnUpdate() override;
  Routine Fly(Ref<Node> icon, bool isGem);

  Parts _parts;
  Picture lastSprite;
  Vec3 lastPosition = kZero;
  std::string lastTag;
};

// Makes a canvas of its own.
Ref<MatchFeedback> BuildMatchFeedback(Node& parent, Ref<Camera> camera);

}  // namespace game
