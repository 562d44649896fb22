/*
 * Checks the feedback widgets on a small scene under a canvas. Each test makes the graphic or
 * particle system, adds the widget with its settings in one assembly, then moves time on at 60
 * frames a second and reads what the graphic or particle system shows. Since the tests move time
 * themselves, a check can sit on an exact frame or half-way between two changes.
 */
#include <set>

#include "engine/core/time.h"
#include "engine/ui/builders.h"
#include "engine/ui/renderer_graphic.h"
#include "support/ui/ui_test.h"
#include "widgets/feedback/animated_text_widget.h"
#include "widgets/feedback/emoji_feedback_widget.h"
#include "widgets/feedback/image_sequence_widget.h"
#include "widgets/feedback/japanese_sun_pop.h"
#include "widgets/feedback/ui_particle_effect.h"

namespace vantorel::widgets {
namespace {

using namespace engine;

class FeedbackTest : public test::UiTest {
 protected:
  // Runs setUp in the same assembly that adds the widget, so the settings are in place before the
  // widget is enabled. A flag such as playOnEnable would come too late if it were set on the
  // returned reference.
  template <class Widget>
  Widget& AddTo(SceneObject& object, const std::function<void(Widget&)>& setUp = {}) {
    Widget* widget = nullptr;
    Game().Assemble([&] {
      widget = &object.AddComponent<Widget>();
      if (setUp) setUp(*widget);
    });
    return *widget;
  }

