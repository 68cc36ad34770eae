// A counter of the end-level sequence: it counts up, and answers the fliers that reach it.
#pragma once

#include "core/prelude.hpp"

namespace game {

class SoundEffect;

class IReceiver {
 public:
  virtual ~IReceiver() = default;

  virtual void Feedback() = 0;
  virtual void SetText(const std::string& text) = 0;
  virtual Ref<Text> GetText() const = 0;
};

class Receiver final : public Component, public IReceiver {
 public:
  struct Parts {
    Ref<Text> text;
    std::string prefix;
    Ref<Node> particlesObject;
    SoundEffect* soundEffect = nullptr;
    SoundEffect* particleSoundEffect = nullptr;
  };
  explicit Receiver(Parts parts) : _parts(std::move(parts)) {}

  void Feedback() override;
  void SetText(const std::string& text) override;
  Ref<Text> GetText() const override { return _parts.text; }

  void Sparkle();
  void Punch(float amount, float seconds);
  // At once, ending a count under way.
  void Show(int value);
  // On to `amount` more. `tick` sounds at every new number.
  void CountResource(int amount, float seconds, SoundEffect* tick = nullptr);
  // Where the counter stands once its count has ended.
  int value() const { return _value; }

 private:
  Routine Count(int start, float seconds, SoundEffect* tick);

  Parts _parts;
  int _value = 0;
  RoutineHandle _count;
};

}  // namespace game
