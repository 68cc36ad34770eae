// A bar that eases after the progress of some source.
#pragma once

#include "core/prelude.hpp"

namespace game {

// Implemented by an `Object`.
class IProgressBarSource {
 public:
  virtual ~IProgressBarSource() = default;
  // From 0 to 1.
  virtual float GetProgressValue() const = 0;
};

class IAcceptProgressBarSource {
 public:
  virtual ~IAcceptProgressBarSource() = default;
  virtual void SetSource(Ref<IProgressBarSource> source) = 0;
};

class ProgressBar final : public Component, public IAcceptProgressBarSource {
 public:
  explicit ProgressBar(Ref<Image> innerImage) : _progressBarInnerImage(innerImage) {}
  void SetSource(Ref<IProgressBarSource> source) override { _source = source; }

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Ref<Image> _progressBarInnerImage;
  Ref<IProgressBarSource> _source;
};

}  // namespace game
