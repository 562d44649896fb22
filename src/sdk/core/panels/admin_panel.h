// A hidden panel for testers, on which modules publish lines that can be copied: ids and tokens. Lines stay
// until the app ends. Main thread only.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/scene/scene.h"

namespace vantorel::engine {
class Button;
class Text;
}  // namespace vantorel::engine

namespace vantorel::sdk {

class AdminPanelItem : public engine::Component {
 public:
  void Initialize() { OnInitialized(); }

 protected:
  virtual void OnInitialized() {}
};

class LineItemAdminPanelItem final : public AdminPanelItem {
 public:
  void UpdateInfo(const std::string& title, const std::string& id);
  void CopyToClipboard() const;

  engine::Text* idText = nullptr;
  engine::Button* copyButton = nullptr;

 protected:
  void Awake() override;

 private:
  std::string _id;
};

class AdminPanel final : public engine::Component {
 public:
  void ShowPanel() { Object().SetActive(true); }
  void OnCloseButtonClicked() { Object().SetActive(false); }

  // Without a sibling index, an item goes last.
  void AddAdminPanelItemWithTemplate(const std::string& itemName, std::optional<int> siblingIndex = {});
  // Keep a Handle to the line, to update it later.
  LineItemAdminPanelItem& AddAdminPanelItemWithLineItem(const std::string& title, const std::string& message,
                                                        std::optional<int> siblingIndex = {});

  engine::SceneObject* adminPanelItemParent = nullptr;
  engine::Template<LineItemAdminPanelItem> lineItemTemplate;
  // The app's own kinds of item, by name.
  std::map<std::string, engine::Template<AdminPanelItem>> itemTemplates;
  engine::Button* closeButton = nullptr;

 protected:
  void Awake() override;
};

}  // namespace vantorel::sdk
