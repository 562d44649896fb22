// The currency counter, with additions that fly in from a corner of its card every few seconds.
#include "engine/core/time.h"
#include "widget_gallery/gallery_page.h"
#include "widgets/currency/currency_hud_widget.h"

namespace vantorel::gallery {

using namespace engine;
using namespace widgets;

namespace {

// Adds coins to the counter now and then, from a point of the screen, as a reward popup would.
class CoinShower final : public UiComponent {
 public:
  CurrencyHudWidget* counter = nullptr;
  const RectTransform* from = nullptr;
  int amount = 0;
  float interval = 3;

 private:
  void Update() override {
    if (Time::GameTime() < _next) return;
    _next = Time::GameTime() + interval;
    counter->AddCurrencyWithAnimation(amount, from->ScreenCenter());
  }

  double _next = 0.5;
};

void AddCounter(GalleryPage& page, Vector2 center, std::string_view caption, int amount) {
  SceneObject& cell = AddCell(page, "Currency", center, {760, 520}, caption);
  Image& pill =
      ui::MakeImage(cell, "Pill", ui::At(align::TopRight, {-40, -40}, {320, 96}), Art("ui/pill_dark"));
  Image& icon = ui::MakeIcon(pill, "Icon", ui::At(align::Left, {-16, 0}, {110, 110}), Art("ui/icon_coin"));
  Text& text = ui::MakeText(pill, "Amount", ui::Fill(90, 0, 24, 0), "", Lettering(52));
  auto& container = ui::Make<CanvasGroup>(icon, "Particles", ui::Fill());
  Image& chest =
      ui::MakeIcon(cell, "Source", ui::At(align::BottomLeft, {60, 50}, {150, 150}), Art("ui/icon_gift"));
  page.root.GetScene().Assemble([&] {
    auto& counter = pill.Object().AddComponent<CurrencyHudWidget>();
    counter.currencyIconImage = &icon;
    counter.currencyAmountText = &text;
    counter.particleContainer = &container;
    auto& shower = cell.AddComponent<CoinShower>();
    shower.counter = &counter;
    shower.from = &chest.GetRect();
    shower.amount = amount;
  });
  pill.Object().GetComponent<CurrencyHudWidget>()->SetCurrencyAmount(1250);
}

}  // namespace

void AddCurrencyPage(GalleryPage& page) {
  AddCounter(page, {-420, 40}, "CurrencyHudWidget: +75 every 3 s", 75);
  AddCounter(page, {420, 40}, "CurrencyHudWidget: +7 in 20 shares", 7);
}

}  // namespace vantorel::gallery
