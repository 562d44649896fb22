/*
 * Fills the facts in layers, each written over the one before: the struct's own defaults, then the
 * locale of the environment, then the `Phone` object of each settings section in the order given.
 * A later section therefore wins over an earlier one.
 */
#include "desktop/phone/phone_facts.h"

#include <cstdlib>

#include "engine/core/strings.h"

namespace vantorel::desktop {

using namespace engine;
using sdk::RuntimePlatform;

namespace {

// From a name such as "de_AT.UTF-8". "C" and "POSIX" name no language.
void ReadLocale(PhoneFacts& facts) {
  // The order is the precedence. The first variable that is set and not empty ends the search even
  // if it yields no locale, so LC_ALL=C keeps the defaults whatever LANG says.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string_view name = value;
    // "de_AT.UTF-8" is cut to "de_AT" and gives "de" and "AT". Without '.' or '@' the search
    // returns npos, and substr keeps the whole name.
    const auto pieces = Split(name.substr(0, name.find_first_of(".@")), '_');
    // A bare "de" is one piece and changes neither field, so a language is not paired with a
    // country from elsewhere.
    if (pieces.size() == 2) {
      facts.LocaleLanguage = pieces[0];
      facts.LocaleCountry = pieces[1];
    }
    return;
  }
}

void ReadKnobs(const JsonReader& knobs, PhoneFacts& facts) {
  // `Platform` is listed by hand because it is read through OneOf; `read` adds the other keys as
  // it goes.
  std::vector<std::string_view> known{"Platform"};
  const auto read = [&](std::string_view key, auto& field) {
    known.push_back(key);
    knobs.Read(key, field);
  };
  if (const auto platform = knobs.Find("Platform")) {
    facts.Platform = platform->OneOf<RuntimePlatform>({{"Android", RuntimePlatform::Android},
                                                       {"IOS", RuntimePlatform::IOS},
                                                       {"Editor", RuntimePlatform::Editor}});
  }
  read("PackageName", facts.PackageName);
  read("ProductName", facts.ProductName);
  read("AppVersion", facts.AppVersion);
  read("ApiLevel", facts.ApiLevel);
  read("Manufacturer", facts.Manufacturer);
  read("Model", facts.Model);
  read("LocaleCountry", facts.LocaleCountry);
  read("LocaleLanguage", facts.LocaleLanguage);
  read("Installer", facts.Installer);
  read("AdvertisingId", facts.AdvertisingId);
  read("LimitAdTracking", facts.LimitAdTracking);
  read("NotificationsEnabled", facts.NotificationsEnabled);
  read("Volume", facts.Volume);
  read("ReviewRequestError", facts.ReviewRequestError);
  read("ReviewLaunchError", facts.ReviewLaunchError);
  read("FailingCalls", facts.FailingCalls);
  // Has to follow the last `read`, since a key not yet in `known` would count as not allowed.
  knobs.AllowOnly(known);
}

}  // namespace

PhoneFacts PhoneFacts::FromSettings(const std::vector<JsonReader>& desktopSections) {
  PhoneFacts facts;
  ReadLocale(facts);
  for (const JsonReader& section : desktopSections) {
    if (const auto knobs = section.Find("Phone")) ReadKnobs(*knobs, facts);
  }
  return facts;
}

}  // namespace vantorel::desktop
