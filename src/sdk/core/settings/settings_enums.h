// The enumerations that settings fields take. A settings file writes them by member name.
#pragma once

#include "sdk/core/text/enum_names.h"

namespace vantorel::sdk {

// The kind of service that a module supplies. 6 is reserved.
enum class ModuleType {
  Base = 0,
  Core = 1,
  Ad = 2,
  NativeAd = 3,
  Analytic = 4,
  AppTracking = 5,
  RemoteNotification = 7,
  LocalNotification = 8,
  RemoteConfig = 9,
  BackendService = 10,
  SocialGroup = 11,
  HelpDesk = 12,
  Authentication = 13,
  AudioAd = 14,
  CrashMonitoring = 15,
};
VANTOREL_ENUM_NAMES(ModuleType, Base, Core, Ad, NativeAd, Analytic, AppTracking, RemoteNotification,
                    LocalNotification, RemoteConfig, BackendService, SocialGroup, HelpDesk, Authentication,
                    AudioAd, CrashMonitoring)

enum class GameType { HyperCasual, Casual };
VANTOREL_ENUM_NAMES(GameType, HyperCasual, Casual)

enum class VTTrackingEnvironment { Sandbox, Production };
VANTOREL_ENUM_NAMES(VTTrackingEnvironment, Sandbox, Production)

enum class BannerPosition {
  TopLeft,
  TopCenter,
  TopRight,
  Centered,
  CenterLeft,
  CenterRight,
  BottomLeft,
  BottomCenter,
  BottomRight,
};
VANTOREL_ENUM_NAMES(BannerPosition, TopLeft, TopCenter, TopRight, Centered, CenterLeft, CenterRight,
                    BottomLeft, BottomCenter, BottomRight)

enum class ConsentRequirement { None, GDPR, PrivacyPolicy };
VANTOREL_ENUM_NAMES(ConsentRequirement, None, GDPR, PrivacyPolicy)

// How local notifications are queued. The values are flags.
enum class OperatingMode {
  NoQueue = 0,
  Queue = 1,
  ClearOnForegrounding = 2,
  QueueAndClear = 3,
  RescheduleAfterClearing = 4,
  QueueClearAndReschedule = 7,
};
VANTOREL_ENUM_NAMES(OperatingMode, NoQueue, Queue, ClearOnForegrounding, QueueAndClear,
                    RescheduleAfterClearing, QueueClearAndReschedule)

}  // namespace vantorel::sdk
