// The native methods of java/com/wrenhollow/haulshoal/NativeInterface.java, which documents them.
#include <memory>
#include <random>

#include "JavaHost.h"
#include "base/Random.h"
#include "core/GameApplication.h"
#include "core/HSStatic.h"
#include "input/Keyboard.h"
#include "input/Touch.h"
#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/Window.h"
#include "render/Renderer.h"

namespace {

// The Java side passes these as plain numbers counted from 0, so a cancelled touch is 3. Changing
// the order here means changing it there too.
enum TouchPhase { kTouchBegan, kTouchMoved, kTouchEnded, kTouchCancelled };
enum Key { kKeyBack, kKeyMenu, kKeyDelete };

/// What exists from `Start` until the game has ended.
struct Session {
    explicit Session(JNIEnv* env) : host(env) { Host::Install(&host); }
    // The body runs before any member is destroyed, so the game shuts down while the host is still
    // installed and the drawing context still exists.
    ~Session() {
        Director::Get().Shutdown();
        Host::Install(nullptr);
    }

    // Members are destroyed in reverse order: the game goes before the offscreen context, and the
    // host goes last.
    jni::JavaHost host;
    std::unique_ptr<Window> ownContext;
    GameApplication game;
    Size surface;
};

/// Never destroyed: a process that exits in mid-game does so on a thread that has no drawing context.
std::unique_ptr<Session>& session = *std::make_unique<std::unique_ptr<Session>>().release();

}  // namespace

// The Java runtime finds a native method by this composed name, so the package, class and method
// names must match the Java side exactly.
#define NATIVE_METHOD(Result, name) \
    extern "C" JNIEXPORT Result JNICALL Java_com_wrenhollow_haulshoal_NativeInterface_##name

// The one entry that does not look at the session, so commands are also accepted before the start
// and after the end.
NATIVE_METHOD(jstring, CallNative)(JNIEnv* env, jobject, jstring command, jstring argument) {
    const std::string answer = HSStatic::CallMainThread(jni::ToNative(env, command), jni::ToNative(env, argument));
    return env->NewStringUTF(answer.c_str());
}

NATIVE_METHOD(jboolean, Start)
(JNIEnv* env, jclass, jstring package, jstring writable, jint width, jint height, jboolean offscreen) {
    // A second start is refused and leaves the running game alone.
    if (session) return false;
    session = std::make_unique<Session>(env);
    const Size size{width, height};
    session->surface = size;
    if (offscreen) session->ownContext = Window::OpenOffscreen(size);

    files::SetFolders(jni::ToNative(env, package), jni::ToNative(env, writable));
    SeedRandom(std::random_device{}());
    if (!offscreen) audio::Open();
    // An offscreen start whose context could not be opened stops here, before the director is
    // asked.
    const bool started = (!offscreen || session->ownContext) && Director::Get().Start(session->game, size);
    // The session's destructor also runs the shutdown after a failed start, and a later start
    // finds no session in its way.
    if (!started) session.reset();
    return started;
}

NATIVE_METHOD(jboolean, Frame)(JNIEnv*, jclass, jint surfaceWidth, jint surfaceHeight) {
    // A false answer from the director means that the game has ended. The session is destroyed on
    // this thread, and Java is told by the false below.
    if (session && !Director::Get().RunFrame()) session.reset();
    if (!session) return false;
    session->surface = {surfaceWidth, surfaceHeight};
    if (!Director::Get().isInBackground()) Renderer::Get().Present(session->surface);
    return true;
}

NATIVE_METHOD(void, Touch)(JNIEnv*, jclass, jint phase, jint id, jfloat x, jfloat y) {
    if (!session) return;
    // Uses the surface size of the latest frame, or that of the start before the first frame.
    const Point view = Renderer::Get().WindowToView({x, y}, session->surface);
    switch (phase) {
        case kTouchBegan: return TouchDispatcher::Get().Begin(id, view);
        case kTouchMoved: return TouchDispatcher::Get().Move(id, view);
        case kTouchEnded: return TouchDispatcher::Get().End(id, view);
        // Needs no position. A phase outside the four falls out of the switch and is ignored.
        case kTouchCancelled: return TouchDispatcher::Get().Cancel(id);
    }
}

NATIVE_METHOD(void, Key)(JNIEnv*, jclass, jint key) {
    if (!session) return;
    switch (key) {
        case kKeyBack: return Keyboard::Get().PressBack();
        case kKeyMenu: return Keyboard::Get().PressMenu();
        case kKeyDelete: return Keyboard::Get().DeleteBackward();
    }
}

NATIVE_METHOD(void, Type)(JNIEnv* env, jclass, jstring text) {
    if (session) Keyboard::Get().Type(jni::ToNative(env, text));
}

NATIVE_METHOD(void, Pause)(JNIEnv*, jclass) {
    if (session) Director::Get().EnterBackground();
}

NATIVE_METHOD(void, Resume)(JNIEnv*, jclass) {
    if (session) Director::Get().EnterForeground();
}

NATIVE_METHOD(void, Stop)(JNIEnv*, jclass) {
    if (!session) return;
    // Entering the background is what makes the game save, so it comes before the session is
    // destroyed.
    Director::Get().EnterBackground();
    session.reset();
}
