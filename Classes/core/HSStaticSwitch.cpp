// The remote switch: the configuration server says whether adverts and free cash are on.

#include "BuildSettings.h"
#include "base/Log.h"
#include "core/EventManager.h"
#include "core/HSStatic.h"
#include "mirel/JavaBridge.h"
#include "mirel/MRJson.h"
#include "mirel/Strings.h"
#include "mirel/http/AsyncHttpClient.h"

namespace {

// The two bits are independent: a switch value of 3 turns on adverts and free cash, 2 only free
// cash, and 0 neither.
constexpr int kShowAdsBit = 1;
constexpr int kFreeCashBit = 2;

/// Whether the server answered with a 200; what went wrong is logged.
bool Succeeded(const AsyncHttpResponse* response) {
    LogDebug("http herer:");
    if (!response) {
        LogError("HSStatic::HttpCallback(): response is null");
        return false;
    }
    if (response->getStatus() != kMRHttpOk) return false;
    LogDebug("request_id=%d", response->getTag());
    // A response can have the good status and still carry an HTTP error code, so both are checked.
    if (!response->isSuccess()) LogInfo("HSStatic::HttpCallback(): error code is %d", response->getHttpCode());
    return response->isSuccess();
}

}  // namespace

int HSStatic::Request(const std::string& url, int tag) {
    // The tag comes back with the response, and HttpCallback tells the requests apart by it.
    return defaultClient_->Request(url, nullptr, this, &HSStatic::HttpCallback, tag);
}

void HSStatic::RequestSwitch() {
    // Encoding keeps a character such as & in the value from ending the parameter early.
    const std::string version = mrUrlEncode(gGetSystemInfo("version_name"));
    const std::string channel = mrUrlEncode(gGetSystemInfo("channel"));
    Request(
        mrFormat("%s/config?Channel=%s&Version=%s", build_settings::kConfigServer, channel.c_str(), version.c_str()),
        kRequestSwitch);
}

void HSStatic::HttpCallback(AsyncHttpResponse* response) {
    if (!Succeeded(response)) return;
    const MRBuffer* body = response->getBody();

    if (response->getTag() == kRequestConfig) {
        LogDebug("this is response:%s", body ? body->getData() : "");
        // This answer is only checked for being JSON; nothing is taken from it.
        if (!MRJson::Decode(body)) LogError("HSStatic::HttpCallback():kRequestConfig json is null");
    } else if (response->getTag() == kRequestSwitch) {
        if (const MRJson* answer = MRJson::Decode(body)) {
            LogDebug("%s", answer->ToString().c_str());
            // An answer without this member leaves both flags as they were.
            if (const MRJson* bits = answer->Get("switch")) {
                showAds_ = (bits->GetInt() & kShowAdsBit) != 0;
                freeCash_ = (bits->GetInt() & kFreeCashBit) != 0;
            }
        }
        // The event is posted even if the body did not parse, and then the flags keep their former
        // values. After a failed request nothing is posted, because Succeeded has already ended
        // the call.
        eventManager_->Post(kEventSwitchLoaded);
    }
}

void HSStatic::UsingRedeemCodeCallback(AsyncHttpResponse* response) { Succeeded(response); }
