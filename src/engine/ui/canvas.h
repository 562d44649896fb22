// The root of a tree of UI objects, and the components that act on a whole branch of it. Main thread only.
#pragma once

#include "engine/ui/rect_transform.h"

namespace vantorel::engine {

// Covers the screen, at the largest scale at which all of the reference area fits: a screen of another
// shape makes the canvas wider or taller than that, never smaller. Canvases do not nest.
class Canvas final : public UiComponent {
 public:
  static constexpr Vector2 ReferenceSize{1920, 1080};

  // Screen pixels to a layout unit.
  static float ScaleFactor();
  // The screen's safe area in layout units, from the lower-left corner.
  static Rect SafeArea();

  // Follows the screen's size. The toolkit calls this every frame.
  void Fit();

  // Within a scene, a higher order is drawn later and offered the pointer first; among equals, the canvas
  // that was enabled last.
  int sortingOrder = 0;

 private:
  void Awake() override { Fit(); }
  void OnEnable() override;
  void OnDisable() override;
};

// Nested groups multiply their alphas, and a flag that is off in one is off for all below it.
class CanvasGroup final : public UiComponent {
 public:
  // The combined values at an object.
  static float AlphaAt(const SceneObject& object);
  static bool IsInteractableAt(const SceneObject& object);

  // For Tween::Fade.
  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = value; }

  // Sets all three fields.
  void SetShown(bool shown);

  float alpha = 1;
  // Whether the controls below respond.
  bool interactable = true;
  // When off, the pointer passes through to what lies behind. Alpha has no say in that.
  bool blocksPointer = true;

 private:
  void OnEnable() override { GetRect().parts.group = this; }
  void OnDisable() override { GetRect().parts.group = nullptr; }
};

// Confines the drawing and the pointer targets below it to the box around its rectangle.
class ClipRect final : public UiComponent {
 private:
  void OnEnable() override { GetRect().parts.clip = this; }
  void OnDisable() override { GetRect().parts.clip = nullptr; }
};

// Keeps its rectangle, whose parent covers the screen, on the screen's safe area.
class SafeAreaFitter final : public UiComponent {
 private:
  void OnEnable() override { Update(); }
  void Update() override;
};

}  // namespace vantorel::engine
