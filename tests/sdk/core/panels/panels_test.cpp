/*
 * Drives the SDK's panels and dummy ads the way a player would: a template from the settings is
 * instantiated under the game's root, frames are stepped, and buttons are tapped by path or by
 * reference. Results are read from callbacks, shown texts, the clipboard, the log and the time
 * scale. The time scale is shared by the whole game, so the tests also check that panels work
 * while it is zero and that ads restore it.
 */
#include <gmock/gmock.h>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/ui/builders.h"
#include "engine/ui/system_services.h"
#include "sdk/core/ads/dummy_ad_views.h"
#include "sdk/core/panels/admin_panel.h"
#include "sdk/core/panels/info_dialog_panel.h"
#include "sdk/core/panels/panel_templates.h"
#include "sdk/core/panels/privacy_policy_panel.h"
#include "sdk/core/settings/settings.h"
#include "support/ui/ui_test.h"

namespace vantorel::sdk {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;

class PanelsTest : public test::UiTest {
 protected:
  // Fills the settings with the templates that the tests instantiate. The name given here comes
  // back as the second line of the consent form's title.
  PanelsTest() { AddPanelTemplates(settings, "Voravelle"); }

  template <class T>
  T& Make(const Template<T>& from) {
    return from.Instantiate(Game().Root());
  }

