/*
 * Turns a request tag into one HTTP call to the social server. The device id goes along with each
 * request, in the query of a GET and in the form body of a POST, and the tag is handed to the
 * client with it.
 */
#include "screens/invitation/SocialServer.h"

#include <utility>

#include "BuildSettings.h"
#include "core/HSStatic.h"
#include "data/SceneData.h"
#include "mirel/Strings.h"
#include "mirel/http/AsyncHttpClient.h"

void gAskSocialServer(SocialRequestTag tag, Object* target, Selector<AsyncHttpResponse> callback,
                      const std::string& value) {
    const auto send = [&](const std::string& path, MRBuffer* form) {
        // `callback` is moved away here, so `send` may run only once per call; each case below
        // uses it once.
        gStatic->getDefaultClient()->Request(build_settings::kSocialServer + path, form, target, std::move(callback),
                                             tag);
    };
    const auto get = [&](const std::string& path) { send(path, nullptr); };
    const auto post = [&](const std::string& path, const std::string& form) { send(path, MRBuffer::New(form)); };

    // Escaped, because an "&" or "=" inside a value would otherwise split it into further
    // parameters.
    const std::string device = mrUrlEncode(Player().getDeviceID());
    switch (tag) {
        case kRequestCreateCode: post("/create", "dev_id=" + device); break;
        case kRequestValidateStatus: get("/validate_status?dev_id=" + device); break;
        case kRequestInviteCount: get("/get?dev_id=" + device); break;
        case kRequestGetReward: post("/get_reward", "dev_id=" + device + "&type=" + mrUrlEncode(value)); break;
        case kRequestValidate: post("/validate", "self=" + device + "&value=" + mrUrlEncode(value)); break;
    }
}
