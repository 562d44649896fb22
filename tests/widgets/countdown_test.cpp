/*
 * Runs the countdown widgets against the test's stepped clock and checks the text, fill, colour,
 * sprite and number of finish reports at chosen moments. AddTo hooks `finished` to a widget before
 * it wakes, so a report that comes twice or too early shows in the count. The text, clock and
 * image countdowns are started with a length or from their sprites, while the real clock is given
 * an end in local time and the span that counts as a full image. Times are picked between two
 * changes, so that a frame more or less does not matter.
 */
#include "engine/core/time.h"
#include "engine/ui/builders.h"
#include "support/ui/ui_test.h"
#include "widgets/countdown/countdown_clock_widget.h"
#include "widgets/countdown/countdown_image_widget.h"
#include "widgets/countdown/countdown_real_clock_widget.h"
#include "widgets/countdown/countdown_text_widget.h"

namespace vantorel::widgets {
namespace {

using namespace engine;

class CountdownTest : public test::UiTest {
 protected:
  // The listener is added before `setUp` and inside Assemble, so that even a report made on waking
  // would be counted.
  template <class Widget>
  Widget& AddTo(const Component& host, const std::function<void(Widget&)>& setUp) {
    Widget* widget = nullptr;
    Game().Assemble([&] {
      widget = &host.Object().AddComponent<Widget>();
      widget->OnCountdownFinished.Add([this] { ++finished; });
      setUp(*widget);
    });
    return *widget;
  }

  // Serves both clock widgets, which name their image and text fields alike. The component sits on
  // the image that it fills.
  template <class Clock>
  Clock& AddClock() {
    return AddTo<Clock>(image, [&](Clock& widget) {
      widget.fillImage = &image;
      widget.timerText = &text;
    });
  }

