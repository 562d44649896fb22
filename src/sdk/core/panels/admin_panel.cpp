/*
 * Fills the admin panel with items, either made from a template looked up by name or as lines of
 * text with a copy button. Both ways create the item under the same parent and can place it among
 * its siblings. Buttons are connected in Awake.
 */
#include "sdk/core/panels/admin_panel.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/system_services.h"
#include "engine/ui/text.h"

namespace vantorel::sdk {

using namespace engine;

namespace {

template <class Item>
Item& AddItem(const Template<Item>& itemTemplate, SceneObject& parent, std::optional<int> siblingIndex) {
  Item& item = itemTemplate.Instantiate(parent);
  // Tests whether an index was given, not its value, so index 0 is applied too. Without one, the
  // item stays where Instantiate put it.
  if (siblingIndex) item.Object().SetSiblingIndex(*siblingIndex);
  return item;
}

}  // namespace

void LineItemAdminPanelItem::Awake() {
  copyButton->OnClick.Add(this, &LineItemAdminPanelItem::CopyToClipboard);
}

void LineItemAdminPanelItem::UpdateInfo(const std::string& title, const std::string& id) {
  // Kept apart from the displayed text, so that copying yields the id alone: title "User" and id
  // "42" show both, but the clipboard gets "42".
  _id = id;
  idText->SetText(title + " : \n" + id);
}

void LineItemAdminPanelItem::CopyToClipboard() const { SystemServices::Current().SetClipboardText(_id); }

void AdminPanel::Awake() { closeButton->OnClick.Add(this, &AdminPanel::OnCloseButtonClicked); }

void AdminPanel::AddAdminPanelItemWithTemplate(const std::string& itemName, std::optional<int> siblingIndex) {
  const auto found = itemTemplates.find(itemName);
  if (found == itemTemplates.end()) return Log::Warning("{} not found at Resources folder!", itemName);
  // A name can be registered with an empty template, which is logged separately from an unknown
  // name. Either way nothing is added.
  if (!found->second) return Log::Warning("{} can't instantiate!", itemName);
  AddItem(found->second, *adminPanelItemParent, siblingIndex).Initialize();
}

// Returns the new line so that the caller can change its text later through UpdateInfo.
LineItemAdminPanelItem& AdminPanel::AddAdminPanelItemWithLineItem(const std::string& title,
                                                                  const std::string& message,
                                                                  std::optional<int> siblingIndex) {
  LineItemAdminPanelItem& line = AddItem(lineItemTemplate, *adminPanelItemParent, siblingIndex);
  line.UpdateInfo(title, message);
  return line;
}

}  // namespace vantorel::sdk