  SceneObject& canvas = ui::MakeCanvas(Game().Root(), "Canvas");
  const Sprite a{"a", {.size = {10, 10}}, {}}, b{"b", {.size = {10, 10}}, {}};
  const Sprite c{"c", {.size = {10, 10}}, {}}, d{"d", {.size = {10, 10}}, {}};
};

TEST_F(FeedbackTest, FlipBookShowsEachFrameForItsTimeAlsoWhilePaused) {
  Image& image = ui::MakeImage(canvas, "Book", ui::Sized({50, 50}), nullptr);
  auto& book = AddTo<ImageSequenceWidget>(image.Object(), [&](auto& book) {
    book.spriteSet = {&a, &b, &c, &d};
  });
  const Sprite* const frames[] = {&a, &b, &c, &d};
  Time::SetScale(0);
  // Frame n shows what was due (n - 1) / 60 s after the start; each is checked half-way through its time.
  for (int frame = 1; frame <= 60; ++frame) {
    Step();
    if ((frame - 1) % 6 == 3) {
      EXPECT_EQ(image.GetSprite(), frames[(frame - 1) / 6 % 4]) << frame;
    }
  }
  // Frame 60 is 59 / 60 s after the start, and 59 / 6 % 4 = 1, so the book stops on b. Stop keeps
  // that picture, while Play goes back to the first one.
  book.Stop();
  Step(30);
  EXPECT_EQ(image.GetSprite(), &b);
  EXPECT_FALSE(book.IsPlaying());
  book.Play();
  Step();
  EXPECT_EQ(image.GetSprite(), &a);
}

TEST_F(FeedbackTest, EmojiBurstRestartsWithAPictureOfTheAskedKind) {
  SceneObject& object = ui::MakeRect(canvas, "Emoji", ui::Sized({100, 100}));
  auto& particles = object.AddComponent<ParticleSystem>();
  particles.burstCount = 5;
  particles.lifetime = {3, 3};
  auto& widget = AddTo<EmojiFeedbackWidget>(object, [&](EmojiFeedbackWidget& widget) {
    widget.positiveEmojis = {&a};
    widget.negativeEmojis = {&c, &d};
    widget.playOnEnable = true;
  });
  EXPECT_EQ(particles.sprite, &a);
  EXPECT_EQ(particles.ParticleCount(), 5u);

  PressKey(Key::L);
  EXPECT_TRUE(particles.sprite == &c || particles.sprite == &d);
  // Still 5 and not 10: the particles of the first burst would live for 3 s, so the new burst has
  // to clear them.
  EXPECT_EQ(particles.ParticleCount(), 5u);
  std::set<const Sprite*> negatives;
  // The picture is picked at random. With an even pick, 40 tries miss one of the two pictures
  // about once in 2^39 runs.
  for (int i = 0; i < 40; ++i) {
    widget.PlayNegativeFeedback();
    negatives.insert(particles.sprite);
  }
  EXPECT_EQ(negatives, (std::set<const Sprite*>{&c, &d}));
  PressKey(Key::K);
  EXPECT_EQ(particles.sprite, &a);
  EXPECT_TRUE(particles.IsEmitting());
}

TEST_F(FeedbackTest, SunPopGrowsInAFractionOfASecondWhileTheRaysTurn) {
  auto& group = canvas.AddComponent<CanvasGroup>();
  SceneObject& pop = ui::MakeRect(canvas, "Pop", ui::Sized({300, 300}));
  Image& even = ui::MakeImage(pop, "Rays 0", ui::Fill(), nullptr);
  Image& odd = ui::MakeImage(pop, "Rays 1", ui::Fill(), nullptr);
  auto& widget = AddTo<JapaneseSunPop>(pop, [&](JapaneseSunPop& widget) {
    widget.parentCanvasGroup = &group;
    widget.sunImages = {&even, &odd};
  });
  EXPECT_EQ(pop.GetTransform().LocalScale(), Vector2(0.01f));
  EXPECT_EQ(group.alpha, 0);

  widget.PlayPop();
  EXPECT_EQ(group.alpha, 1);
  Wait(0.15);
  // Half-way through the 0.3 s of growth: (0.01 + 1) / 2 = 0.505.
  EXPECT_NEAR(pop.GetTransform().LocalScale().x, 0.505f, 0.001f);
  Wait(0.16);
  EXPECT_EQ(pop.GetTransform().LocalScale(), Vector2(1));
  EXPECT_FALSE(widget.IsPopAnimationActive());
  // 0.15 + 0.16 + 0.69 = 1 s since the pop, at 10 degrees a second. The rays go on turning after
  // the growth has ended, the two images in opposite directions.
  Wait(0.69);
  EXPECT_NEAR(even.GetTransform().LocalRotation(), 10, 0.01f);
  EXPECT_NEAR(odd.GetTransform().LocalRotation(), -10, 0.01f);
}

TEST_F(FeedbackTest, ParticleEffectWaitsItsDelayAndEmitsForItsLength) {
  SceneObject& object = ui::MakeRect(canvas, "Effect", ui::Sized({100, 100}));
  SceneObject& child = ui::MakeRect(object, "Sparks", ui::Sized({100, 100}));
  auto& own = object.AddComponent<ParticleSystem>();
  auto& below = child.AddComponent<ParticleSystem>();
  own.loop = below.loop = true;
  own.playOnEnable = true;
  auto& effect = AddTo<UIParticleEffect>(object, [](UIParticleEffect& effect) {
    effect.playDelay = 1;
    effect.playDuration = 2;
  });
  Step();
  EXPECT_FALSE(own.IsEmitting());

  effect.Play();
  Step(59);
  EXPECT_FALSE(own.IsEmitting());
  Step(2);
  EXPECT_TRUE(own.IsEmitting());
  EXPECT_TRUE(below.IsEmitting());
  // 59 + 2 + 117 = 178 frames, still within the 60 of the delay and the 120 of the emission. Two
  // more reach 180, where both systems must have stopped.
  Step(117);
  EXPECT_TRUE(below.IsEmitting());
  Step(2);
  EXPECT_FALSE(own.IsEmitting());
  EXPECT_FALSE(below.IsEmitting());
  EXPECT_FALSE(effect.IsPlayActive());

  // A negative length means no end: the effect still emits after a minute, until Stop ends it for
  // the child system too.
  effect.playDuration = -1;
  effect.Play();
  Wait(60);
  EXPECT_TRUE(below.IsEmitting());
  effect.Stop();
  EXPECT_FALSE(below.IsEmitting());
}

TEST_F(FeedbackTest, TypewriterRevealsOneCharacterAtATimeAndStartsOver) {
  Text& text = ui::MakeText(canvas, "Text", ui::Fill(), "Well done!");
  int finished = 0;
  auto& widget = AddTo<AnimatedTextWidget>(text.Object(), [&](AnimatedTextWidget& widget) {
    widget.OnAnimationFinished.Add([&] { ++finished; });
  });
  EXPECT_EQ(text.GetText(), "");
  // At 0.1 s a character, these times lie half-way between two changes. The ten characters are
  // complete from 1.0 s and stay for one more character's time; then the event fires and the text
  // starts over.
  const std::pair<double, const char*> shown[] = {{0.05, ""},          {0.15, "W"},          {0.55, "Well "},
                                                  {0.95, "Well done"}, {1.05, "Well done!"}, {1.15, ""},
                                                  {1.25, "W"}};
  double at = 0;
  for (const auto& [time, expected] : shown) {
    Wait(time - std::exchange(at, time));
    EXPECT_EQ(text.GetText(), expected) << time;
    EXPECT_EQ(finished, time > 1.1 ? 1 : 0);
  }

  // The second round has only reached "W" here. Starting again drops it, so the count rises by
  // just one.
  widget.loop = false;
  widget.StartAnimation();
  Wait(3);
  EXPECT_EQ(text.GetText(), "Well done!");
  EXPECT_EQ(finished, 2);
  EXPECT_FALSE(widget.IsAnimating());
}

TEST_F(FeedbackTest, TypewriterNeverCutsACharacter) {
  // Two, three and four bytes a character.
  const std::string full = "Grüße, мир ✓ 🐍!";
  Text& text = ui::MakeText(canvas, "Text", ui::Fill(), full);
  auto& widget = AddTo<AnimatedTextWidget>(text.Object(), [](AnimatedTextWidget& widget) {
    widget.timePerCharacter = 1 / 60.0f;
    widget.loop = false;
  });
  std::vector<std::string> steps;
  while (widget.IsAnimating()) {
    Step();
    if (steps.empty() || steps.back() != text.GetText()) steps.push_back(text.GetText());
  }
  ASSERT_EQ(steps.size(), 15u);
  for (const std::string& step : steps) {
    EXPECT_EQ(full.compare(0, step.size(), step), 0);
    const size_t end = step.size();
    // The first byte left out must start a character. In UTF-8 the bytes that continue one have 10
    // as their top bits: cutting ü (C3 BC) after C3 would leave BC, and BC & C0 = 80.
    EXPECT_TRUE(end == full.size() || (static_cast<unsigned char>(full[end]) & 0xC0) != 0x80) << step;
  }
  EXPECT_EQ(steps.back(), full);
}

}  // namespace
}  // namespace vantorel::widgets
