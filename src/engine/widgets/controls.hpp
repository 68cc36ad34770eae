// Controls that hold a value. Each `Set` raises `changed` when the value differs; `Show` sets it quietly.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/widgets/pointer.hpp"

namespace engine {

class ScrollView;
class Text;

class Toggle final : public Component {
 public:
  explicit Toggle(Ref<Node> checkMark) : _checkMark(checkMark) {}

  bool isOn() const { return _isOn; }
  void Set(bool on);
  void Show(bool on);
  Event<bool> changed;

 private:
  void OnAttach() override;

  Ref<Node> _checkMark;
  bool _isOn = false;
};

class Slider : public Component {
 public:
  struct Parts {
    // Children of the slider's node; either may be missing.
    Ref<Rect> fill;
    Ref<Rect> handle;
    bool vertical = false;
  };
  explicit Slider(const Parts& parts) : _parts(parts) {}

  float minimum = 0;
  float maximum = 1;
  bool wholeNumbers = false;
  float value() const { return _value; }
  void Set(float value);
  void Show(float value);
  Event<float> changed;

 protected:
  void OnAttach() override;
  bool isVertical() const { return _parts.vertical; }

 private:
  void Follow(const PointerEvent& event);

  Parts _parts;
  float _value = 0;
};

// A slider from 0 to 1 that can mirror a scroll view.
class ScrollBar final : public Slider {
 public:
  using Slider::Slider;
  void Link(ScrollView& view);
};

class Dropdown final : public Component {
 public:
  // Builds the open list under `parent`; its rows call `choose`.
  using ListLayout =
      std::function<void(Node& parent, const std::vector<std::string>& options, std::function<void(int)> choose)>;
  struct Parts {
    Ref<Text> caption;
    ListLayout list;
  };
  explicit Dropdown(Parts parts) : _parts(std::move(parts)) {}

  const std::vector<std::string>& options() const { return _options; }
  void SetOptions(std::vector<std::string> options);
  int value() const { return _value; }
  // Empty when there are no options.
  std::string SelectedText() const;
  void Set(int value);
  void Show(int value);
  Event<int> changed;

 private:
  void OnAttach() override;
  void OnDisable() override { CloseList(); }
  void OpenList();
  void CloseList();

  Parts _parts;
  std::vector<std::string> _options;
  int _value = 0;
  Ref<Node> _popup;
};

}  // namespace engine
