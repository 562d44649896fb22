/*
 * Adds currency to the HUD counter and follows the particles that carry it to the icon.
 * AddCurrencyWithAnimation splits the amount over a group of pooled particles; as they arrive, the
 * shown amount counts up to the new total. The tests read the pool directly for what is in flight
 * and use `arrivals` and `finished` to tell a landing from the end of the count. Disabling the
 * widget or setting an amount cuts the flight short, with different results.
 */
#include <numeric>

#include "engine/ui/builders.h"
#include "support/ui/ui_test.h"
#include "widgets/currency/currency_hud_widget.h"

namespace vantorel::widgets {
namespace {

using namespace engine;

class CurrencyTest : public test::UiTest {
 protected:
  // The listeners are in place before the widget wakes. The amount is set afterwards, as the 1000
  // that the later totals build on.
  CurrencyTest() {
    Game().Assemble([&] {
      widget = &canvas.AddComponent<CurrencyHudWidget>();
      widget->currencyIconImage = &icon;
      widget->currencyAmountText = &amount;
      widget->particleContainer = &container;
      widget->OnCurrencyParticleMovementFinished.Add([this] { ++arrivals; });
      widget->OnCurrencyAddAnimationFinished.Add([this] { ++finished; });
    });
    widget->SetCurrencyAmount(1000);
  }

  // The screen point 600 layout units left of the icon.
  Vector2 AwayFromIcon() const { return container.GetRect().TransformPoint({-600, 0}); }

  // Inactive particles are left out, since they stay in the pool after landing.
  std::vector<int> Carried() const {
    std::vector<int> carried;
    for (const CurrencyHudParticle& particle : widget->Particles()) {
      if (particle.IsActive()) carried.push_back(particle.CarriedCurrency());
    }
    return carried;
  }

  bool AllLanded() const { return std::ranges::none_of(widget->Particles(), &CurrencyHudParticle::IsActive); }

