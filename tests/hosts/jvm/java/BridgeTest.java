package com.zorvic.english;

import static com.zorvic.english.Rig.checkCalled;
import static com.zorvic.english.Rig.elsewhere;

import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

/** The other half is probe.cpp. */
final class Probe {
    static native void callEverything();
    static native void callBadly();
    static native void callFromNativeThread();
    static native void echo(boolean flag, int number, long wide, float fraction, String text, ArrayList<String> texts);
    static native void showPad();

    static void report(String finding) { Calls.note(finding); }
    static String fail() { throw new UnsupportedOperationException(); }
    static String nothing() { return null; }
    static ArrayList<String> reverse(ArrayList<String> texts) { Collections.reverse(texts); return texts; }
}

final class AbsentMethods {}

/** Every call of the bridge, in both directions. */
final class BridgeTest {
    public static void main(String[] arguments) throws Exception {
        try (Rig rig = new Rig(arguments)) {
            carriesEveryType();
            survivesAFaultyJavaSide();
            takesInputFromAnotherThread(rig);
            reachesEveryMethod(rig);
        }
    }

    private static void checkReported(String... findings) {
        for (String finding : findings) checkCalled("Probe.report[" + finding + "]");
    }

    private static void carriesEveryType() {
        Probe.echo(true, -7, 1L << 40, 0.25f, "ё🦔", new ArrayList<>(List.of("a", "b")));
        Probe.callFromNativeThread();
        checkReported("1 -7 1099511627776 0.25 6 ё🦔 b", "reversed b");
    }

    private static void survivesAFaultyJavaSide() {
        Probe.callBadly();
        checkReported("no class: ", "no method: ", "no instance: ", "thrown: ", "null: ");
    }

    private static void takesInputFromAnotherThread(Rig rig) throws Exception {
        Probe.showPad();
        elsewhere(() -> {
            Engine.insertText("ёж🦔!");
            Engine.pressKey(Engine.KEY_BACKSPACE);
            Engine.keyboardDismissed();
            Engine.touchBegan(1, 1);
            Engine.touchCancelled();
            Engine.touchBegan(300, 40);
            Engine.touchMoved(310, 100);
            Engine.touchEnded(310, 100);
        });
        rig.runUntilCalled("Probe.report[from 300 600 to 310 540: ёж🦔]");
    }

    private static void reachesEveryMethod(Rig rig) throws Exception {
        Probe.callEverything();
        elsewhere(() -> NativeAlert.alertDidDismiss("alert", -1));
        rig.runUntilCalled("Probe.report[confirmed]");
        rig.runUntilCalled("EngineHelper.onCookiesChanged");

        for (Class<?> type : JavaSide.CLASSES) {
            for (Method method : type.getDeclaredMethods()) {
                if (Modifier.isNative(method.getModifiers())) continue;
                checkCalled(type.getSimpleName() + "." + method.getName() + "[");
            }
        }
        checkCalled("ClipboardHelper.copyText[ёж 🦔]", "AudioPlayer.setRate[1099511627776, 1.5]",
                "AudioPlayer.setLoop[1099511627776, true]", "VideoHelper.setPlaybackSpeed[125]",
                "AnalyticsHelper.sendEvent[event, [key, value]]", "NativeAlert.showNativeAlert[title, message, no, yes, ]");
        checkReported("getOSVersion", "getGuestId", "tablet 0, wifi 1, landscape 0", "audio 0.5 of 2.5, 1",
                "video 1 of 2 of 3");
    }
}
