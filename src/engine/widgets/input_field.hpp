// One line of editable text, with a caret and ctrl+C, ctrl+X and ctrl+V for the whole line.
#pragma once

#include <string>

#include "engine/widgets/pointer.hpp"

namespace engine {

class Text;

class InputField final : public Component {
 public:
  enum class Content { Any, Integer };
  struct Parts {
    // Aligned to the start, without wrapping or markup.
    Ref<Text> label;
    Ref<Node> placeholder;
    // A child of the label.
    Ref<Node> caret;
  };
  explicit InputField(const Parts& parts) : _parts(parts) {}

  Content content = Content::Any;
  const std::string& text() const { return _text; }
  void Set(std::string text);
  void Show(std::string text);
  bool IsEditing() const { return _editing; }

  Event<const std::string&> changed;
  // On return, escape or a touch elsewhere.
  Event<const std::string&> editEnded;

 private:
  void OnAttach() override;
  void OnUpdate() override;
  void OnDisable() override { SetEditing(false); }
  void SetEditing(bool editing);
  void ReadKeys();
  void Replace(std::size_t from, std::size_t to, std::string_view inserted);
  void Refresh();

  Parts _parts;
  std::string _text;
  std::size_t _caret = 0;
  bool _editing = false;
};

}  // namespace engine
