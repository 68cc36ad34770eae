// A bar that reads "4/15".
#pragma once

#include "core/prelude.hpp"

namespace engine {
struct Place;
}

namespace game {

class ProgressMeter : public Component {
 public:
  ProgressMeter(Ref<Image> fill, Ref<Text> label) : _fill(fill), _label(label) {}

  // The bar slides there over `seconds`; the label changes at once.
  void Show(int done, int total, float seconds = 0);
  void SetLabel(std::string text);

 private:
  Ref<Image> _fill;
  Ref<Text> _label;
};

Ref<ProgressMeter> BuildProgressMeter(Node& parent, const Place& place);

}  // namespace game
