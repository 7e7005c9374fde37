/*
 * Sends text commands to the host; the other senders all end in mrCallJava, which lets only the
 * host's own class and method through.
 */
#include "mirel/JavaBridge.h"

#include "mirel/MRJson.h"
#include "platform/Host.h"

std::string mrCallJava(const std::string& className, const std::string& methodName, const std::string& command,
                       const std::string& argument) {
    if (className != kHostClass || methodName != kHostMethod) return {};
    return Host::Get().Call(command, argument);
}

std::string mrCallJavaSimple(const std::string& command, const std::string& argument) {
    return mrCallJava(kHostClass, kHostMethod, command, argument);
}

void gJavaCallback(const std::string& /*command*/, const std::string& /*argument*/) {}

std::string gGetSystemInfo(const std::string& key) {
    // The model is a command of its own with an empty argument list. Another key travels as the
    // argument, so "device_id" is sent as ["device_id"].
    if (key == "GetModel") return mrCallJavaSimple(key, "[]");
    return mrCallJavaSimple("GetSystemInfo", MRJson::ArrayOf(key)->ToString());
}
