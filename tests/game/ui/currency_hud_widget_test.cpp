#include "game/ui/widgets/currency_hud_widget.h"

#include <gmock/gmock.h>

#include "engine/ui/builders.h"
#include "support/log_capture.h"
#include "support/ui/ui_test.h"

namespace voravelle {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

class CoinDisplayTest : public vantorel::test::UiTest {
 protected:
  CoinDisplayTest() {
    Game().Assemble([&] {
      coins = &canvas.AddComponent<CurrencyHudWidget>();
      coins->currencyIconImage = &icon;
      coins->currencyAmountText = &amount;
      coins->particleContainer = &container;
      coins->OnCurrencyParticleMovementFinished.Add([this] { ++arrivals; });
      coins->OnCurrencyAddAnimationFinished.Add([this] { ++finished; });
    });
    coins->SetCurrencyAmount(1000);
  }

  int Shown() const { return std::stoi(amount.GetText()); }
  // The screen point 600 layout units left of the icon.
  Vector2 AwayFromIcon() const { return container.GetRect().TransformPoint({-600, 0}); }

  // Steps until every particle has landed, checking on the way that the number rises during the flight,
  // never goes back and never passes the share of the particles landed so far; then it reaches the total.
  // Notes whether it also rose in a frame in which no coin landed: it counts towards each share.
  void FlyAndCount(int from, int to) {
    finished = 0;
    arrivals = 0;
    int previous = Shown();
    bool rose = false;
    countedBetweenLandings = false;
    const auto step = [&] {
      const int landedBefore = arrivals;
      Step();
      const int shown = Shown();
      EXPECT_GE(shown, previous);
      EXPECT_LE(shown, from + std::ceil((to - from) * (arrivals / 20.0)));
      rose |= shown > previous;
      countedBetweenLandings |= shown > previous && arrivals == landedBefore;
      previous = shown;
    };
    for (int frame = 0; finished == 0 && frame < 600; ++frame) step();
    ASSERT_EQ(finished, 1);
    // The last share is counted within textIncreaseDuration.
    for (int frame = 0; frame < (coins->textIncreaseDuration + 0.1f) * 60; ++frame) step();
    EXPECT_EQ(Shown(), to);
    EXPECT_TRUE(rose);
  }

  SceneObject& canvas = ui::MakeCanvas(Game().Root(), "Canvas");
  const Sprite coin{"coin", {.size = {80, 80}}, {}};
  Image& icon = ui::MakeImage(canvas, "Icon", ui::At(align::TopRight, {-100, -100}, {80, 80}), &coin);
  CanvasGroup& container = ui::Make<CanvasGroup>(icon, "Particles", ui::Fill());
  Text& amount = ui::MakeText(canvas, "Amount", ui::At(align::TopRight, {-200, -100}, {200, 80}), "");
  CurrencyHudWidget* coins = nullptr;
  int arrivals = 0;
  int finished = 0;
  bool countedBetweenLandings = false;
};

// The total is known at once; the number follows the coins as they land, and reaches it.
TEST_F(CoinDisplayTest, TheNumberCountsUpAsTheCoinsLand) {
  coins->AddCurrencyWithAnimation(200, AwayFromIcon());
  EXPECT_EQ(coins->CurrencyAmount(), 1200);
  EXPECT_EQ(Shown(), 1000);
  ASSERT_NO_FATAL_FAILURE(FlyAndCount(1000, 1200));
  EXPECT_EQ(arrivals, 20);
  EXPECT_TRUE(countedBetweenLandings);

  // Three coins over twenty particles: less than a coin a frame still gets there.
  coins->AddCurrencyWithAnimation(3, AwayFromIcon());
  ASSERT_NO_FATAL_FAILURE(FlyAndCount(1200, 1203));
}

// While coins fly, the amount is the animation's: setting it is refused, and a second addition first jumps
// to the end of the one before.
TEST_F(CoinDisplayTest, TheAmountChangesDuringAFlightOnlyByAnotherAddition) {
  vantorel::test::LogCapture log;
  coins->AddCurrencyWithAnimation(200, AwayFromIcon());
  Wait(1.2f);
  ASSERT_TRUE(coins->IsAnimating());
  coins->SetCurrencyAmount(5);
  EXPECT_EQ(coins->CurrencyAmount(), 1200);
  EXPECT_THAT(log.Errors(),
              ElementsAre(HasSubstr("Can't set currency amount when add animation is active.")));

  coins->AddCurrencyWithAnimation(100, AwayFromIcon());
  EXPECT_EQ(Shown(), 1200);
  EXPECT_EQ(coins->CurrencyAmount(), 1300);
  ASSERT_NO_FATAL_FAILURE(FlyAndCount(1200, 1300));
  EXPECT_EQ(arrivals, 20);

  coins->SetCurrencyAmount(5);
  EXPECT_EQ(Shown(), 5);
  EXPECT_EQ(coins->CurrencyAmount(), 5);
}

}  // namespace
}  // namespace voravelle