  Settings settings;
};

TEST_F(PanelsTest, EachConsentFormAnswersOnceAndIsDestroyed) {
  // A requirement of None still shows a form, the same one as for PrivacyPolicy.
  const std::pair<ConsentRequirement, std::string> forms[] = {
      {ConsentRequirement::GDPR, "gdprPanel"},
      {ConsentRequirement::PrivacyPolicy, "privacyPanel"},
      {ConsentRequirement::None, "privacyPanel"}};
  for (const auto& [requirement, field] : forms) {
    for (const bool accept : {false, true}) {
      // Answering destroys the panel, so a plain reference would dangle. The handle turns false
      // instead, which the last check of the loop relies on.
      const Handle panel = Make(settings.PrivacyPolicyPanelTemplate);
      std::vector<bool> answers;
      panel->OnPanelClosed.Add([&](bool accepted) { answers.push_back(accepted); });
      panel->ShowPanel(requirement);
      Step();
      // Two bools that differ mean that exactly one form is shown. The tap below then settles
      // which, since it presses a button of the expected form.
      EXPECT_NE(IsShown("PrivacyPolicyPanel/gdprPanel"), IsShown("PrivacyPolicyPanel/privacyPanel"));
      EXPECT_EQ(TextOf("PrivacyPolicyPanel/gdprPanelTitleText"), "Thanks for Playing\nVoravelle");

      Tap("PrivacyPolicyPanel/" + field + (accept ? "AcceptButton" : "RejectButton"));
      EXPECT_THAT(answers, ElementsAre(accept));
      EXPECT_FALSE(panel);
    }
  }
}

TEST_F(PanelsTest, TheToastFadesOnUnscaledTimeAndANewMessageRestartsIt) {
  InfoDialogPanel& toast = Make(settings.InfoDialogPanelTemplate);
  toast.ShowInfoMessage("Too early");
  EXPECT_THAT(log.Errors(),
              ElementsAre("Info Dialog Panel not initialized. Canceling show info message request."));

  toast.Initialize(settings);
  Time::SetScale(0);
  toast.ShowInfoMessage("First");
  Wait(0.5);
  // The first toast is still running here. The new message starts its fade from zero again instead
  // of carrying on from the alpha reached so far.
  toast.ShowInfoMessage("Second");
  EXPECT_EQ(toast.infoMessagePanel->alpha, 0);

  // The rows add up: full alpha is reached at frame 24, still holds at frame 83, is half gone at
  // frame 102 and has run out at frame 120. The last row shows that it stays out.
  const std::pair<int, float> framesThenAlpha[] = {{12, 0.5f}, {12, 1}, {59, 1},
                                                   {19, 0.5f}, {18, 0}, {60, 0}};
  for (const auto& [frames, alpha] : framesThenAlpha) {
    Step(frames);
    EXPECT_NEAR(toast.infoMessagePanel->alpha, alpha, 0.001);
  }
  EXPECT_EQ(toast.infoMessageText->GetText(), "Second");
}

TEST_F(PanelsTest, TheToastStaysOnTheScreenAndLetsTapsThrough) {
  Button& behind = ui::MakeButton(ui::MakeCanvas(Game().Root(), "Game"), "Behind",
                                  ui::At(align::Top, {}, {400, 100}), nullptr);
  // Position 1 is the upper end of the screen, where a toast centred on that point would stick out
  // by half its height. It has to be moved down until its upper edge meets the screen's.
  settings.InfoDialogVerticalPosition = 1;
  InfoDialogPanel& toast = Make(settings.InfoDialogPanelTemplate);
  toast.Initialize(settings);
  toast.ShowInfoMessage("No video is available right now.");
  Wait(0.5);
  EXPECT_NEAR(toast.infoMessagePanel->GetRect().ScreenBounds().max.y, Screen::Height(), 0.5);
  EXPECT_TRUE(CanTap(behind));
}

TEST_F(PanelsTest, AdminLinesAddedWhileHiddenAreOrderedUpdatedAndCopied) {
  AdminPanel& panel = Make(settings.AdminPanelTemplate);
  panel.Object().SetActive(false);
  LineItemAdminPanelItem& first = panel.AddAdminPanelItemWithLineItem("Installation", "pending");
  // The 0 is the place in the list, so this later line goes above the first one. Y grows upwards,
  // hence the greater y expected below.
  LineItemAdminPanelItem& second = panel.AddAdminPanelItemWithLineItem("Token", std::string(160, 'x'), 0);
  first.UpdateInfo("Installation", "abc-123");
  panel.ShowPanel();
  Step();

  EXPECT_GT(CenterOf(second).y, CenterOf(first).y);
  EXPECT_THAT(ShownTexts(), Contains("Installation : \nabc-123"));
  Tap(*first.copyButton);
  EXPECT_EQ(SystemServices::Current().ClipboardText(), "abc-123");
  Tap("AdminPanel/closeButton");
  EXPECT_FALSE(IsShown(first));
}

TEST_F(PanelsTest, AnAdminItemIsMadeFromItsNamedTemplate) {
  // The factory names the object "New", so finding "Initialized" proves that the panel called the
  // hook after making the item.
  struct Item : AdminPanelItem {
    void OnInitialized() override { Object().SetName("Initialized"); }
  };
  AdminPanel& panel = Make(settings.AdminPanelTemplate);
  panel.itemTemplates["Own"] = [](SceneObject& parent) -> AdminPanelItem& {
    return ui::Make<Item>(parent, "New");
  };
  panel.AddAdminPanelItemWithTemplate("Own");
  // A name without a template adds no item and leaves a warning, so the parent keeps its single
  // child.
  panel.AddAdminPanelItemWithTemplate("Other");

  ASSERT_EQ(panel.adminPanelItemParent->Children().size(), 1u);
  EXPECT_EQ(panel.adminPanelItemParent->Children()[0]->Name(), "Initialized");
  EXPECT_THAT(log.Warnings(), ElementsAre("Other not found at Resources folder!"));
}

TEST_F(PanelsTest, FullScreenDummyAdsStopTimeUntilTheyAreClosed) {
  DummyRewardedAd& rewarded = Make(settings.DummyRewardedAdTemplate);
  DummyInterstitialAd& interstitial = Make(settings.DummyInterstitialAdTemplate);
  EXPECT_TRUE(ShownTexts().empty());

  std::vector<bool> claims;
  // The next ad is shown from inside the first one's callback. Were the time scale restored after
  // the callback instead of before it, the second ad would run with the game moving.
  rewarded.ShowAd([&](bool claimed) {
    claims.push_back(claimed);
    rewarded.ShowAd([&](bool claimedNext) { claims.push_back(claimedNext); });
  });
  Tap("DummyRewardedAd/claimButton");
  EXPECT_EQ(Time::Scale(), 0) << "the callback has shown the next ad";
  Tap("DummyRewardedAd/closeButton");
  EXPECT_THAT(claims, ElementsAre(true, false));
  EXPECT_EQ(Time::Scale(), 1);

  interstitial.ShowAd();
  EXPECT_EQ(Time::Scale(), 0);
  Tap("DummyInterstitialAd/closeButton");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(ShownTexts().empty());
}

TEST_F(PanelsTest, TheDummyBannerTakesItsHeightInPixelsAndKeepsItForZero) {
  DummyBannerAd& banner = Make(settings.DummyBannerAdTemplate);
  const Target background("DummyBannerAd/backgroundImage");
  // The second round passes 0 and still expects the 50 pixels of the first.
  for (const float height : {50.0f, 0.0f}) {
    banner.ShowAd(height);
    Step();
    EXPECT_NEAR(RectTransform::Of(background.object).ScreenBounds().Size().y, 50, 0.01);
    banner.HideAd();
    EXPECT_FALSE(IsShown(background));
  }
}

}  // namespace
}  // namespace vantorel::sdk