  SceneObject& canvas = ui::MakeCanvas(Game().Root(), "Canvas");
  const Sprite coin{"coin", {.size = {80, 80}}, {}};
  Image& icon = ui::MakeImage(canvas, "Icon", ui::At(align::TopRight, {-100, -100}, {80, 80}), &coin);
  // Fills the icon, so a particle position in it is an offset from the icon: (-600, 0) is where
  // AwayFromIcon starts them.
  CanvasGroup& container = ui::Make<CanvasGroup>(icon, "Particles", ui::Fill());
  Text& amount = ui::MakeText(canvas, "Amount", ui::At(align::TopRight, {-200, -100}, {200, 80}), "");
  CurrencyHudWidget* widget = nullptr;
  int arrivals = 0;
  int finished = 0;
};

TEST_F(CurrencyTest, ShareOfEachParticleAddsUpAndTheCounterCountsToIt) {
  EXPECT_EQ(amount.GetText(), "1000");
  ASSERT_EQ(widget->Particles().size(), 20u);
  EXPECT_EQ(widget->Particles()[0].Image().GetRect().Size(), Vector2(40, 40));

  widget->AddCurrencyWithAnimation(7, AwayFromIcon());
  const std::vector<int> carried = Carried();
  ASSERT_EQ(carried.size(), 20u);
  // 7 does not divide over 20, so seven particles carry 1 and thirteen carry 0. Those with nothing
  // fly and report an arrival as well, which makes 20 arrivals.
  EXPECT_EQ(std::ranges::count(carried, 1), 7);
  EXPECT_EQ(std::ranges::count(carried, 0), 13);
  for (const CurrencyHudParticle& particle : widget->Particles()) {
    EXPECT_LE(Distance(particle.Image().GetRect().AnchoredPosition(), {-600, 0}), 0.01f);
  }

  // The burst spreads them; then they home in.
  Wait(0.5);
  EXPECT_EQ(arrivals, 0);
  EXPECT_GT(Distance(widget->Particles()[0].Image().GetRect().AnchoredPosition(), {-600, 0}), 1);
  ASSERT_TRUE(StepUntil([&] { return finished > 0 && AllLanded() && widget->CurrencyAmount() == 1007; }, 5));
  EXPECT_EQ(arrivals, 20);
  EXPECT_EQ(amount.GetText(), "1007");

  // The pool is used again.
  widget->AddCurrencyWithAnimation(7, AwayFromIcon());
  EXPECT_EQ(widget->Particles().size(), 20u);
}

TEST_F(CurrencyTest, OverlappingAdditionsEachTakeTheirOwnParticles) {
  widget->AddCurrencyWithAnimation(200, AwayFromIcon());
  Wait(0.2);
  widget->AddCurrencyWithAnimation(55, icon.GetRect().ScreenCenter());
  // After 0.2 s the first twenty are still in flight, so the pool grows instead of taking them
  // over. They carry 200 and the new ones 55, or 255 in sum.
  ASSERT_EQ(widget->Particles().size(), 40u);
  const std::vector<int> carried = Carried();
  EXPECT_EQ(carried.size(), 40u);
  EXPECT_EQ(std::accumulate(carried.begin(), carried.end(), 0), 255);

  // The icon pops at each arrival, and comes back to its own size.
  float largest = 1;
  ASSERT_TRUE(StepUntil(
      [&] {
        // Looks at each frame, because the pop is too short to be caught by a single check at the
        // end.
        largest = std::max(largest, icon.GetTransform().LocalScale().x);
        return AllLanded() && widget->CurrencyAmount() == 1255;
      },
      5));
  EXPECT_NEAR(largest, 1.3f, 1e-4f);
  Wait(0.2);
  EXPECT_EQ(icon.GetTransform().LocalScale(), Vector2(1));
  EXPECT_EQ(arrivals, 40);
}

TEST_F(CurrencyTest, DisablingLandsWhatIsInFlightAtOnce) {
  widget->AddCurrencyWithAnimation(300, AwayFromIcon());
  Wait(0.3);
  widget->SetEnabled(false);
  // Read without a frame in between: disabling credits what was in flight there and then. The
  // three seconds after enabling would show an amount that was credited twice.
  EXPECT_EQ(widget->CurrencyAmount(), 1300);
  EXPECT_EQ(amount.GetText(), "1300");
  EXPECT_TRUE(AllLanded());
  widget->SetEnabled(true);
  Wait(3);
  EXPECT_EQ(widget->CurrencyAmount(), 1300);
}

TEST_F(CurrencyTest, ASlowCountStillReachesItsTarget) {
  widget->groupParticleCount = 1;
  widget->textIncreaseDuration = 10;
  widget->AddCurrencyWithAnimation(3, AwayFromIcon());
  ASSERT_TRUE(StepUntil([&] { return arrivals == 1; }, 5));
  // A unit a second, a sixtieth of one a frame.
  Wait(2.5);
  // Three units spread over the ten seconds would still show 1000 here. The count keeps a least
  // pace and has to save up fractions between frames; rounded down at each frame, it would not
  // move.
  EXPECT_EQ(widget->CurrencyAmount(), 1002);
  EXPECT_EQ(finished, 0);
  Wait(1);
  EXPECT_EQ(widget->CurrencyAmount(), 1003);
  EXPECT_EQ(finished, 1);
}

TEST_F(CurrencyTest, AnUnmappablePointStartsAtTheOriginWithAnError) {
  // A scale of 0 cannot be inverted, so no screen point maps into the container.
  container.GetTransform().SetLocalScale(0);
  widget->AddCurrencyWithAnimation(20, {50, 50});
  EXPECT_EQ(
      log.Count("Currency Hud Widget, ScreenPointToLocalPointInRectangle failed for position (50.00, 50.00)"),
      1);
  log.Clear();
  EXPECT_EQ(widget->Particles()[5].Image().GetRect().AnchoredPosition(), Vector2());

  // Setting an amount drops the twenty in flight: the result is 5 and not 25, and no arrival is
  // reported. Disabling, by contrast, credits them.
  widget->SetCurrencyAmount(5);
  EXPECT_TRUE(AllLanded());
  Wait(3);
  EXPECT_EQ(widget->CurrencyAmount(), 5);
  EXPECT_EQ(arrivals, 0);
}

}  // namespace
}  // namespace vantorel::widgets
