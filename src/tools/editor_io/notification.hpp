// A toast of the editor: one fixed text that fades in and out again.
#pragma once

#include "core/prelude.hpp"

namespace game {

class Notification : public Component {
 public:
  enum class TYPE {
    COPYTOCLIPBOARD,
    PASTEFROMCLIPBOARD,
    PASTEFROMCLIPBOARDFAILED,
    IMPORTFAILED,
    SAVEDTOFILE,
    IMPORTFROMFILE,
    IMPORTFROMFILEFAILED,
    EXPORTFAILED,
  };
  static inline Event<TYPE> show;

  // One without a type shows only when told to.
  explicit Notification(std::optional<TYPE> type) : _type(type) {}

  void Show();

 private:
  void OnCreate() override;

  std::optional<TYPE> _type;
  Tween _fadeOut;
};

Ref<Notification> BuildNotification(Node& parent, std::string text, std::optional<Notification::TYPE> type,
                                    Color color);

}  // namespace game
