#include "JavaHost.h"

#include "base/Log.h"
#include "mirel/JavaBridge.h"
#include "mirel/MRJson.h"

namespace jni {
namespace {

constexpr char kSignature[] = "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;";
/// The class, the two texts and the answer.
constexpr int kReferencesPerCall = 4;

/// Null, with an exception pending, as soon as a step fails; null without one when the host has no such method, which
/// is no failure but a host that answers nothing.
jstring Invoke(JNIEnv* env, const std::string& command, const std::string& argument) {
    jclass host = env->FindClass(kHostClass);
    jmethodID method = host ? env->GetStaticMethodID(host, kHostMethod, kSignature) : nullptr;
    if (!method) {
        env->ExceptionClear();
        return nullptr;
    }
    jstring javaCommand = env->NewStringUTF(command.c_str());
    jstring javaArgument = javaCommand ? env->NewStringUTF(argument.c_str()) : nullptr;
    if (!javaArgument) return nullptr;
    return static_cast<jstring>(env->CallStaticObjectMethod(host, method, javaCommand, javaArgument));
}

}  // namespace

std::string ToNative(JNIEnv* env, jstring text) {
    const char* characters = text ? env->GetStringUTFChars(text, nullptr) : nullptr;
    if (!characters) return {};
    std::string copy = characters;
    env->ReleaseStringUTFChars(text, characters);
    return copy;
}

std::string JavaHost::Call(const std::string& command, const std::string& argument) {
    JNIEnv* env = nullptr;
    if (machine_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return {};

    // One frame of the game may send any number of commands, so each gives its references back at once.
    std::string answer;
    if (env->PushLocalFrame(kReferencesPerCall) == JNI_OK) {
        jstring result = Invoke(env, command, argument);
        if (!env->ExceptionCheck()) answer = ToNative(env, result);
        env->PopLocalFrame(nullptr);
    }
    if (env->ExceptionCheck()) {
        LogWarning("The host threw an exception on %s", command.c_str());
        env->ExceptionDescribe();
        env->ExceptionClear();
    }
    return answer;
}

void JavaHost::ShowMessage(const std::string& title, const std::string& text) {
    Call("ShowMessageBox", MRJson::ArrayOf(title, text)->ToString());
}

void JavaHost::ShowKeyboard(bool shown) { Call("ShowKeyboard", shown ? "[1]" : "[0]"); }

}  // namespace jni
