#include "engine/tween/tween.h"
#include "game/ui/layouts/menu_layouts.h"
#include "game/ui/panels/loading_panel.h"

namespace voravelle {

using namespace engine;
using namespace look;
using ui::At;

namespace {

// Keeps an image just large enough to cover its parent without distortion.
class CoverParent final : public UiComponent {
  void Update() override {
    const Vector2 shape = Object().GetComponent<Image>()->PreferredSize();
    const Vector2 scales = RectTransform::Of(*Object().Parent()).Size() / shape;
    GetRect().SetSize(shape * std::max(scales.x, scales.y));
  }
};

// The mascot runs along the bar: nearly all the way in the first wait, and the rest if there is a second.
void AddProgress(LoadingPanel& panel) {
  Image& fill = MakeBar(panel, "LoadingPanel/progress", At(align::Bottom, {0, 110}, {900, 60}), Hue::Yellow);
  Image& mascot = MakeIcon(fill, "Mascot", align::Left, {-55, 6}, 110, "icon_snake");
  const auto get = [&fill] { return fill.FillAmount(); };
  const auto set = [&fill, &mascot](float share) {
    fill.SetFillAmount(share);
    mascot.GetRect().SetAnchors({share, 0.5f});
  };
  panel.OnPanelShown.Add(&panel, [&panel, get, set] {
    set(0);
    Tween::Sequence()
        .Append(Tween::Value(get, set, 0.92f, panel.loadingDuration))
        .Append(Tween::Value(get, set, 1.0f, panel.extendedDuration))
        .Play(panel);
  });
}

}  // namespace

LoadingPanel& BuildLoadingPanel(SceneObject& canvas) {
  auto& panel = MakePanel<LoadingPanel>(canvas, "LoadingPanel");
  ui::MakeSurface(panel, "LoadingPanel/backdrop", At(align::Bottom, {}, Canvas::ReferenceSize),
                  Art("loading_backdrop"))
      .Object()
      .AddComponent<CoverParent>();
  ui::MakeIcon(panel, "Logo", At(align::Center, {0, 130}, {1320, 420}), Art("logo"));
  ui::MakeText(panel, "LoadingPanel/label", At(align::Bottom, {0, 36}, {600, 64}), "Loading...",
               Lettering(46));
  AddProgress(panel);
  return panel;
}

}  // namespace voravelle
