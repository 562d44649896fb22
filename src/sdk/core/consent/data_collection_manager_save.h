#pragma once

#include "engine/io/preferences.h"
#include "sdk/core/common/consent.h"
#include "sdk/core/save/save_definition.h"

namespace vantorel::sdk {

struct DataCollectionManagerSave {
  static constexpr const char* ConsentStatusPrefsKey = "GDPRConsentStatus";

  // A GDPRConsentStatus.
  int ConsentStatus = engine::Preferences::GetInt(ConsentStatusPrefsKey);
  // A refusal only counts where the GDPR applies, so one from an older version brings that along. Every
  // other install looks it up.
  int GDPRComplianceResult = static_cast<int>(ConsentStatus == static_cast<int>(GDPRConsentStatus::Rejected)
                                                  ? sdk::GDPRComplianceResult::Applies
                                                  : sdk::GDPRComplianceResult::Unknown);

  static SaveDefinition Definition() {
    return {"Vantorel.ZividiruvAVE.Core.DataCollection.DataCollectionManagerSave",
            SaveFieldType::Local,
            {{"ConsentStatus", &DataCollectionManagerSave::ConsentStatus},
             {"GDPRComplianceResult", &DataCollectionManagerSave::GDPRComplianceResult}}};
  }
};

}  // namespace vantorel::sdk
