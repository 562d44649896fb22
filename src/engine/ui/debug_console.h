// The testers' options page, which F1 opens and closes over the game. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/scene.h"

namespace vantorel::engine {

// A button, or a value that is edited as text. On the page its object is named "DebugConsole/" and its name.
struct DebugOption {
  static DebugOption Action(std::string name, std::function<void()> run);
  static DebugOption String(std::string name, std::function<std::string()> get,
                            std::function<void(const std::string&)> set);
  // What is not a number leaves the value as it was.
  static DebugOption Int(std::string name, std::function<int()> get, std::function<void(int)> set);
  static DebugOption Float(std::string name, std::function<float()> get, std::function<void(float)> set);

  std::string name;
  std::function<void()> run;
  std::function<std::string()> get;
  std::function<void(const std::string&)> set;
};

class DebugConsole final : public SceneService {
 public:
  // The options stay on the page for as long as a copy of it exists.
  using Registration = std::shared_ptr<const void>;

  // Above the game's canvases. A panel that an option opens needs a higher one.
  static constexpr int SortingOrder = 1000;

  explicit DebugConsole(Scene& scene) : _scene(scene) {}
  // The game scene's. F1 works from the first call on.
  static DebugConsole& Instance();

  // Categories stand in the order in which they were first named.
  [[nodiscard]] Registration AddOptions(std::string category, std::vector<DebugOption> options);

  bool IsVisible() const { return static_cast<bool>(_page); }
  void SetVisible(bool visible);

  void Update() override;

  Event<bool> OnVisibilityChanged;

 private:
  struct Section {
    std::string category;
    std::vector<DebugOption> options;
  };

  void BuildPage();

  Scene& _scene;
  std::vector<std::weak_ptr<const Section>> _sections;
  Handle<SceneObject> _page;
};

}  // namespace vantorel::engine
