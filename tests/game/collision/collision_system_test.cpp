/*
 * Runs a CollisionSystem over a world of 100 by 100 in cells of 5 and checks contacts, rays and
 * the lifetime of colliders. Add creates a body whose letter is also its layer, and Contacts steps
 * one frame and returns what the listeners wrote. The order of the letters is part of what is
 * checked. Changes made by listeners during a frame are tested as closely as the contacts
 * themselves.
 */
#include "game/collision/collision_system.h"

#include <list>

#include "support/engine_test.h"

namespace voravelle {
namespace {

using engine::Vector2;
using engine::Vector2Int;

// Writes each contact that it hears of as its own letter and the other's; a destroyed one reads "?".
struct Body : ICollisionListener {
  void OnCollision(CustomCollider&, CustomCollider& other) override {
    // The cast holds because Add gives each collider a Body as its listener. A destroyed collider
    // has none and gives null.
    const auto* body = static_cast<Body*>(other.CollisionListener());
    *heard += std::string{letter, body ? body->letter : '?', ' '};
    // Emptied before the call, so an action runs once however many contacts follow. The letters
    // are written first, so they show the state before the action.
    if (auto action = std::exchange(onContact, nullptr)) action();
  }

  char letter = 0;
  std::string* heard = nullptr;
  std::shared_ptr<CircleCollider> collider;
  std::function<void()> onContact;
};

class CollisionSystemTest : public vantorel::test::EngineTest {
 protected:
  CollisionSystemTest() { system.Initialize({{50, 50}, {50, 50}}, 20, 20); }

  // Capitals look for contacts, other letters are triggers. Each letter has a layer of its own.
  Body& Add(char letter, Vector2 position, float radius = 0.5f) {
    Body& body = bodies.emplace_back();
    body.letter = letter;
    body.heard = &heard;
    // The collider keeps the address of the body, which is why the bodies are in a list: adding
    // more does not move them.
    body.collider = CircleCollider::Create(position, radius, !std::isupper(letter), &body);
    body.collider->SetLayer(letter);
    return body;
  }

  std::string Contacts() {
    Step();
    return std::exchange(heard, "");
  }

  static char Ray(Vector2 start, Vector2 end, char discardLayer = 0) {
    const CircleCollider* hit = CollisionSystem::Raycast(start, end, discardLayer);
    return hit ? static_cast<char>(hit->Layer()) : '-';
  }

