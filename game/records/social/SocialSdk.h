#pragma once
// What the social room shares: the platform's social-network client, when the run has one,
// and the answer to the SDK covering the game. While it covers the game the time scale is 0;
// when the game shows again the scale it had before is back, so a stage paused or slowed
// under the cover stays so. A "shown" without a cover before it changes nothing.
namespace engine {
class SocialNetwork;
}

namespace social_sdk {

engine::SocialNetwork* Client();
void OnHide(bool isGameShown);

}  // namespace social_sdk
