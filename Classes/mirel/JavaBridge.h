// Commands from the game to its host. An argument is JSON text or empty, and an empty answer means none.
#pragma once

#include <string>

/// The one static method through which a Java host takes commands.
inline constexpr char kHostClass[] = "com/wrenhollow/haulshoal/NativeInterface";
inline constexpr char kHostMethod[] = "nativeInvoke";

/// Any other class or method than the host's is sent nothing and answers nothing.
std::string mrCallJava(const std::string& className, const std::string& methodName, const std::string& command,
                       const std::string& argument);
std::string mrCallJavaSimple(const std::string& command, const std::string& argument = {});

/// Does nothing: the host's commands arrive through `HSStatic::CallMainThread`.
void gJavaCallback(const std::string& command, const std::string& argument);

/// What the host knows of the device under `key`: "GetModel", "device_id", "version_name" and the like.
std::string gGetSystemInfo(const std::string& key);
