#pragma once

#include <string>

/// Passes analytics events to the host.
class WHStatistic {
public:
    static WHStatistic& Get();

    bool init() { return true; }

    void logEvent(const std::string& name);
    /// Events with a value are not passed on.
    void logEvent(const std::string& /*name*/, const std::string& /*value*/) {}
};
