#include "game/ui/widgets/countdown_clock_extended_widget.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/ui/builders.h"
#include "support/ui/ui_test.h"

namespace voravelle {
namespace {

using namespace engine;

class MatchClockTest : public vantorel::test::UiTest {
 protected:
  MatchClockTest() {
    Game().Assemble([&] {
      clock = &image.Object().AddComponent<CountdownClockExtendedWidget>();
      clock->fillImage = &image;
      clock->timerText = &text;
      clock->useWarning = true;
      clock->warningDuration = 3;
      clock->warningColor = Color::Rgb(0xf5434f);
      clock->OnCountdownFinished.Add([this] { ++finished; });
    });
    Step();
  }

  float Scale() const { return image.GetTransform().LocalScale().x; }

  SceneObject& canvas = ui::MakeCanvas(Game().Root(), "Canvas");
  Text& text = ui::MakeText(canvas, "Text", ui::Fill(), "", {.color = Color::Rgb(0xffffff)});
  Image& image = ui::MakeImage(canvas, "Image", ui::Sized({50, 50}), nullptr, Color::Rgb(0xffb020));
  CountdownClockExtendedWidget* clock = nullptr;
  int finished = 0;
};

TEST_F(MatchClockTest, ItsLastSecondsPulseInColourAndSizeAndItEndsOnce) {
  EXPECT_EQ(image.FillAmount(), 0);
  EXPECT_EQ(text.GetText(), "0");
  clock->timerFormat = CountdownClockExtendedWidget::TimerFormat::SecondTwoDigit;
  clock->StartCountdown(10);

  // Shown whole at once, for a start that comes after the clock's late update in its frame.
  EXPECT_EQ(text.GetText(), "10");
  EXPECT_EQ(image.FillAmount(), 1);

  // Before the warning: the time, the fill and the plain look.
  Wait(5);
  EXPECT_EQ(text.GetText(), "05");
  EXPECT_NEAR(image.FillAmount(), 0.5f, 0.01f);
  EXPECT_EQ(Scale(), 1);
  EXPECT_EQ(image.GetColor(), Color::Rgb(0xffb020));

  // 2.5 seconds left: the pulse is at its strongest; at 2 it is back to normal.
  Wait(2.5);
  EXPECT_NEAR(Scale(), 1.25f, 0.01f);
  EXPECT_NEAR(image.GetColor().r, clock->warningColor.r, 0.02f);
  Wait(0.5);
  EXPECT_NEAR(Scale(), 1, 0.02f);
  EXPECT_EQ(finished, 0);

  // At the end: the warning colour, the plain size, one event, and it stands.
  Wait(3);
  EXPECT_EQ(text.GetText(), "00");
  EXPECT_EQ(image.FillAmount(), 0);
  EXPECT_EQ(image.GetColor(), clock->warningColor);
  EXPECT_EQ(Scale(), 1);
  EXPECT_FALSE(clock->IsCountdownActive());
  EXPECT_LE(clock->TimeLeft(), 0);
  EXPECT_EQ(clock->TimeLeftClamped(), 0);
  Wait(2);
  EXPECT_EQ(finished, 1);
}

TEST_F(MatchClockTest, ItStandsStillWhileTheGameDoes) {
  clock->StartCountdown(4);
  Wait(1);
  Time::SetScale(0);
  Wait(10);
  EXPECT_EQ(text.GetText(), "3");
  Time::SetScale(1);
  Wait(3.1);
  EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace voravelle