  SceneObject& canvas = ui::MakeCanvas(Game().Root(), "Canvas");
  Text& text = ui::MakeText(canvas, "Text", ui::Fill(), "");
  Image& image = ui::MakeImage(canvas, "Image", ui::Sized({50, 50}), nullptr);
  int finished = 0;
};

TEST(CountdownFormatTest, PadsAndSplitsTheSeconds) {
  using enum CountdownTextWidget::TimerFormat;
  // The digits are a least width, so 175 stays whole in two digits, and minutes do not turn into
  // hours: 7500 / 60 = 125. A value outside the enumeration gives an empty text.
  const std::tuple<CountdownTextWidget::TimerFormat, int, const char*> cases[] = {
      {SecondMinDigit, 5, "5"},
      {SecondTwoDigit, 5, "05"},
      {SecondTwoDigit, 175, "175"},
      {SecondThreeDigit, 75, "075"},
      {MinuteMinDigitSecondTwoDigit, 59, "0:59"},
      {MinuteMinDigitSecondTwoDigit, 60, "1:00"},
      {MinuteTwoDigitSecondTwoDigit, 75, "01:15"},
      {MinuteTwoDigitSecondTwoDigit, 7500, "125:00"},
      {CountdownTextWidget::TimerFormat{9}, 5, ""}};
  for (const auto& [format, seconds, shown] : cases) {
    EXPECT_EQ(CountdownTextWidget::Format(seconds, format), shown);
  }
}

TEST_F(CountdownTest, TextCountsDownOnGameTimeAndBeatsAtTheEnd) {
  text.GetTransform().SetLocalScale(2);
  auto& widget = AddTo<CountdownTextWidget>(text, [](auto& widget) { widget.useWarning = true; });
  EXPECT_EQ(text.GetText(), "0");

  widget.StartCountdown(5);
  Step();
  EXPECT_EQ(text.GetText(), "5");
  // The ten seconds at scale 0 do not count. With the frame before them, the 89 frames after make
  // 90, or 1.5 s, and the 3.5 s left are shown rounded up as 4.
  Time::SetScale(0);
  Wait(10);
  Time::SetScale(1);
  Step(89);
  EXPECT_EQ(text.GetText(), "4");
  EXPECT_EQ(text.GetColor(), Color::White());

  // 2.5 s are left, half-way through the second that shows 3: the beat is at its peak, 1.4 times
  // the rest scale of 2, and is back at 2 half a second later.
  Wait(1);
  EXPECT_NEAR(text.GetTransform().LocalScale().x, 2.8f, 0.01f);
  EXPECT_NEAR(text.GetColor().g, 0, 0.01f);
  Wait(0.5);
  EXPECT_NEAR(text.GetTransform().LocalScale().x, 2, 0.01f);
  EXPECT_EQ(finished, 0);

  // Runs to 7 s, two past the end, to show that the finish is reported once. The warning colour
  // stays until the next start resets it.
  Wait(4);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(text.GetText(), "0");
  EXPECT_EQ(text.GetColor(), widget.warningColor);
  EXPECT_EQ(text.GetTransform().LocalScale(), Vector2(2));

  widget.StartCountdown(9);
  Step();
  EXPECT_EQ(text.GetColor(), Color::White());
}

TEST_F(CountdownTest, ClockEmptiesItsFillAndCanBeRestarted) {
  auto& widget = AddClock<CountdownClockWidget>();
  EXPECT_EQ(image.FillAmount(), 0);
  widget.timerFormat = CountdownClockWidget::TimerFormat::SecondThreeDigit;
  widget.useWarning = true;

  widget.StartCountdown(3);
  Wait(2);
  // Restarted a second before the first countdown would have ended. Five seconds later the fill is
  // 5 / 10, and the dropped countdown has reported nothing.
  widget.StartCountdown(10);
  Wait(5);
  EXPECT_NEAR(image.FillAmount(), 0.5f, 0.001f);
  EXPECT_EQ(text.GetText(), "005");
  EXPECT_EQ(finished, 0);

  Wait(6);
  EXPECT_EQ(image.FillAmount(), 0);
  EXPECT_EQ(image.GetColor(), widget.warningColor);
  EXPECT_EQ(finished, 1);
}

TEST_F(CountdownTest, RealClockFollowsLocalTimeByTheMinute) {
  clock.SetUtcOffset(TimeSpan::FromHours(3));
  auto& widget = AddClock<CountdownRealClockWidget>();
  // 25.5 hours are left of a span of 34, so the fill is 0.75. Measured against UTC, the offset of
  // three hours would make it 28.5 / 34 = 0.84.
  widget.StartCountdown(Time::LocalNow() + TimeSpan::FromMinutes(24 * 60 + 90), TimeSpan::FromHours(34));
  Step();
  const float fill = image.FillAmount();
  EXPECT_NEAR(fill, 0.75f, 0.001f);
  Wait(59);
  // 25 hours and 29 whole minutes are left; the text leaves out the full day. The fill is compared
  // exactly because it moves with the minute and not with the second.
  EXPECT_EQ(text.GetText(), "01:29");
  EXPECT_EQ(image.FillAmount(), fill);
  Wait(2);
  EXPECT_EQ(text.GetText(), "01:28");

  // Jumps far past the end in one go: text and fill stop at zero, and the three frames bring one
  // report.
  clock.Advance(TimeSpan::FromDays(2));
  Step(3);
  EXPECT_EQ(text.GetText(), "00:00");
  EXPECT_EQ(image.FillAmount(), 0);
  EXPECT_EQ(finished, 1);
}

TEST_F(CountdownTest, ImagesCountBackwardsAndReportOnce) {
  const Sprite one("one", {.size = {10, 20}}, {}), two("two", {.size = {30, 40}}, {});
  const Sprite go("go", {.size = {50, 60}}, {});
  auto& widget = AddTo<CountdownImageWidget>(image, [&](CountdownImageWidget& widget) {
    // Shown from the back: `two` for the first second, then `one`.
    widget.numberSprites = {&one, &two};
    widget.scaleAnimationCurve = widget.alphaAnimationCurve = Curve::Linear(0, 0, 1, 1);
  });

  struct Case {
    const Sprite* finalSprite;
    bool waitFinalSprite;
    int finishedAtTwoSeconds;
  };
  // Without the wait the report comes after the two numbers, at 2 s, even as the final sprite
  // appears; with it, after that sprite's own second. A missing final sprite leaves `one` in
  // place. The same widget runs all three cases, so it must have hidden its image again by the
  // next one.
  for (const Case& each : {Case{&go, false, 1}, Case{&go, true, 0}, Case{nullptr, false, 1}}) {
    EXPECT_FALSE(image.Object().IsActive());
    finished = 0;
    widget.finalSprite = each.finalSprite;
    widget.StartCountdown(each.waitFinalSprite);
    Wait(0.5);
    EXPECT_EQ(image.GetSprite(), &two);
    EXPECT_EQ(image.GetRect().Size(), Vector2(30, 40));
    EXPECT_NEAR(image.GetTransform().LocalScale().x, 1.333f, 0.01f);
    EXPECT_NEAR(image.Alpha(), 0.333f, 0.01f);
    Wait(1.5);
    EXPECT_EQ(image.GetSprite(), each.finalSprite ? &go : &one);
    EXPECT_EQ(finished, each.finishedAtTwoSeconds);
    Wait(1);
    EXPECT_EQ(finished, 1);
  }
}

}  // namespace
}  // namespace vantorel::widgets
