/*
 * Wraps an event's name in a JSON array and passes the text to Java as "onEvent", with debug lines
 * around both steps.
 */
#include "widgets/WHStatistic.h"

#include "base/Log.h"
#include "mirel/JavaBridge.h"
#include "mirel/MRJson.h"

WHStatistic& WHStatistic::Get() {
    static WHStatistic _shared;
    return _shared;
}

void WHStatistic::logEvent(const std::string& name) {
    LogDebug("WHStatistic::logEvent() 1");
    const MRJson* event = MRJson::ArrayOf(name);
    LogDebug("WHStatistic::logEvent() 2");
    mrCallJavaSimple("onEvent", event->ToString());
    LogDebug("WHStatistic::logEvent() 3");
}
