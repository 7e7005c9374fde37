// The requests that the social server understands.
#pragma once

#include <string>

#include "Prelude.h"
#include "mirel/Selector.h"

/// What is asked, and what the body of a 200 answer then holds. Any other code is a refusal.
enum SocialRequestTag : int {
    kRequestCreateCode = 3,      ///< the player's own code
    kRequestValidateStatus = 4,  ///< "1" when a friend's code has been accepted before
    kRequestInviteCount = 5,     ///< the number of invitations to spend
    kRequestGetReward = 6,       ///< nothing: the reward is granted
    kRequestValidate = 7,        ///< nothing: the friend's code is accepted
};

/// The "need input" flag, from the server or the save, of a player who has entered a friend's code.
inline constexpr char kCodeAccepted[] = "1";

/// Asks on behalf of this device, and keeps `target` alive until it has had the answer. `value` is the type of the
/// reward or the friend's code; the other requests have none.
void gAskSocialServer(SocialRequestTag tag, Object* target, Selector<AsyncHttpResponse> callback,
                      const std::string& value = {});
