#pragma once

#include <jni.h>

#include <string>

#include "platform/Host.h"

namespace jni {

/// The characters of a Java string, in the interface's modified UTF-8; empty for null.
std::string ToNative(JNIEnv* env, jstring text);

/// The host seam over JNI: every command goes to the static `nativeInvoke` of the host's class. It must be used from
/// inside one of that class's native methods, where the thread is attached and the class can be found.
class JavaHost : public engine::Host {
public:
    explicit JavaHost(JNIEnv* env) { env->GetJavaVM(&machine_); }

    /// An exception that the host throws is logged and cleared, and leaves the answer empty.
    std::string Call(const std::string& command, const std::string& argument) override;
    void ShowMessage(const std::string& title, const std::string& text) override;
    void ShowKeyboard(bool shown) override;

private:
    JavaVM* machine_ = nullptr;
};

}  // namespace jni
