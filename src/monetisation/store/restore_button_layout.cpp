/*
 * Adds a button to a column that asks the store to restore purchases and tells the outcome in its
 * own label. A press starts the request, the store's PurchaseProcessed events note whether
 * anything came back, and RestoreEnded picks the answer, which gives way to the invitation after a
 * delay.
 */
#include "core/game.hpp"
#include "engine/motion/tweens.hpp"
#include "monetisation/layouts.hpp"
#include "monetisation/shop/in_app_panel.hpp"
#include "monetisation/store/i_store_model.hpp"
#include "ui/theme/theme.hpp"

namespace game {
namespace {

constexpr char kInvitation[] = "Restore purchases";
constexpr float kAnswerSeconds = 2.5f;

// Its label tells how the asking went, then invites again.
class RestoreButton final : public Component {
 public:
  explicit RestoreButton(Ref<Text> label) : _label(label) {}

  void Restore() {
    // The exchange sets the flag and returns its old value, so a press while an answer is awaited
    // does nothing.
    if (std::exchange(_isAsking, true)) return;
    _foundAny = false;
    // A return to the invitation still pending from the last answer would otherwise overwrite
    // "Checking...".
    _invitation.Kill();
    _label->SetText("Checking...");
    Game::Instance()->StoreModel().RestorePurchases();
  }

 private:
  void OnCreate() override {
    IStoreModel& store = Game::Instance()->StoreModel();
    // Restore() clears the flag at each start, so a purchase processed earlier does not count.
    store.PurchaseProcessed.Add(this, [this](const Product&) { _foundAny = true; });
    store.RestoreEnded.Add(this, &RestoreButton::ShowAnswer);
  }

  void ShowAnswer(bool success) {
    _isAsking = false;
    _label->SetText(!success ? "Store unavailable" : _foundAny ? "Purchases restored" : "Nothing to restore");
    _invitation = After(kAnswerSeconds, [this] { _label->SetText(kInvitation); });
  }

  Ref<Text> _label;
  Tween _invitation;
  bool _isAsking = false;
  bool _foundAny = false;
};

}  // namespace

void BuildRestoreButton(Node& column) {
  if (!Game::IsReady() || !InApp_Panel::CanOpen()) return;
  const theme::ButtonView restore =
      theme::TextButton(column, kInvitation,
                        {.tone = theme::Tone::Blue,
                         .place = place::Centre({theme::kButtonSize.x, theme::kTouchSize}),
                         .textSize = theme::type::kBody});
  restore.OnPress(restore.root->Add<RestoreButton>(restore.label), &RestoreButton::Restore);
}

}  // namespace game
