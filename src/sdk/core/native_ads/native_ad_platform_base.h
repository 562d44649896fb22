/*
 * Sets out what a native ad network must offer and how it reports back. Calls go down through one
 * shared list of operations: the list is a macro that takes another macro, so it yields methods
 * here, in the manager and in the dummy from the same entries. Events go up: a derived platform
 * calls a protected method, which raises the platform's public event, which the manager then
 * relays.
 */
#pragma once

#include <string>
#include <vector>

#include "sdk/core/common/platform_base.h"
#include "sdk/core/common/platform_operations.h"

namespace vantorel::sdk {

// clang-format off
#define VANTOREL_NATIVE_AD_OPERATIONS(X)                                                                \
  X(void, PlayFallbackIfNeeded, (), ())                                                                 \
  X(void, PlayDefaultClip, (), ())                                                                      \
  X(float, GetPlaybackFullness, (const std::string& channel), (channel))                                \
  X(void, ResetTags, (const std::string& channel, const std::vector<std::string>& tags), (channel, tags)) \
  X(void, Resync, (const std::string& channel), (channel))
// clang-format on

// Those of a platform, which its manager raises again as its own. A channel is one surface in the game.
struct NativeAdEvents {
  // The manager's constructor relays these events one by one, so a new event also needs its own
  // Relay line there, or those who listen to the manager won't hear it.
  engine::Event<const std::string&> OnUserMessageAdded;
  engine::Event<const std::string&> OnChannelImpressionEarned;
  engine::Event<const std::string&> OnChannelEmpty;
  engine::Event<const std::string&> OnChannelPlaybackStarted;
  engine::Event<const std::string&> OnChannelPlaybackCompleted;
  engine::Event<> OnReady;
  engine::Event<const std::string&> OnFailed;
  engine::Event<> OnPlaybackStarted;
  engine::Event<> OnPlaybackEmpty;
};

// A network that shows ads on surfaces inside the game.
class NativeAdPlatformBase : public ServicePlatform, public NativeAdEvents {
 public:
  const std::string& PlatformID() const { return _platformId; }
  // Meant for the derived platform's constructor, as in the dummy. Until it is called, PlatformID
  // returns an empty string.
  void SetPlatformID(std::string id) { _platformId = std::move(id); }

  virtual void Initialize(UnifiedConsentStatus status) = 0;
  virtual void DataSharableChanged(UnifiedConsentStatus status) = 0;
  // A new entry in the list reaches this class, the manager and the dummy at once, so the three
  // can't drift apart in names or parameters.
  VANTOREL_NATIVE_AD_OPERATIONS(VANTOREL_ABSTRACT_OPERATION)
  virtual void OnDestroy() = 0;

 protected:
  using ServicePlatform::ServicePlatform;

  void UserMessageAdded(const std::string& message) { OnUserMessageAdded.Raise(message); }
  void ChannelImpressionEarned(const std::string& channel) { OnChannelImpressionEarned.Raise(channel); }
  void ChannelEmpty(const std::string& channel) { OnChannelEmpty.Raise(channel); }
  void ChannelPlaybackStarted(const std::string& channel) { OnChannelPlaybackStarted.Raise(channel); }
  void ChannelPlaybackCompleted(const std::string& channel) { OnChannelPlaybackCompleted.Raise(channel); }
  void Ready() { OnReady.Raise(); }
  void Failed(const std::string& reason) { OnFailed.Raise(reason); }
  void PlaybackStarted() { OnPlaybackStarted.Raise(); }
  void PlaybackEmpty() { OnPlaybackEmpty.Raise(); }

 private:
  std::string _platformId;
};

}  // namespace vantorel::sdk