  CollisionSystem& system = Spawn<CollisionSystem>();
  std::list<Body> bodies;
  std::string heard;
};

TEST_F(CollisionSystemTest, MapsPointsToCellsAndClampsWhatLiesOutside) {
  // A point on the line between two cells belongs to the upper one: 4.99 is in cell 0, 5 in cell
  // 1.
  EXPECT_EQ(system.CalculateDivision({4.99f, 5}), Vector2Int(0, 1));
  // A coordinate far too large for an int must still end in the last cell.
  EXPECT_EQ(system.CalculateDivision({-3, 1e30f}), Vector2Int(0, 19));
  EXPECT_EQ(system.CalculateDivisionBounds({1, 2}).Min(), Vector2(5, 10));
  EXPECT_EQ(system.CalculateDivisionBounds({1, 2}).Max(), Vector2(10, 15));
}

TEST_F(CollisionSystemTest, ReportsTouchingCirclesInEveryFrameUnlessLayerOrFlagsForbidIt) {
  Body& head = Add('A', {2, 2});
  Body& egg = Add('e', {3, 2});
  // Radii of 0.5 touch at a distance of exactly 1, so 'e' counts and 'f', at 1.01, does not. 'e'
  // and 'f' overlap, but two triggers report nothing.
  Add('f', {3.01f, 2});
  EXPECT_EQ(Contacts(), "Ae eA ");
  EXPECT_EQ(Contacts(), "Ae eA ");

  for (Body* disabled : {&head, &egg}) {
    disabled->collider->SetEnabled(false);
    EXPECT_EQ(Contacts(), "");
    disabled->collider->SetEnabled(true);
  }
  egg.collider->SetLayer('A');
  EXPECT_EQ(Contacts(), "");
}

TEST_F(CollisionSystemTest, APairOfCheckersIsFoundFromBothSidesInEverySharedCell) {
  Body& a = Add('A', {2, 2});
  Body& b = Add('B', {2, 2.5f});
  // Each contact is told to both sides, and each checker finds the other, which gives four
  // entries. At x = 5 both circles lie in two cells and there are eight, so a listener has to cope
  // with repeats.
  EXPECT_EQ(Contacts(), "AB BA BA AB ");
  a.collider->SetPosition({5, 2});
  b.collider->SetPosition({5, 2.5f});
  EXPECT_EQ(Contacts(), "AB BA AB BA BA AB BA AB ");
}

TEST_F(CollisionSystemTest, ADestroyedColliderLastsAsLongAsTheGridThatListsIt) {
  Body& a = Add('A', {1, 2});
  Add('B', {3, 2});
  Body& egg = Add('e', {2, 2});
  const std::weak_ptr<CircleCollider> eaten = egg.collider;
  // Gives up the only owning pointer held by the test, so from here on just the system keeps the
  // collider alive.
  a.onContact = [&] { std::exchange(egg.collider, nullptr)->Destroy(); };

  // 'e' is destroyed as 'A' hears of it and hears nothing itself. 'B' still finds it in the grid
  // of this frame, without a listener. The ray hits it too, until the next step rebuilds the grid.
  EXPECT_EQ(Contacts(), "Ae B? ");
  EXPECT_EQ(Ray({2, 0}, {2, 4}), 'e');
  EXPECT_EQ(Contacts(), "");
  EXPECT_EQ(Ray({2, 0}, {2, 4}), '-');
  EXPECT_TRUE(eaten.expired());
}

TEST_F(CollisionSystemTest, NoCheckerIsSkippedWhenListenersChangeTheList) {
  Body& a = Add('A', {2, 2});
  Add('B', {12, 2});
  Body& c = Add('C', {22, 2});
  for (float x : {2.0f, 12.0f, 22.0f}) Add('e', {x, 2});
  a.onContact = [&] {
    a.collider->Destroy();
    c.collider->Destroy();
    // Enough new checkers to make the list grow while it is being walked. They share a layer and
    // so report nothing among themselves.
    for (int i = 0; i < 200; ++i) Add('N', {52, 52});
  };
  // 'A' is destroyed during its contact, so 'e' hears "?". 'C' is destroyed before its turn and
  // reports nothing, while 'B' must still get its check.
  EXPECT_EQ(Contacts(), "Ae e? Be eB ");
}

TEST_F(CollisionSystemTest, AFullCellLeavesOutTheLatestColliders) {
  for (int i = 0; i < CollisionSystem::MaximumColliderPerDivision; ++i) Add('x', {1, 1});
  Add('e', {4, 4});
  Add('A', {4, 4});
  EXPECT_EQ(Contacts(), "");
  bodies.front().collider->Destroy();
  // One freed place is enough: 'e' takes it, and 'A' finds it although the cell is full again.
  EXPECT_EQ(Contacts(), "Ae eA ");
}

// Deleted colliders leave gaps in the list, which are closed up once there are many; the colliders behind
// them move, and what they change later must reach the grid all the same.
TEST_F(CollisionSystemTest, CollidersThatMoveUpInTheListKeepTellingTheGridOfChanges) {
  std::vector<Body*> gone;
  for (int i = 0; i < 300; ++i) gone.push_back(&Add('x', {90, 90}));
  Body& head = Add('A', {2, 2});
  Body& egg = Add('e', {3, 2});
  EXPECT_EQ(Contacts(), "Ae eA ");
  for (Body* body : gone) body->collider->Destroy();
  // The first step lets the deleted go, the second closes up the list.
  EXPECT_EQ(Contacts(), "Ae eA ");
  EXPECT_EQ(Contacts(), "Ae eA ");

  // Position, layer and enabled state are each changed after the move within the list, since any
  // of them could reach the wrong entry.
  egg.collider->SetPosition({30, 30});
  EXPECT_EQ(Contacts(), "");
  egg.collider->SetPosition({3, 2});
  egg.collider->SetLayer('A');
  EXPECT_EQ(Contacts(), "");
  egg.collider->SetLayer('e');
  head.collider->SetEnabled(false);
  EXPECT_EQ(Contacts(), "");
  head.collider->SetEnabled(true);
  EXPECT_EQ(Contacts(), "Ae eA ");
  EXPECT_EQ(Ray({3, 0}, {3, 4}), 'e');
}

TEST_F(CollisionSystemTest, ACollidersOwnerMayOutliveTheSystem) {
  Body& egg = Add('e', {3, 2});
  Step();
  system.Object().Destroy();
  Step();
  // The setters must not reach for the system that is gone, and the collider keeps its own values
  // even after Destroy.
  egg.collider->SetPosition({4, 4});
  egg.collider->SetLayer(7);
  egg.collider->Destroy();
  EXPECT_EQ(egg.collider->Position(), Vector2(4, 4));
  EXPECT_EQ(egg.collider->Layer(), 7);
}

TEST_F(CollisionSystemTest, RaysStopInTheFirstCellWithAHit) {
  Add('a', {14, 12});
  Add('b', {11, 12}).collider->SetEnabled(false);
  Add('c', {22, 12});
  Add('d', {33, 28});
  Add('e', {99, 62});
  // Rays search the grid, which lists the new colliders only after a step.
  Step();

  // 'a' and 'b' share the cell from 10 to 15, and the whole cell is searched, so a ray from 13 to
  // 13.1 still finds 'b' behind it at 11. A ray from 16 to 19 stays in a cell without colliders.
  // The diagonals pass through the centre of 'd': halfway from (23, 21) to (43, 35) is (33, 28).
  const struct {
    const char* what;
    Vector2 start, end;
    char discardLayer, hit;
  } cases[] = {
      {"the nearest of a cell, even disabled", {1, 12}, {30, 12}, 0, 'b'},
      {"a skipped layer", {1, 12}, {30, 12}, 'b', 'a'},
      {"from the other side", {30, 12}, {1, 12}, 0, 'c'},
      {"behind the start, in its cell", {13, 12}, {13.1f, 12}, 0, 'b'},
      {"beyond the last cell", {16, 12}, {19, 12}, 0, '-'},
      {"downwards", {22, 40}, {22, 1}, 0, 'c'},
      {"up a diagonal", {23, 21}, {43, 35}, 0, 'd'},
      {"down a diagonal", {23, 35}, {43, 21}, 0, 'd'},
      {"no length", {14, 12}, {14, 12}, 0, '-'},
      {"clamped into the world", {300, 62}, {80, 62}, 0, 'e'},
      {"along the border", {-5, -5}, {-5, 500}, 0, '-'},
  };
  for (const auto& ray : cases) EXPECT_EQ(Ray(ray.start, ray.end, ray.discardLayer), ray.hit) << ray.what;
}

}  // namespace
}  // namespace voravelle
