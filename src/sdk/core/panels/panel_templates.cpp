/*
 * Builds the SDK's panels and dummy ads in code and registers the builders as templates in the
 * settings. A panel's builder makes a canvas under the given parent, adds the panel's component to
 * it, and then fills in the component's public pointers to the texts, buttons and images that it
 * drives. The components use these pointers from Awake on, so Awake must not run before the
 * builder has set them. The rows of the admin panel have a builder of their own, which the panel
 * carries as a template.
 */
#include "sdk/core/panels/panel_templates.h"

#include <fmt/core.h>

#include "engine/ui/debug_console.h"
#include "engine/ui/dialog.h"
#include "sdk/core/panels/admin_panel.h"
#include "sdk/core/panels/dummy_ad_panels.h"
#include "sdk/core/panels/info_dialog_panel.h"
#include "sdk/core/panels/privacy_policy_panel.h"
#include "sdk/core/settings/settings.h"

namespace vantorel::sdk {

using namespace engine;
using dialog::ButtonKind;

namespace {

// Above all of the game's own canvases. The admin panel is opened from the debug console, so it lies above
// that.
enum SortingOrder {
  // The next two count up from here: a full-screen ad at 901 covers the banner, and the consent
  // dialog at 902 covers both. The toast comes one above the admin panel, so a message can be read
  // while that is open.
  BannerOrder = 900,
  FullScreenAdOrder,
  ConsentOrder,
  AdminOrder = DebugConsole::SortingOrder + 1,
  ToastOrder
};

// Pairs of these stand at x offsets of -240 and 240. That puts them 480 apart, which leaves a gap
// of 40 between two buttons 440 wide.
constexpr Vector2 ButtonSize{440, 104};
constexpr Vector2 LinkSize{340, 80};
constexpr Color AdBackground = Color::Rgb(0x1D2436);

// The card of one consent form, with its four buttons. `field` starts their names.
PrivacyPolicyPanel::Form MakeConsentForm(SceneObject& canvas, const std::string& field, float height) {
  // The prefix keeps the buttons of the two forms apart: one is
  // PrivacyPolicyPanel/gdprPanelRejectButton, the other
  // PrivacyPolicyPanel/privacyPanelRejectButton.
  const std::string name = "PrivacyPolicyPanel/" + field;
  Image& card = dialog::MakePanel(canvas, name, ui::Sized({1160, height}));
  // Places are measured from the card's bottom edge, so both forms can share them although one
  // card is 900 high and the other 580.
  const auto button = [&](const char* suffix, Vector2 at, Vector2 size, const char* label, ButtonKind kind) {
    return &dialog::MakeButton(card, name + suffix, ui::At(align::Bottom, at, size), label, kind);
  };
  // The card's object is handed out as well, because ShowPanel switches a whole form on or off
  // through it.
  return {
      .panel = &card.Object(),
      .rejectButton = button("RejectButton", {-240, 56}, ButtonSize, "Decline", ButtonKind::Secondary),
      .acceptButton = button("AcceptButton", {240, 56}, ButtonSize, "Accept", ButtonKind::Primary),
      .termsOfUseButton = button("TermsOfUseButton", {-180, 184}, LinkSize, "Terms of Use", ButtonKind::Link),
      .privacyPolicyButton =
          button("PrivacyPolicyButton", {180, 184}, LinkSize, "Privacy Policy", ButtonKind::Link),
  };
}

// Both forms are built on one canvas, and ShowPanel later leaves one of them active.
PrivacyPolicyPanel& MakePrivacyPolicyPanel(SceneObject& parent, const std::string& productName) {
  SceneObject& canvas = ui::MakeCanvas(parent, "PrivacyPolicyPanel", ConsentOrder);
  auto& panel = canvas.AddComponent<PrivacyPolicyPanel>();
  panel.productName = productName;
  dialog::MakeBackdrop(canvas);

  panel.gdprPanel = MakeConsentForm(canvas, "gdprPanel", 900);
  SceneObject& gdpr = *panel.gdprPanel.panel;
  // Left empty here, because Awake composes the title from productName.
  panel.gdprPanelTitleText = &ui::MakeText(gdpr, "PrivacyPolicyPanel/gdprPanelTitleText",
                                           ui::TopStrip(150, 56, 80), "", dialog::TitleStyle);
  ui::MakeText(
      gdpr, "Body", ui::TopStrip(140, 220, 100),
      "The game is free because it shows ads. With your consent, we and our partners use your device's "
      "identifiers and how you play for:",
      dialog::BodyStyle);
  // Rows are 64 high and start 78 apart, at 380, 458 and 536 from the card's top, with 14 between
  // them. A fourth would end at 678 and run into the links near the bottom, so the card would have
  // to grow with it.
  float inset = 380;
  for (const char* purpose : {"Ads that suit your interests", "Statistics that help us improve the game",
                              "Learning which ads bring us new players"}) {
    SceneObject& row = ui::MakeRect(gdpr, "Purpose", ui::TopStrip(64, inset, 240));
    ui::MakeIcon(row, "Bullet", ui::At(align::Left, {}, {18, 18}), dialog::RoundedSprite(), dialog::Accent);
    // The left inset of 44 keeps the label clear of the bullet, which is 18 wide.
    ui::MakeText(row, "Label", ui::Fill(44, 0, 0, 0), purpose, dialog::RowStyle);
    inset += 78;
  }

  panel.privacyPanel = MakeConsentForm(canvas, "privacyPanel", 580);
  SceneObject& privacy = *panel.privacyPanel.panel;
  ui::MakeText(privacy, "Title", ui::TopStrip(80, 56, 80), "Your Privacy", dialog::TitleStyle);
  ui::MakeText(
      privacy, "Body", ui::TopStrip(140, 156, 100),
      "Before you play, please read our Terms of Use and our Privacy Policy. They say which data we and "
      "our partners collect, and why.",
      dialog::BodyStyle);
  return panel;
}

InfoDialogPanel& MakeInfoDialogPanel(SceneObject& parent) {
  SceneObject& canvas = ui::MakeCanvas(parent, "InfoDialogPanel", ToastOrder);
  auto& panel = canvas.AddComponent<InfoDialogPanel>();
  Image& card = ui::MakeImage(canvas, "InfoDialogPanel/infoMessagePanel", ui::Sized({1100, 140}),
                              dialog::RoundedSprite(), dialog::Ink.WithAlpha(0.94f));
  // The group sits on the card, and the text is made under the card, so the one alpha that
  // InfoDialogPanel sets fades both together.
  panel.infoMessagePanel = &card.Object().AddComponent<CanvasGroup>();
  panel.infoMessageText = &ui::MakeText(card, "InfoDialogPanel/infoMessageText", ui::Fill(40, 12, 40, 12), "",
                                        {.size = 44, .wrap = true});
  return panel;
}

LineItemAdminPanelItem& MakeAdminLine(SceneObject& list) {
  // Taken before the row is added, so the count of children is the new row's index: the first row
  // in an empty list is [0], the third [2].
  const std::string name = fmt::format("LineItemAdminPanelItem[{}]", list.Children().size());
  Image& row = dialog::MakePanel(list, name, ui::Sized({1260, 140}), dialog::Shade);
  row.SetBorderScale(0.65f);
  auto& line = row.Object().AddComponent<LineItemAdminPanelItem>();
  // A long token is cut off rather than made tiny; the button copies all of it.
  TextStyle style = dialog::RowStyle;
  style.minScale = 0.9f;
  // The right inset of 250 leaves room for the button, which is 200 wide and 24 from the edge,
  // with 26 to spare.
  line.idText = &ui::MakeText(row, name + "/idText", ui::Fill(32, 12, 250, 12), "", style);
  line.copyButton =
      &dialog::MakeButton(row, name + "/copyButton", ui::At(align::Right, {-24, 0}, {200, 92}), "Copy");
  return line;
}

AdminPanel& MakeAdminPanel(SceneObject& parent) {
  SceneObject& canvas = ui::MakeCanvas(parent, "AdminPanel", AdminOrder);
  auto& panel = canvas.AddComponent<AdminPanel>();
  dialog::MakeBackdrop(canvas);
  Image& card = dialog::MakePanel(canvas, "Card", ui::Sized({1360, 920}));
  ui::MakeText(card, "Title", ui::TopStrip(80, 44), "Admin Panel", dialog::TitleStyle);
  // The insets of 180 and 150 keep the list clear of the title, which ends 124 below the card's
  // top, and of the Close button, which ends 148 above its bottom.
  ScrollView& list = ui::MakeScrollList(card, "Lines", ui::Fill(50, 180, 50, 150), Axis::Vertical, 16);
  // Rows belong under the scroll view's content, not under the view itself, so that they move when
  // it scrolls.
  panel.adminPanelItemParent = &list.content->Object();
  panel.lineItemTemplate = MakeAdminLine;
  panel.closeButton =
      &dialog::MakeButton(card, "AdminPanel/closeButton", ui::At(align::Bottom, {0, 44}, ButtonSize), "Close",
                          ButtonKind::Secondary);
  return panel;
}

DummyBannerAd& MakeBanner(SceneObject& parent) {
  SceneObject& canvas = ui::MakeCanvas(parent, "DummyBannerAd", BannerOrder);
  auto& view = canvas.AddComponent<DummyBannerPanel>();
  // The 100 is the height that ShowAd keeps when it is given 0. Another height replaces it, while
  // the width of 640 stays.
  view.backgroundImage = &ui::MakeSurface(canvas, "DummyBannerAd/backgroundImage",
                                          ui::At(align::Bottom, {}, {640, 100}), nullptr, AdBackground);
  ui::MakeText(*view.backgroundImage, "Label", ui::Fill(8), "Dummy Banner Ad", {.size = 36});
  return view;
}

// What the full-screen ads have in common. View must have a closeButton. The x offset is 0 where
// Close stands alone, and -240 where a second button takes the right side.
template <class View>
View& MakeFullScreenAd(SceneObject& parent, const std::string& name, const char* title, float closeButtonX) {
  SceneObject& canvas = ui::MakeCanvas(parent, name, FullScreenAdOrder);
  auto& view = canvas.AddComponent<View>();
  ui::MakeSurface(canvas, "Background", ui::Fill(), nullptr, AdBackground);
  ui::MakeText(canvas, "Title", ui::At(align::Center, {0, 150}, {1600, 130}), title, {.size = 96});
  ui::MakeText(canvas, "Body", ui::At(align::Center, {0, 40}, {1600, 60}), "A real ad would play here.",
               {.size = 40, .color = Color::Rgb(0xA9B2C7)});
  view.closeButton = &dialog::MakeButton(canvas, name + "/closeButton",
                                         ui::At(align::Center, {closeButtonX, -140}, ButtonSize), "Close",
                                         ButtonKind::Secondary);
  return view;
}

DummyInterstitialAd& MakeInterstitial(SceneObject& parent) {
  return MakeFullScreenAd<DummyInterstitialPanel>(parent, "DummyInterstitialAd", "Dummy Interstitial Ad", 0);
}

// Uses the same view class as the interstitial, under an object name of its own that tells the two
// apart in the scene.
DummyInterstitialAd& MakeAppOpen(SceneObject& parent) {
  return MakeFullScreenAd<DummyInterstitialPanel>(parent, "DummyAppOpenAd", "Dummy App Open Ad", 0);
}

DummyRewardedAd& MakeRewarded(SceneObject& parent) {
  // Held by its concrete type, because claimButton is still to be set on it. Close moves to -240
  // to make room for the claim button at 240.
  auto& view = MakeFullScreenAd<DummyRewardedPanel>(parent, "DummyRewardedAd", "Dummy Rewarded Ad", -240);
  view.claimButton = &dialog::MakeButton(view, "DummyRewardedAd/claimButton",
                                         ui::At(align::Center, {240, -140}, ButtonSize), "Claim Reward");
  return view;
}

// `build` can be a plain function or a lambda, as long as the template can hold it. A field that
// is already set is left as it is.
template <class T, class Build>
void SetIfEmpty(Template<T>& field, Build build) {
  if (!field) field = std::move(build);
}

}  // namespace

// Call it after the app has put its own templates into the settings, since those are then kept. A
// second call changes nothing, as the fields are set by then.
void AddPanelTemplates(Settings& settings, const std::string& productName) {
  // The name is captured by copy, because the template outlives this call. The return type is
  // spelled out, because a lambda would otherwise deduce a plain value and not a reference to the
  // panel in the scene.
  SetIfEmpty(settings.PrivacyPolicyPanelTemplate, [productName](SceneObject& parent) -> PrivacyPolicyPanel& {
    return MakePrivacyPolicyPanel(parent, productName);
  });
  SetIfEmpty(settings.InfoDialogPanelTemplate, MakeInfoDialogPanel);
  SetIfEmpty(settings.AdminPanelTemplate, MakeAdminPanel);
  SetIfEmpty(settings.DummyBannerAdTemplate, MakeBanner);
  SetIfEmpty(settings.DummyInterstitialAdTemplate, MakeInterstitial);
  SetIfEmpty(settings.DummyRewardedAdTemplate, MakeRewarded);
  SetIfEmpty(settings.DummyAppOpenAdTemplate, MakeAppOpen);
}

}  // namespace vantorel::sdk
