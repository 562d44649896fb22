// The feedback effects: the flip-book, the emoji burst, the sun pop, the particle player and the typewriter.
#include "engine/render/particle_system.h"
#include "engine/ui/renderer_graphic.h"
#include "widget_gallery/gallery_page.h"
#include "widgets/feedback/animated_text_widget.h"
#include "widgets/feedback/emoji_feedback_widget.h"
#include "widgets/feedback/image_sequence_widget.h"
#include "widgets/feedback/japanese_sun_pop.h"
#include "widgets/feedback/ui_particle_effect.h"

namespace vantorel::gallery {

using namespace engine;
using namespace widgets;

namespace {

// With columns at x = -580, 0 and 580, 540 wide leaves 40 between cards, and the outer ones end at
// 850, inside the canvas's half-width of 960.
constexpr Vector2 CellSize{540, 300};

// A system drawn in the canvas, in layout units.
ParticleSystem& MakeParticles(SceneObject& parent, std::string name, const Sprite* sprite) {
  // The small rectangle only anchors the system in the layout. Particles may travel well beyond
  // its 10 x 10 units.
  SceneObject& object = ui::MakeRect(parent, std::move(name), ui::Sized({10, 10}));
  auto& system = object.AddComponent<ParticleSystem>();
  system.sprite = sprite;
  system.loop = true;
  // The graphic takes the system by reference, so the system has to exist first. Both sit on one
  // object and therefore share its lifetime.
  object.AddComponent<RendererGraphic>(system);
  return system;
}

void AddFlipBook(GalleryPage& page) {
  SceneObject& cell = AddCell(page, "Flip Book", {-580, 230}, CellSize, "ImageSequenceWidget");
  // The image starts on the same picture as frame 0 of the book, so nothing jumps when the
  // sequence begins.
  Image& image = ui::MakeIcon(cell, "Coin", ui::Sized({150, 150}), Art("widgets/coin_spin_0"));
  page.root.GetScene().Assemble([&] {
    auto& book = image.Object().AddComponent<ImageSequenceWidget>();
    // The frames are pushed in playing order, coin_spin_0 to coin_spin_3. Four frames at 8 per
    // second make one pass last half a second.
    for (int i = 0; i < 4; ++i) book.spriteSet.push_back(Art("widgets/coin_spin_" + std::to_string(i)));
    book.framesPerSecond = 8;
  });
}

void AddEmojiBurst(GalleryPage& page) {
  SceneObject& cell = AddCell(page, "Emoji", {0, 230}, CellSize, "EmojiFeedbackWidget: K and L");
  // Clips the burst to the card. The caption is a sibling of this cell object, not a child, so it
  // stays visible below.
  cell.AddComponent<ClipRect>();
  // No sprite is given, as the pictures come from the emoji lists handed to the widget below.
  ParticleSystem& burst = MakeParticles(cell, "Burst", nullptr);
  // Emojis start low, 60 above the card's lower edge. One sent straight up at the top speed of 280
  // against a gravity of 260 climbs about 280 * 280 / 520 = 151 units, to some 61 above the
  // middle, and so turns back before the upper edge at 150.
  burst.GetTransform().SetLocalPosition({0, -90});
  // Longer than the longest lifetime of 1.4 s, so one burst is gone before the loop starts the
  // next.
  burst.duration = 1.5f;
  burst.burstCount = 7;
  burst.lifetime = {1.1f, 1.4f};
  burst.speed = {160, 280};
  burst.spread = 120;
  burst.size = {64, 84};
  burst.spin = {-90, 90};
  burst.gravity = {0, -260};
  // Holds full opacity for the first 70% of a life and then falls to zero at its end. An emoji
  // that lives 1.1 s begins to fade at about 0.77 s.
  burst.alphaOverLife = Curve::Linear(0.7f, 1, 1, 0);
  page.root.GetScene().Assemble([&] {
    auto& widget = burst.Object().AddComponent<EmojiFeedbackWidget>();
    widget.positiveEmojis = {Art("widgets/emoji_happy"), Art("widgets/emoji_love"),
                             Art("widgets/emoji_star")};
    widget.negativeEmojis = {Art("widgets/emoji_sad"), Art("widgets/emoji_angry")};
    widget.playOnEnable = true;
  });
}

void AddSunPop(GalleryPage& page) {
  SceneObject& cell = AddCell(page, "Sun Pop", {580, 230}, CellSize, "JapaneseSunPop");
  auto& group = ui::Make<CanvasGroup>(cell, "Pop", ui::Sized({280, 280}));
  std::vector<Image*> suns;
  for (const char* colour : {"#ffd34d", "#ff8a3c"}) {
    // The palette swaps the art's white for the given colour, so one drawing yields both suns.
    // They fill the same rectangle, the second over the first, and are collected in that order for
    // the widget.
    suns.push_back(&ui::MakeIcon(group, "Rays", ui::Fill(), Art("ui/sunburst", {{"#ffffff", colour}})));
  }
  // Made after the suns so that it is drawn in front of them.
  ui::MakeIcon(group, "Trophy", ui::Sized({130, 130}), Art("ui/icon_trophy"));
  page.root.GetScene().Assemble([&] {
    auto& pop = group.Object().AddComponent<JapaneseSunPop>();
    pop.parentCanvasGroup = &group;
    pop.sunImages = suns;
    pop.playPopOnEnable = true;
  });
}

void AddParticlePlayer(GalleryPage& page) {
  SceneObject& cell = AddCell(page, "Particles", {-290, -220}, CellSize, "UIParticleEffect: after 0.5 s");
  ParticleSystem& sparkles = MakeParticles(cell, "Sparkles", Art("ui/sparkle"));
  sparkles.rate = 14;
  sparkles.radius = 110;
  sparkles.lifetime = {0.8f, 1.4f};
  sparkles.speed = {10, 40};
  sparkles.size = {30, 54};
  sparkles.spin = {-120, 120};
  // A sparkle appears at 0.3 of its size and grows to full size by the end of its life: one of 54
  // starts at about 16.
  sparkles.sizeOverLife = Curve::Linear(0, 0.3f, 1, 1);
  // The stars are a child of the sparkles, which puts them beneath the object that carries the
  // effect. Made directly in the cell, they would be outside its subtree.
  ParticleSystem& stars = MakeParticles(sparkles.Object(), "Stars", Art("particle/star"));
  stars.rate = 6;
  stars.lifetime = {1, 1.5f};
  stars.speed = {90, 160};
  stars.size = {26, 40};
  stars.colors = {Color::Rgb(0xffe45c), Color::Rgb(0x9bf04f), Color::Rgb(0x5fc8ff)};
  page.root.GetScene().Assemble([&] {
    auto& effect = sparkles.Object().AddComponent<UIParticleEffect>();
    // Both fields are set before the effect wakes, so the delay already applies to the play that
    // enabling starts.
    effect.playOnEnable = true;
    effect.playDelay = 0.5f;
  });
}

void AddTypewriter(GalleryPage& page) {
  SceneObject& cell = AddCell(page, "Typewriter", {290, -220}, CellSize, "AnimatedTextWidget");
  Text& text = ui::MakeText(cell, "Text", ui::Fill(30), "Well done!", Lettering(72));
  // The text has its words before the widget is added, so the typewriter wakes with something to
  // type. The delay is set in the same lambda, before that wake.
  page.root.GetScene().Assemble([&] { text.Object().AddComponent<AnimatedTextWidget>().endDelay = 1; });
}

}  // namespace

void AddFeedbackPage(GalleryPage& page) {
  AddFlipBook(page);
  AddEmojiBurst(page);
  AddSunPop(page);
  AddParticlePlayer(page);
  AddTypewriter(page);
}

}  // namespace vantorel::gallery
