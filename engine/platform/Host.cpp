/*
 * Holds the one installed host and falls back on a built-in one whose answers are empty, so
 * callers of `Get` need no null check.
 */
#include "platform/Host.h"

#include "base/Log.h"

namespace engine {
namespace {

class AbsentHost : public Host {
public:
    std::string Call(const std::string& /*command*/, const std::string& /*argument*/) override { return {}; }
};

AbsentHost absentHost;
Host* installed = nullptr;

}  // namespace

void Host::ShowMessage(const std::string& title, const std::string& text) {
    LogWarning("%s: %s", title.c_str(), text.c_str());
}

Host& Host::Get() { return installed ? *installed : absentHost; }

void Host::Install(Host* host) { installed = host; }

}  // namespace engine
