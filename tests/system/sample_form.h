#pragma once

#include "engine/ui/builders.h"

namespace vantorel::test {

// A button, a text field and a scroll list on a canvas above all others, for tests of what drives input.
// Their names are "Form/button", "Form/field" and "Form/list"; "Form/count" shows the button's clicks.
struct SampleForm {
  explicit SampleForm(engine::Scene& scene);

  engine::SceneObject& canvas;
  engine::Button& button;
  engine::Text& count;
  engine::TextField& field;
  engine::ScrollView& list;
  int clicks = 0;
};

}  // namespace vantorel::test
