/*
 * Draws the placeholder ads on canvases of the runtime's system layer. `AdView` makes the canvas
 * and removes it again, and the derived views fill it in their constructors. The views keep no
 * time: their owner advances an `AdProgress` and passes it to `ShowProgress`. Nor does the
 * full-screen ad close itself; it notes the press, and the owner asks for it and destroys the
 * view.
 */
#include "desktop/ads/ad_views.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/sprites.h"
#include "engine/scene/runtime.h"
#include "engine/ui/dialog.h"

namespace vantorel::desktop {

using namespace engine;

namespace {

// The small views lie under the phone's forms; a full-screen ad covers everything.
constexpr int SmallViewOrder = -10;
constexpr int FullScreenOrder = 10;

constexpr Color Night = Color::Rgb(0x161B2B);
constexpr Color BadgeYellow = Color::Rgb(0xFFC933);
constexpr Color RewardGreen = Color::Rgb(0x1E9E63);

Image& MakeRounded(ui::Parent parent, std::string name, const ui::Place& place, Color color, float corners) {
  Image& image = ui::MakeImage(parent, std::move(name), place, dialog::RoundedSprite(), color);
  image.SetBorderScale(corners);
  return image;
}

void MakeBadge(ui::Parent parent, Vector2 anchor, Vector2 offset, float height) {
  // All sizes follow from the height, so the badge keeps its proportions. A height of 56 gives a
  // width of 95.2 and text of size 34.72.
  Image& badge = MakeRounded(parent, "Badge", ui::At(anchor, offset, {1.7f * height, height}), BadgeYellow,
                             height / 130);
  ui::MakeText(badge, "AdBadge", ui::Fill(), "AD", {.size = 0.62f * height, .color = dialog::Ink});
}

// Returns the part that fills.
Image& MakeBar(ui::Parent parent, const ui::Place& place) {
  const float corners = place.sizeDelta.y / 64;
  // The inner call makes the track and the outer one the fill, which covers the whole track as its
  // child. Progress is shown by the fill amount and not by resizing.
  Image& fill = MakeRounded(MakeRounded(parent, "Bar", place, dialog::Shade, corners), "Fill", ui::Fill(),
                            dialog::Accent, corners);
  fill.SetFillAmount(0);
  return fill;
}

SceneObject& MakeSafeArea(SceneObject& canvas) {
  return ui::Make<SafeAreaFitter>(canvas, "SafeArea").Object();
}

}  // namespace

AdView::AdView(std::string name, int sortingOrder)
    : _canvas(ui::MakeCanvas(Runtime::Current().SystemLayer().Root(), std::move(name), sortingOrder)) {}

AdView::~AdView() {
  // The handle is empty when the runtime has ended and taken the canvas with it.
  if (!_canvas) return;
  // At once, so that its button is not pressed again in what is left of the frame.
  _canvas->SetActive(false);
  _canvas->Destroy();
}

void AdProgress::Advance() {
  // Unscaled time keeps an ad running while the game's time stands still. A long stall adds at
  // most `MaxStep`, so the ad does not skip ahead by the whole gap.
  _elapsed += std::min(Time::UnscaledDeltaTime(), static_cast<float>(Time::MaxStep));
}

PlaceholderAd::PlaceholderAd(bool isRewarded) : AdView("PlaceholderAd", FullScreenOrder) {
  ui::MakeSurface(Canvas(), "Backdrop", ui::Fill(), nullptr, Night);
  Image& card = dialog::MakePanel(Canvas(), "Card", ui::Sized({1280, 900}));
  Image& poster = ui::MakeImage(card, "Poster", ui::TopStrip(480, 40, 40), Sprites::Get("sdk/ad_poster"));
  MakeBadge(poster, align::TopLeft, {24, -24}, 56);
  ui::MakeText(card, "PlaceholderAd/title", ui::TopStrip(76, 550, 40),
               isRewarded ? "Placeholder rewarded ad" : "Placeholder ad", dialog::TitleStyle);
  _status = &ui::MakeText(card, "PlaceholderAd/status", ui::TopStrip(50, 626, 40),
                          "On a phone, an ad would show here.", dialog::BodyStyle);

  _closeButton = &dialog::MakeButton(card, "PlaceholderAd/closeButton",
                                     ui::At(align::Bottom, {0, 50}, {420, 104}), "Close");
  _closeButton->looks.disabled = {Color::White().WithAlpha(0.35f)};
  // Only a flag is set, so the button is not torn down from inside its own click.
  _closeButton->OnClick.Add([this] { _isCloseRequested = true; });
  if (!isRewarded) return;
  _bar = &MakeBar(card, ui::At(align::Bottom, {0, 186}, {640, 16}));
  // Only `ShowProgress` unlocks the button, so the owner must keep calling it until the time is
  // over.
  _closeButton->SetInteractable(false);
}

void PlaceholderAd::ShowProgress(const AdProgress& progress) {
  // Needs the bar, which the constructor makes for a rewarded ad only.
  _bar->SetFillAmount(progress.Share());
  if (!progress.IsOver()) {
    // Rounded up, so 4.2 seconds read as 5 and the last second as 1; 0 is not shown, as this
    // branch has time left.
    _status->SetText(fmt::format("Your reward in {}", std::ceil(progress.SecondsLeft())));
    return;
  }
  _status->SetText("Reward granted!");
  _status->SetColor(RewardGreen);
  _bar->SetColor(RewardGreen);
  _closeButton->SetInteractable(true);
}

PlaceholderBanner::PlaceholderBanner(bool isAtTop) : AdView("PlaceholderBanner", SmallViewOrder) {
  constexpr Vector2 Points{320, 50};
  // Turns points of 1/160 inch into canvas units. At 320 dpi and a scale factor of 2 the factor is
  // 320 / 160 / 2 = 1, so the strip is 320 by 50 units, or 640 by 100 pixels.
  const Vector2 size = Points * (Screen::Dpi() / 160 / engine::Canvas::ScaleFactor());
  Image& strip = ui::MakeImage(MakeSafeArea(Canvas()), "Strip",
                               ui::At(isAtTop ? align::Top : align::Bottom, {}, size), nullptr);
  MakeBadge(strip, align::Left, {0.3f * size.y, 0}, 0.5f * size.y);
  // The badge starts at 0.3 of the height and is 1.7 * 0.5 = 0.85 wide, so it ends at 1.15; the
  // title starts at 1.3, clear of it.
  ui::MakeText(strip, "PlaceholderBanner/title", ui::Fill(1.3f * size.y, 0, 0.2f * size.y, 0),
               "Placeholder banner", {.size = 0.42f * size.y, .color = dialog::Ink});
}

AudioAdView::AudioAdView(Shape shape, Vector2 iconPlace) : AdView("AudioAd", SmallViewOrder) {
  // The canvas stays empty and `_bar` null, which is why the two methods below test it.
  if (shape == Shape::None) return;
  const bool isIcon = shape == Shape::Icon;
  // `iconPlace` counts for the icon only; the banner stays at the bottom.
  const ui::Place place =
      isIcon ? ui::At(iconPlace, {}, {168, 168}) : ui::At(align::Bottom, {0, 20}, {600, 112});
  Image& card = MakeRounded(MakeSafeArea(Canvas()), "Card", place, Color::White(), 0.8f);
  const Sprite* speaker = Sprites::Get("sdk/ad_speaker");
  if (isIcon) {
    ui::MakeIcon(card, "Speaker", ui::At(align::Top, {0, -16}, {80, 80}), speaker);
    ui::MakeText(card, "AudioAd/title", ui::BottomStrip(36, 36, 8), "Audio ad",
                 {.size = 28, .color = dialog::Ink});
    _bar = &MakeBar(card, ui::BottomStrip(12, 18, 20));
  } else {
    ui::MakeIcon(card, "Speaker", ui::At(align::Left, {22, 0}, {72, 72}), speaker);
    ui::MakeText(card, "AudioAd/title", ui::Fill(116, 44, 28, 16), "Placeholder audio ad", dialog::RowStyle);
    _bar = &MakeBar(card, ui::At(align::BottomLeft, {116, 24}, {456, 12}));
  }
}

void AudioAdView::ShowProgress(const AdProgress& progress) {
  if (_bar) _bar->SetFillAmount(progress.Share());
}

void AudioAdView::SetBarColor(Color color) {
  if (_bar) _bar->SetColor(color);
}

}  // namespace vantorel::desktop
