#pragma once

#include <map>

#include <gmock/gmock.h>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/ui/dialog.h"
#include "support/ui/ui_test.h"

namespace vantorel::test {

// An empty canvas on a screen of the reference size, where a layout unit is a pixel.
class CanvasTest : public UiTest {
 protected:
  CanvasTest() {
    engine::Screen::SetMetrics({.size = engine::Canvas::ReferenceSize});
    Step();
  }

  // It counts its clicks in `clicks[name]`.
  engine::Button& AddButton(engine::ui::Parent parent, const std::string& name,
                            const engine::ui::Place& place = engine::ui::Sized({200, 100})) {
    engine::Button& button = engine::ui::MakeButton(parent, name, place, nullptr);
    button.OnClick.Add([this, name] { ++clicks[name]; });
    return button;
  }

  engine::SceneObject& canvas = engine::ui::MakeCanvas(Game().Root(), "Canvas");
  std::map<std::string, int> clicks;
};

MATCHER_P4(IsBox, left, bottom, right, top, "") {
  *result_listener << "which is " << arg.min.x << ", " << arg.min.y << " to " << arg.max.x << ", "
                   << arg.max.y;
  return engine::Distance(arg.min, engine::Vector2(left, bottom)) < 0.01f &&
         engine::Distance(arg.max, engine::Vector2(right, top)) < 0.01f;
}

}  // namespace vantorel::test
