#include "game/match/audio_reward_link.h"

namespace voravelle {

void AudioRewardLink::Awake() {}
void AudioRewardLink::MatchStarted() {}
void AudioRewardLink::MatchFinished() {}

}  // namespace voravelle
