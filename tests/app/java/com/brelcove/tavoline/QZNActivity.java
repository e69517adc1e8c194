package com.brelcove.tavoline;

// A stand-in for the host application's activity: it loads the game's library, starts it headless through
// its native methods (the game opens on its cover), steps frames, presses both pad entry points, opens the
// pad help and presses the back key twice (the first closes the pad help, the second leaves), and prints
// every call the game makes into it, one line each ("info <code>" for an advert, "backButtonClicked" when
// the game asks to leave), for the test that runs it to read.
public final class QZNActivity {
    static native int nativeStart(String assetsFolder, String dataFolder, int width, int height);
    static native void nativeFrame();
    static native void nativeBackKey();
    static native void nativeShutdown();
    static native void padControl(int key);
    static native void showHelp(int value);

    // Called by the game.
    public static void info(int code) {
        System.out.println("info " + code);
    }

    public static void backButtonClicked() {
        System.out.println("backButtonClicked");
    }

    public static void main(String[] arguments) {
        System.load(System.getProperty("tavoline.library"));
        if (nativeStart(arguments[0], arguments[1], 960, 540) != 1) {
            System.out.println("start failed");
            System.exit(1);
        }
        for (int frame = 0; frame < 30; ++frame) {
            nativeFrame();
        }
        padControl(97);
        padControl(99);
        showHelp(0);
        nativeBackKey();
        nativeFrame();
        nativeBackKey();
        for (int frame = 0; frame < 30; ++frame) {
            nativeFrame();
        }
        nativeShutdown();
        System.out.println("done");
    }
}
