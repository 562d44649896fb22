/*
 * Has components write each lifecycle call into one shared string, so that a test can compare the
 * order of calls across objects as plain text. Record() adds such a component on a child object of
 * its own, and TakeSteps() returns the text so far and empties it, which limits a comparison to
 * what came after. The later tests check transforms and time, with the clock moved by hand for
 * long gaps.
 */
#include "engine/core/time.h"
#include "support/engine_test.h"

namespace vantorel::engine {
namespace {

class Recorder : public Component {
 public:
  Recorder(std::string& steps, std::string label) : _steps(steps), _label(std::move(label)) {}
  // Runs after the Update note is written, so what it causes appears behind that note.
  std::function<void()> onUpdate;

 private:
  void Note(const char* step) { _steps += _label + step + " "; }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("Enable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { Note("Late"); }
  void OnDisable() override { Note("Disable"); }
  void OnDestroy() override { Note("Destroy"); }
  void OnApplicationFocus(bool hasFocus) override { Note(hasFocus ? "Focus" : "Blur"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Note("Quit"); }

  std::string& _steps;
  std::string _label;
};

class SceneTest : public test::EngineTest {
 protected:
  Recorder& Record(SceneObject& parent, const std::string& label) {
    return parent.CreateChild(label).AddComponent<Recorder>(steps, label);
  }
  std::string TakeSteps() { return std::exchange(steps, ""); }

  std::string steps;
};

TEST_F(SceneTest, ATemplateWakesAsAWholeAndGoesThroughEveryStepInOrder) {
  const Template<Recorder> pair = [&](SceneObject& parent) -> Recorder& {
    Recorder& outer = Record(parent, "a");
    Record(outer.Object(), "b");
    steps += "built ";
    return outer;
  };
  pair.Instantiate(Game().Root());
  // Nothing wakes while the template is still being built. All Awake calls then come before the
  // first OnEnable, so a component can count on the others being awake.
  EXPECT_EQ(TakeSteps(), "built aAwake bAwake aEnable bEnable ");
  Step(2);
  EXPECT_EQ(TakeSteps(), "aStart bStart aUpdate bUpdate aLate bLate aUpdate bUpdate aLate bLate ");
  runtime->Quit();
  EXPECT_EQ(TakeSteps(), "aQuit bQuit aDisable bDisable aDestroy bDestroy ");
}

TEST_F(SceneTest, AComponentUnderAnInactiveParentSleeps) {
  SceneObject& parent = Game().CreateObject("parent");
  // The parent is switched off before the child is added, so not even Awake has run by the first
  // step.
  parent.SetActive(false);
  Recorder& child = Record(parent, "");
  Step();
  EXPECT_EQ(Game().FindComponent<Recorder>(), nullptr);
  EXPECT_EQ(Game().FindComponent<Recorder>(true), &child);
  child.Object().SetParent(Game().Root());
  // Disabled before its first frame, the component gets no Start and no Update.
  child.SetEnabled(false);
  Step();
  EXPECT_EQ(steps, "Awake Enable Disable ");
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesHandles) {
  Recorder& parent = Record(Game().Root(), "a");
  const Handle<Recorder> child = Record(parent.Object(), "b");
  const size_t objects = Game().ObjectCount();
  Step();
  parent.onUpdate = [&] {
    parent.Object().Destroy();
    // The child is already going down with its parent. Asking again must not destroy it twice.
    child->Object().Destroy();
    Record(Game().Root(), "c");
  };
  TakeSteps();
  Step();
  // Both still finish the frame, while "c" wakes at once but has to wait for the next frame to
  // start.
  EXPECT_EQ(steps, "aUpdate cAwake cEnable bUpdate aLate bLate aDisable bDisable aDestroy bDestroy ");
  EXPECT_FALSE(child);
  EXPECT_THROW(child->Object(), std::logic_error);
  // The count was taken with "a" and "b" present: two are gone and "c" is new.
  EXPECT_EQ(Game().ObjectCount(), objects - 1);
}

TEST_F(SceneTest, AnExceptionIsLoggedAndTheFrameGoesOn) {
  Record(Game().Root(), "a").onUpdate = [] { throw std::runtime_error("broken"); };
  Record(Game().Root(), "b");
  Step();
  // The throwing component loses only the rest of its own Update; its LateUpdate still runs.
  EXPECT_TRUE(steps.ends_with("aUpdate bUpdate aLate bLate "));
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Exception in a: broken"});
  log.Clear();
}

TEST_F(SceneTest, TransformsComposeAndFollowTheirParent) {
  Transform& parent = Game().CreateObject("parent").GetTransform();
  Transform& child = parent.Object().CreateChild("child").GetTransform();
  child.SetLocalPosition({1, 0});
  EXPECT_EQ(child.Position(), Vector2(1, 0));
  parent.SetPosition({10, 0});
  parent.SetLocalRotation(90);
  parent.SetLocalScale(2);
  // Local (1, 0) is doubled to (2, 0), turned by 90 degrees to (0, 2) and moved to (10, 2).
  EXPECT_LT(Distance(child.Position(), {10, 2}), 1e-5);
  child.SetPosition({6, 0});
  // The same way back: 4 to the left of the parent turns into (0, 4) and is halved to (0, 2).
  EXPECT_LT(Distance(child.LocalPosition(), {0, 2}), 1e-5);

  // The child sits below the parent, so this would close a loop.
  EXPECT_THROW(parent.Object().SetParent(child.Object()), std::invalid_argument);
  // Passing true keeps the place in the world, with the turn and scale taken over from the old
  // parent: (1, 0) still lands 2 above (6, 0).
  child.Object().SetParent(Game().Root(), true);
  EXPECT_LT(Distance(child.TransformPoint({1, 0}), {6, 2}), 1e-5);
}

// Moving a transform skips the children that have not worked out their place since they were last made
// stale, so every read and move below must keep that in step, at any depth.
TEST_F(SceneTest, AMoveReachesEveryLevelBelowWhateverWasReadInBetween) {
  Transform& root = Game().CreateObject("root").GetTransform();
  Transform& middle = root.Object().CreateChild("middle").GetTransform();
  Transform& leaf = middle.Object().CreateChild("leaf").GetTransform();
  middle.SetLocalPosition({1, 0});
  leaf.SetLocalPosition({0, 1});
  EXPECT_EQ(leaf.Position(), Vector2(1, 1));

  root.SetPosition({10, 0});
  // Only the root is read, so both levels below are still stale when it moves again. The leaf must
  // come out at 20 + 1 = 21.
  EXPECT_EQ(root.Position(), Vector2(10, 0));
  root.SetPosition({20, 0});
  EXPECT_EQ(leaf.Position(), Vector2(21, 1));

  middle.SetLocalPosition({2, 0});
  // Now the middle is up to date above a stale leaf. The next move has to reach the middle, and
  // the leaf then adds up to 30 + 2 = 32.
  EXPECT_EQ(middle.Position(), Vector2(22, 0));
  root.SetPosition({30, 0});
  EXPECT_EQ(leaf.Position(), Vector2(32, 1));

  Transform& other = Game().CreateObject("other").GetTransform();
  other.SetPosition({0, 100});
  EXPECT_EQ(other.Position(), Vector2(0, 100));
  // Without the second argument the local position (0, 1) is kept, so the leaf jumps to the new
  // parent.
  leaf.Object().SetParent(other.Object());
  EXPECT_EQ(leaf.Position(), Vector2(0, 101));
  other.SetPosition({0, 200});
  EXPECT_EQ(leaf.Position(), Vector2(0, 201));
  root.SetPosition({40, 0});
  // The middle has lost its only child and must still follow the root.
  EXPECT_EQ(middle.Position(), Vector2(42, 0));
}

TEST_F(SceneTest, TheSystemLayerRunsAndTakesTheKeysWhileTheGameIsHeld) {
  Record(Game().Root(), "game");
  Record(runtime->SystemLayer().Root(), "ad");
  Runtime::GameHold hold = runtime->HoldGame();
  Step();
  // Blur and Pause come last, so the hold takes effect after the updates of this step.
  EXPECT_TRUE(TakeSteps().ends_with("gameBlur gamePause "));

  const double pausedAt = Time::GameTime();
  runtime->Send(KeyInput{Key::Space});
  // Going to the background before the hold is released leaves the game a second reason to stay
  // paused, so it gets no Resume and no second Pause.
  runtime->SetInBackground(true);
  hold.reset();
  Step();
  EXPECT_EQ(TakeSteps(), "adUpdate adLate ");
  // The key was sent while the game was held, so the game must not see it.
  EXPECT_FALSE(Keyboard::WasPressed(Key::Space));

  clock.Advance(TimeSpan::FromHours(1));
  runtime->SetInBackground(false);
  EXPECT_EQ(TakeSteps(), "gameResume gameFocus ");
  runtime->Send(KeyInput{Key::Space});
  Step();
  EXPECT_TRUE(Keyboard::WasPressed(Key::Space));
  // The hour away counts as unscaled time, but the game moves on by a single frame.
  EXPECT_NEAR(Time::GameTime() - pausedAt, 1.0 / 60, 1e-6);
  EXPECT_GT(Time::UnscaledTime(), 3600);
}

TEST_F(SceneTest, AStallIsCappedAndThenScaled) {
  Time::SetScale(0.5f);
  clock.Advance(TimeSpan::FromSeconds(5));
  runtime->Step();
  // The 5 seconds are first cut to 0.1 and then halved by the scale. Scaling first would give 2.5,
  // cut to 0.1.
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 5);
}

}  // namespace
}  // namespace vantorel::engine
