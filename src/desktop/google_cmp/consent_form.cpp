/*
 * Builds the consent dialog and passes the player's choice to a callback. ShowConsentForm makes a
 * canvas with a ConsentForm component on it, and both buttons lead to Answer(), which destroys the
 * canvas and calls back. The component holds the game for as long as it exists.
 */
#include "desktop/google_cmp/consent_form.h"

#include <utility>

#include "engine/scene/runtime.h"
#include "engine/ui/dialog.h"

namespace vantorel::desktop {

using namespace engine;

namespace {

class ConsentForm final : public Component {
 public:
  explicit ConsentForm(std::function<void(bool)> onAnswered) : _onAnswered(std::move(onAnswered)) {}

  void Answer(bool consents) {
    Object().Destroy();
    // Emptying the field first makes the callback run at most once, even if Answer() is called
    // again before the object is gone.
    if (const auto onAnswered = std::exchange(_onAnswered, nullptr)) onAnswered(consents);
  }

 private:
  Runtime::GameHold _hold = Runtime::Current().HoldGame();
  std::function<void(bool)> _onAnswered;
};

// No earlier answer is a different case from an earlier refusal, hence the optional.
const char* NoteOn(std::optional<bool> earlierAnswer) {
  if (!earlierAnswer) return "You can play whichever you choose.";
  return *earlierAnswer ? "At present you consent." : "At present you do not consent.";
}

}  // namespace

SceneObject& ShowConsentForm(std::optional<bool> earlierAnswer, std::function<void(bool)> onAnswered) {
  SceneObject& canvas = ui::MakeCanvas(Runtime::Current().SystemLayer().Root(), "ConsentForm");
  auto& form = canvas.AddComponent<ConsentForm>(std::move(onAnswered));
  dialog::MakeBackdrop(canvas);
  Image& card = dialog::MakePanel(canvas, "Card", ui::Sized({1200, 640}));
  ui::MakeText(card, "ConsentForm/titleText", ui::TopStrip(80, 56, 80),
               earlierAnswer ? "Privacy Options" : "May we use your data?", dialog::TitleStyle);
  ui::MakeText(
      card, "Body", ui::TopStrip(190, 150, 100),
      "This game and its advertising partners would like to store and read information on your device, "
      "and to use personal data such as its identifiers to choose ads for you and to measure them.",
      dialog::BodyStyle);
  ui::MakeText(card, "ConsentForm/noteText", ui::TopStrip(60, 364, 80), NoteOn(earlierAnswer),
               {.size = 34, .color = dialog::Ink});

  // Both buttons are 460 wide and their offsets, -250 and 250, are 500 apart, which leaves a gap
  // of 40 between them.
  const auto place = [](float x) { return ui::At(align::Bottom, {x, 56}, {460, 104}); };
  dialog::MakeButton(card, "ConsentForm/doNotConsentButton", place(-250), "Do not consent",
                     dialog::ButtonKind::Secondary)
      .OnClick.Add(&form, [&form] { form.Answer(false); });
  dialog::MakeButton(card, "ConsentForm/consentButton", place(250), "Consent").OnClick.Add(&form, [&form] {
    form.Answer(true);
  });
  return canvas;
}

}  // namespace vantorel::desktop
