package com.wrenhollow.haulshoal;

/**
 * The Java side of libhaulshoal.so; see docs/embedding.md. Everything but {@link #CallNative} belongs to the drawing
 * thread.
 */
public final class NativeInterface {
    /** Serves the game's commands. Null or an empty text is no answer. */
    public interface Services {
        String answer(String command, String argument);
    }

    public static final int TOUCH_BEGAN = 0, TOUCH_MOVED = 1, TOUCH_ENDED = 2, TOUCH_CANCELLED = 3;
    public static final int KEY_BACK = 0, KEY_MENU = 1, KEY_DELETE = 2;

    /** To be set before {@link #Start}. */
    public static volatile Services services = (command, argument) -> "";

    static {
        System.loadLibrary("haulshoal");
    }

    private NativeInterface() {}

    /**
     * Starts the game with a picture of this size. It draws with the thread's current OpenGL ES 2.0 context or, when
     * offscreen, with one of its own and without music. False when it cannot start, or is running already.
     */
    public static native boolean Start(
            String packageFolder, String writableFolder, int width, int height, boolean offscreen);

    /** Runs one frame and scales it into a surface of this many pixels. False once the game has ended. */
    public static native boolean Frame(int surfaceWidth, int surfaceHeight);

    /** One finger, in pixels from the surface's top-left corner. */
    public static native void Touch(int phase, int id, float x, float y);

    public static native void Key(int key);

    /** Text for the field that has the keyboard. */
    public static native void Type(String text);

    /** Saves everything. The context may be lost until {@link #Resume}. */
    public static native void Pause();

    public static native void Resume();

    /** Saves everything and ends the game. */
    public static native void Stop();

    /** Sends a command to the game, from any thread and at any time. */
    public static native String CallNative(String command, String argument);

    /** The library calls this. */
    private static String nativeInvoke(String command, String argument) {
        return services.answer(command, argument);
    }
}
