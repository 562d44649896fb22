/*
 * Checks the rules that pick platform implementations from a table of bundles, a package list and
 * the chosen modules. Each test sets the choice, creates platforms by one of the rules, and tells
 * them apart by their port text. The dummy is the fallback when a rule finds nothing.
 */
#include "sdk/core/common/platform_lookup.h"

#include <gmock/gmock.h>

#include "sdk/core/common/manager_base.h"
#include "support/engine_test.h"

namespace vantorel::sdk {
namespace {

using testing::ElementsAre;

struct ServiceBase : PlatformBase {
  ServiceBase(SdkContext& context, std::string& port) : PlatformBase(context), port(port) {}
  // Tells which registration built the object, since both table entries create the same Adapter
  // class.
  std::string& port;
};
struct Adapter : ServiceBase {
  using ServiceBase::ServiceBase;
};
struct Dummy : ServiceBase {
  explicit Dummy(SdkContext& context) : ServiceBase(context, noPort) {}
  static inline std::string noPort = "dummy";
};
// Registered ahead of an Adapter in the first bundle, to show that entries for another base are
// passed over.
struct OtherService : PlatformBase {
  explicit OtherService(SdkContext& context) : PlatformBase(context) {}
};

class PlatformLookupTest : public test::EngineTest {
 protected:
  struct Host : engine::Component {};

  PlatformLookupTest() {
    table.Bundle("first").Add<OtherService, OtherService>("Other").Add<ServiceBase, Adapter>("A.First",
                                                                                             first);
    table.Bundle("second").Add<ServiceBase, Adapter>("A.Second", second);
  }

  void Choose(bool toggle, std::vector<std::string> bundles) {
    context.modules = ModuleRegistry(table, package, {{{toggle, ModuleType::Analytic, std::move(bundles)}}});
  }
  std::string Single(std::string_view filter = {}) {
    return CreateSinglePlatform<ServiceBase, Dummy>(context, ModuleType::Analytic, filter)->port;
  }
  std::vector<std::string> List() {
    std::vector<std::string> ports;
    for (auto& platform : CreatePlatformList<ServiceBase, Dummy>(context, ModuleType::Analytic, "test")) {
      ports.push_back(platform->port);
    }
    return ports;
  }

  std::string first = "first";
  std::string second = "second";
  ModuleTable table;
  // Lists the second bundle before the first, the reverse of the table, so a result shows which
  // order a rule follows. No table entry exists for "absent".
  ProductionPackage package{{{.name = "Not linked", .packageBundle = "absent"},
                             {.name = "The second", .packageBundle = "second"},
                             {.name = "The first", .packageBundle = "first"}}};
  Settings settings;
  SdkContext context{Spawn<Host>(), settings};
};

TEST_F(PlatformLookupTest, TheSingleRuleFollowsTheModuleListAndTheNameFilter) {
  Choose(true, {"first", "second"});
  // "second" was chosen last but stands earlier in the package list, and it wins.
  EXPECT_EQ(Single(), "second");
  EXPECT_EQ(Single("first"), "first");
  EXPECT_EQ(Single("third"), "dummy");
  EXPECT_TRUE(log.Errors().empty());

  Choose(true, {"absent", "first"});
  // "absent" precedes "first" in the package list. Its missing bundle ends in the dummy rather
  // than moving on to "first".
  EXPECT_EQ(Single(), "dummy");
  EXPECT_TRUE(log.Contains("Could not found absent assembly in our assembly dictionary."));
}

TEST_F(PlatformLookupTest, OneChosenModuleSwitchesOnAllClassesOfAList) {
  Choose(true, {"second"});
  // The list rule needs just one chosen module of the kind; it then takes every matching class, in
  // table order.
  EXPECT_THAT(List(), ElementsAre("first", "second"));
}

TEST_F(PlatformLookupTest, AKindThatIsOffLeavesOnlyTheRuleThatIgnoresTheRegistry) {
  Choose(false, {"first", "second"});
  EXPECT_EQ(Single(), "dummy");
  EXPECT_THAT(List(), ElementsAre("dummy"));
  // This rule looks at the table alone, so it finds the first Adapter although the kind is off.
  // With the empty registry below there is no table to search, hence the dummy.
  EXPECT_EQ((CreatePlatformFromBase<ServiceBase, Dummy>(context)->port), "first");

  context.modules = {};
  EXPECT_TRUE(IsDummyPlatform<Dummy>(*CreatePlatformFromBase<ServiceBase, Dummy>(context)));
}

}  // namespace
}  // namespace vantorel::sdk
