// The countdowns, each started again and again: two shapes of seconds in text, the dial that empties, the
// hours and minutes to a time of the local clock, and "3, 2, 1, go" in pictures. The lengths are chosen so
// that a shot after the gallery's usual 3 s finds the text and the dial beating their warning and the
// pictures at their start signal.
#include "engine/core/time.h"
#include "widget_gallery/gallery_page.h"
#include "widgets/countdown/countdown_clock_widget.h"
#include "widgets/countdown/countdown_image_widget.h"
#include "widgets/countdown/countdown_real_clock_widget.h"
#include "widgets/countdown/countdown_text_widget.h"

namespace vantorel::gallery {

using namespace engine;
using namespace widgets;

namespace {

constexpr Vector2 CellSize{500, 300};
constexpr Color Alarm = Color::Rgb(0xff5a64);

// Started with `seconds`, and again `pause` seconds after each end.
template <class Widget>
void Rerun(Widget& widget, float seconds, float pause) {
  Repeat(widget.Object(), seconds + pause, [&widget, seconds] { widget.StartCountdown(seconds); });
}

CountdownTextWidget& MakeTextCountdown(SceneObject& parent, std::string name, const ui::Place& place,
                                       float size) {
  Text& text = ui::MakeText(parent, std::move(name), place.WithPivot(align::Center), "", Lettering(size));
  return text.Object().AddComponent<CountdownTextWidget>();
}

void AddTexts(GalleryPage& page) {
  SceneObject& cell =
      AddCell(page, "CountdownTextWidget", {-560, 230}, CellSize, "CountdownTextWidget: two shapes");
  CountdownTextWidget& warned =
      MakeTextCountdown(cell, "Warned", ui::At(align::Center, {0, 44}, {300, 150}), 130);
  warned.timerFormat = CountdownTextWidget::TimerFormat::SecondTwoDigit;
  warned.useWarning = true;
  warned.warningDuration = 4;
  warned.warningColor = Alarm;
  Rerun(warned, 6.5f, 1.5f);

  CountdownTextWidget& minutes =
      MakeTextCountdown(cell, "Minutes", ui::At(align::Center, {0, -86}, {300, 80}), 70);
  minutes.timerFormat = CountdownTextWidget::TimerFormat::MinuteMinDigitSecondTwoDigit;
  Rerun(minutes, 75, 2);
}

void AddClock(GalleryPage& page) {
  SceneObject& cell =
      AddCell(page, "CountdownClockWidget", {0, 230}, CellSize, "CountdownClockWidget: 5.5 s");
  Image& dial = ui::MakeImage(cell, "Dial", ui::Sized({220, 220}), Art("ui/clock_dial"));
  auto& clock = dial.Object().AddComponent<CountdownClockWidget>();
  clock.fillImage = &ui::MakeImage(dial, "Fill", ui::Fill(14), Art("ui/ring"), Color::Rgb(0xffc83d));
  clock.fillImage->SetFillMethod(FillMethod::CounterClockwise);
  clock.timerText = &ui::MakeText(dial, "Seconds", ui::Fill(40), "", Lettering(110));
  clock.useWarning = true;
  clock.warningColor = Alarm;
  Rerun(clock, 5.5f, 1.5f);
}

void AddRealClock(GalleryPage& page) {
  SceneObject& cell =
      AddCell(page, "CountdownRealClockWidget", {560, 230}, CellSize, "CountdownRealClockWidget: 90 min");
  Image& track =
      ui::MakeImage(cell, "Track", ui::At(align::Center, {40, -60}, {340, 60}), Art("ui/bar_back"));
  auto& clock = track.Object().AddComponent<CountdownRealClockWidget>();
  clock.fillImage = &ui::MakeImage(track, "Fill", ui::Fill(6), Art("ui/bar_fill_yellow"));
  clock.fillImage->SetFillMethod(FillMethod::Right);
  ui::MakeIcon(cell, "Icon", ui::At(align::Center, {-170, 50}, {110, 110}), Art("ui/icon_hourglass"));
  clock.timerText =
      &ui::MakeText(cell, "Time", ui::At(align::Center, {50, 50}, {300, 110}), "", Lettering(96));
  Repeat(clock.Object(), 2 * 60 * 60, [&clock] {
    clock.StartCountdown(Time::LocalNow() + TimeSpan::FromMinutes(90), TimeSpan::FromMinutes(120));
  });
}

void AddPictures(GalleryPage& page) {
  SceneObject& cell = AddCell(page, "CountdownImageWidget", {0, -220}, {1620, 300},
                              "CountdownImageWidget: 3, 2, 1 and the start signal, every 4 s");
  Image& image = ui::MakeImage(cell, "Pictures", ui::Sized({112, 144}), Art("widgets/count_3"));
  auto& pictures = image.Object().AddComponent<CountdownImageWidget>();
  for (const char* name : {"widgets/count_1", "widgets/count_2", "widgets/count_3"})
    pictures.numberSprites.push_back(Art(name));
  pictures.finalSprite = Art("widgets/count_go");
  pictures.finalSpriteDuration = 1.25f;
  pictures.endScale = 1.35f;
  pictures.scaleAnimationCurve = Curve::Linear(0, 0, 1, 1);
  // Opaque for the first half of each picture's time, then gone by its end.
  pictures.alphaAnimationCurve = Curve({{0.5f, 0, 0, 2}, {1, 1, 2, 0}});
  Repeat(cell, 4, [&pictures] { pictures.StartCountdown(false); });
}

}  // namespace

void AddCountdownPage(GalleryPage& page) {
  AddTexts(page);
  AddClock(page);
  AddRealClock(page);
  AddPictures(page);
}

}  // namespace vantorel::gallery
