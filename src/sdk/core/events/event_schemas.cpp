/*
 * Binds the JSON keys of the event records to their fields through pointers to members, for
 * writing and reading alike. The text of a Key is what goes out and what FromJson looks for: a
 * field can be renamed freely, but after a change of text the value in older JSON is passed over
 * as an unknown key. The order of the keys need not follow that of the fields or constructor
 * parameters. EventName is looked up in the scope of the struct whose static member is being
 * initialized, so each schema picks up its own struct's name. IAPItemData has none and is built
 * without EventSchema.
 */
#include "sdk/core/events/event_records.h"
#include "sdk/core/events/record_schema.h"

namespace vantorel::sdk {

// clang-format off
const RecordSchema IAPItemData::Keys{{
    Key("item_amount", &IAPItemData::ItemAmount),
    Key("item_id", &IAPItemData::ItemId),
    Key("item_type", &IAPItemData::ItemType, Length(1, 50)),
}};

// Both bounds of Length are inclusive, so Length(3, 3) asks for exactly 3: "EUR" passes, while ""
// and "EURO" are refused. A cpm of 0 passes and one of -0.5 does not.
const RecordSchema AdImpressionData::Keys = EventSchema(EventName, {
    Key("ad_name", &AdImpressionData::AdName, Length(1, 100)),
    Key("ad_type", &AdImpressionData::AdType),
    Key("placement_id", &AdImpressionData::PlacementId),
    Key("cpm", &AdImpressionData::Cpm, AtLeast(0)),
    Key("cpm_currency", &AdImpressionData::CpmCurrency, Length(3, 3)),
    Key("network", &AdImpressionData::Network, Length(1, 256)),
    Key("screen_name", &AdImpressionData::ScreenName),
});

// With one argument Length names only the lower bound, which here rules out an empty name.
const RecordSchema ClickData::Keys = EventSchema(EventName, {
    Key("screen_name", &ClickData::ScreenName, Length(1)),
    Key("button_name", &ClickData::ButtonName, Length(1)),
});

// The texts may be empty. One of length 257 stops the whole event, the flags included.
const RecordSchema ConsentData::Keys = EventSchema(EventName, {
    Key("is_gdpr_country", &ConsentData::IsGdprCountry),
    Key("gdpr", &ConsentData::GDPR),
    Key("cmp", &ConsentData::CMP),
    Key("notifications_enabled", &ConsentData::NotificationsEnabled),
    Key("att_status", &ConsentData::AttStatus),
    Key("action", &ConsentData::Action, Length(0, 256)),
    Key("type", &ConsentData::Type, Length(0, 256)),
    Key("screen", &ConsentData::Screen, Length(0, 256)),
});

// The lower bounds differ from key to key: "x" is long enough for item_id and reason, but not for
// item_type or reason_action. A transaction_id that is given must be at least 36 long, so a
// shorter id costs the whole event and not just that key.
const RecordSchema DiffData::Keys = EventSchema(EventName, {
    Key("diff_type", &DiffData::DiffType),
    Key("item_id", &DiffData::ItemId, Length(1, 50)),
    Key("item_type", &DiffData::ItemType, Length(2, 50)),
    Key("item_amount", &DiffData::ItemAmount),
    Key("reason", &DiffData::Reason, Length(1, 50)),
    Key("reason_action", &DiffData::ReasonAction, Length(2, 50)),
    Key("reason_id", &DiffData::ReasonId, Length(1, 50)),
    Key("reason_step", &DiffData::ReasonStep),
    Key("reason_event_uuid", &DiffData::ReasonEventUuid, Length(1, 50)),
    Key("transaction_id", &DiffData::TransactionId, Length(36, 256)),
    Key("last_value", &DiffData::LastValue),
});

// Of the numbers, only join_count names a bound: 0 passes and -1 is refused.
const RecordSchema EventData::Keys = EventSchema(EventName, {
    Key("event_id", &EventData::EventId),
    Key("event_type", &EventData::EventType),
    Key("join_type", &EventData::JoinType, Length(0, 50)),
    Key("mission_id", &EventData::MissionId),
    Key("mission_type", &EventData::MissionType, Length(0, 50)),
    Key("claimed_missions", &EventData::ClaimedMissions),
    Key("total_missions", &EventData::TotalMissions),
    Key("mission_status", &EventData::MissionStatus, Length(0, 50)),
    Key("join_count", &EventData::JoinCount, AtLeast(0)),
}, Length(0, 50));

// These keys appear in EventData's schema too, with the same limit on join_type, so a change to
// one list usually concerns the other.
const RecordSchema EventJoinData::Keys = EventSchema(EventName, {
    Key("event_id", &EventJoinData::EventId),
    Key("event_type", &EventJoinData::EventType),
    Key("join_type", &EventJoinData::JoinType, Length(0, 50)),
});

// The entries of items are IAPItemData records, whose keys and limits are in the first schema
// above.
const RecordSchema BundleJoinData::Keys = EventSchema(EventName, {
    Key("bundle_id", &BundleJoinData::BundleId, Length(0, 128)),
    Key("bundle_type", &BundleJoinData::BundleType, Length(1, 50)),
    Key("bundle_name", &BundleJoinData::BundleName, Length(1, 200)),
    Key("screen_name", &BundleJoinData::Screen),
    Key("items", &BundleJoinData::Items),
});

// A receipt of length 2049 is not cut short: it makes the whole purchase event fail. The price and
// local_price may be 0 but not negative, and a local_currency that is given must have a length of
// 3.
const RecordSchema IAPData::Keys = EventSchema(EventName, {
    Key("product_name", &IAPData::ProductName, Length(1, 128)),
    Key("product_id", &IAPData::ProductId, Length(1, 128)),
    Key("product_type", &IAPData::ProductType, Length(1, 50)),
    Key("price", &IAPData::Price, AtLeast(0)),
    Key("local_price", &IAPData::LocalPrice, AtLeast(0)),
    Key("local_currency", &IAPData::LocalCurrency, Length(3, 3)),
    Key("receipt_info", &IAPData::ReceiptInfo, Length(0, 2048)),
    Key("items", &IAPData::items),
    Key("duplicate_receipt", &IAPData::DuplicateReceipt),
    Key("screen_name", &IAPData::ScreenName, Length(0, 128)),
});

// Each level is checked on its own, so an old level of 5 with a new level of 1 meets both bounds,
// and a drop in level is not refused. A progress_detail that is given cannot be empty.
const RecordSchema LevelData::Keys = EventSchema(EventName, {
    Key("old_level", &LevelData::OldLevel, AtLeast(0)),
    Key("new_level", &LevelData::NewLevel, AtLeast(1)),
    Key("progress_type", &LevelData::ProgressType),
    Key("progress_detail", &LevelData::ProgressDetail, Length(1, 50)),
    Key("level_id", &LevelData::LevelId),
    Key("level_session_id", &LevelData::LevelSessionId),
    Key("level_time", &LevelData::LevelTime),
});

// Neither key names a limit, so the length of log_type is not bounded here.
const RecordSchema LogData::Keys = EventSchema(EventName, {
    Key("log_type", &LogData::LogType),
    Key("message", &LogData::Message),
});

// The client_ip is checked for its written form, not for its length. The country must have a
// length of exactly 2 and os_version at least 2, so a default-made session, where both are empty,
// cannot be written. An install_source may be empty, while a username that is given may not.
const RecordSchema SessionData::Keys = EventSchema(EventName, {
    Key("client_ip", &SessionData::ClientIp, Written(Limit::Form::IpAddress)),
    Key("identifications", &SessionData::Identifications),
    Key("is_notification_login", &SessionData::IsNotificationLogin),
    Key("notification_id", &SessionData::NotificationId, Length(0, 512)),
    Key("country", &SessionData::Country, Length(2, 2)),
    Key("os_version", &SessionData::OSVersion, Length(2, 100)),
    Key("notifications_enabled", &SessionData::NotificationsEnabled),
    Key("is_gdpr_country", &SessionData::IsGDPRCountry),
    Key("gdpr", &SessionData::GDPR),
    Key("cmp", &SessionData::CMP),
    Key("att_status", &SessionData::ATTStatus),
    Key("username", &SessionData::Username, Length(1, 256)),
    Key("install_source", &SessionData::InstallSource, Length(0, 50)),
});

// The flag and the token are checked apart: is_referred may be true while reference_token is
// empty.
const RecordSchema SignUpData::Keys = EventSchema(EventName, {
    Key("client_ip", &SignUpData::ClientIp),
    Key("is_referred", &SignUpData::IsReferred),
    Key("reference_token", &SignUpData::ReferenceToken, Length(0, 512)),
});

// The detail has more room than the other texts: one of length 120 passes there, but would be
// refused as a reason.
const RecordSchema SocialData::Keys = EventSchema(EventName, {
    Key("type", &SocialData::Type, Length(0, 50)),
    Key("action", &SocialData::Action, Length(0, 50)),
    Key("reason", &SocialData::Reason, Length(0, 50)),
    Key("detail", &SocialData::Detail, Length(0, 200)),
}, Length(0, 50));

// No key names a limit, so step 0 and empty names are not held back here.
const RecordSchema TutorialData::Keys = EventSchema(EventName, {
    Key("step", &TutorialData::Step),
    Key("step_name", &TutorialData::StepName),
    Key("tutorial_name", &TutorialData::TutorialName),
});

// A level of 0 passes and -1 is refused. The progression_type has to be 1 to 50 long, so it must
// be set before a default-made record can be written.
const RecordSchema UpgradeData::Keys = EventSchema(EventName, {
    Key("progression_type", &UpgradeData::ProgressionType, Length(1, 50)),
    Key("progression_id", &UpgradeData::ProgressionId),
    Key("progression_level", &UpgradeData::ProgressionLevel, AtLeast(0)),
    Key("upgrade_type", &UpgradeData::UpgradeType),
});
// clang-format on

}  // namespace vantorel::sdk
