package com.zorvic.english;

/**
 * Runs the app. The thread that calls {@link #start} becomes the UI thread. Methods marked "UI thread" throw
 * IllegalStateException on any other; the rest may be called anywhere, and then take effect with the next frame.
 */
public final class Engine {
    public static final int KEY_BACKSPACE = 0, KEY_DELETE = 1, KEY_LEFT = 2, KEY_RIGHT = 3;
    public static final int KEY_HOME = 4, KEY_END = 5, KEY_RETURN = 6;

    private Engine() {}

    /** Answers at once through EngineHelper.setContextAttributes. Call it before making the OpenGL context. */
    public static native void askContextAttributes();

    /**
     * Starts the app, once in a process, in the thread's OpenGL ES 2 context; without one it draws off screen. An empty
     * base URL means the one that the library was built with.
     */
    public static native void start(int width, int height, String resourceFolder, String writableFolder, String baseUrl);

    /** Moves the app on and draws it. UI thread. */
    public static native void frame();

    /** Saves the stage as a PNG. UI thread. */
    public static native void saveScreenshot(String path);

    /** Cuts the transfers and frees the scene, for good. UI thread. */
    public static native void stop();

    public static native void pause();
    public static native void resume();

    /** The one finger, in pixels from the top left. */
    public static native void touchBegan(float x, float y);
    public static native void touchMoved(float x, float y);
    public static native void touchEnded(float x, float y);
    public static native void touchCancelled();

    public static native void insertText(String text);
    public static native void pressKey(int key);
    public static native void keyboardDismissed();
}
