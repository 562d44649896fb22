/*
 * Drives a playtest with written commands and checks what they do to a sample form, the clock, the
 * phone's state and the error messages. Commands go in through `Run` or `Execute`; results are
 * read from the form's widgets, from the engine's time and network, or from the JSON that `dump`
 * writes to `out`. The playtest has to exist before the form, which hangs on the current runtime's
 * system layer.
 */
#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/time.h"
#include "engine/io/network.h"
#include "playtest/playtest.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "system/sample_form.h"

namespace voravelle {
namespace {

using namespace engine;
namespace test = vantorel::test;
using testing::Contains;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The form lies on the system layer, above whatever the game shows.
class PlaytestCommandsTest : public testing::Test {
 protected:
  // The form is already built when this body runs, so the step takes it through a frame before the
  // first command.
  PlaytestCommandsTest() { playtest.Step(); }

  test::LogCapture log;
  test::TempFolder folder;
  std::stringstream out;
  Playtest playtest{{.seed = 1, .dataDir = folder.Path()}, out};
  test::SampleForm form{Runtime::Current().SystemLayer()};
};

TEST_F(PlaytestCommandsTest, InputTakesTheRealRoutingAndShowsInTheDump) {
  // The `#` inside the typed text is kept, while the one after the drag's numbers starts a remark.
  // Typing "Voro #1!" and one backspace leaves "Voro #1".
  std::istringstream script(R"(
      tap Form/button
      tap Form/field
      type Voro #1!
      key backspace
      drag Form/list 0 120.5  # upwards
      dump)");
  playtest.Run(script);
  EXPECT_EQ(form.field.GetText(), "Voro #1");
  EXPECT_GT(form.list.content->AnchoredPosition().y, 100);
  const Json dump = Json::parse(out.str());
  EXPECT_EQ(dump["texts"]["Form/count"], "Clicks: 1");
  EXPECT_THAT(dump["buttons"].get<std::vector<std::string>>(), Contains("Form/button"));
}

TEST_F(PlaytestCommandsTest, TimeStartsAtTheRealDateAndThePhoneChangesState) {
  EXPECT_NEAR((Time::UtcNow() - SystemClock().UtcNow()).TotalHours(), 0, 1);
  const DateTime start = Time::UtcNow();
  for (const char* line : {"background", "network off", "wait 90", "realtime 0.05"}) playtest.Execute(line);
  // The clock runs on in the background: 90 + 0.05 = 90.05 seconds.
  EXPECT_NEAR((Time::UtcNow() - start).TotalSeconds(), 90.05, 0.005);
  EXPECT_TRUE(Runtime::Current().IsInBackground());
  EXPECT_FALSE(Network::IsReachable());
  for (const char* line : {"foreground", "network on"}) playtest.Execute(line);
  EXPECT_FALSE(Runtime::Current().IsInBackground());
  EXPECT_TRUE(Network::IsReachable());
}

TEST_F(PlaytestCommandsTest, ACommandThatCannotBeCarriedOutSaysWhy) {
  form.field.Object().SetActive(false);
  // The hidden field and this full-size surface over the button are what make the two taps below
  // fail.
  ui::MakeSurface(form.canvas, "Backdrop", ui::Fill(), nullptr);
  const std::pair<const char*, const char*> cases[] = {
      {"jump", "no such command"},
      {"wait", "missing"},
      {"wait -1", "seconds"},
      {"dump all", "no argument"},
      {"key Hyper", "no such key"},
      {"network slow", "on or off"},
      {"drag Form/list 5", "two numbers"},
      {"tap Form/field", "hidden"},
      {"tap Form/button", "covered by \"Backdrop\""},
      {"shot /no/such/folder/a.png", "cannot be written"},
  };
  for (const auto& entry : cases) {
    EXPECT_THAT([&] { playtest.Execute(entry.first); },
                ThrowsMessage<std::exception>(HasSubstr(entry.second)));
  }
  // A refused tap must not click through the backdrop.
  EXPECT_EQ(form.clicks, 0);
}

}  // namespace
}  // namespace voravelle
