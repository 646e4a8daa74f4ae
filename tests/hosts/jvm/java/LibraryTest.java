package com.zorvic.english;

import static com.zorvic.english.Rig.check;
import static com.zorvic.english.Rig.checkCalled;
import static com.zorvic.english.Rig.elsewhere;

import java.util.concurrent.CompletableFuture;

/** The library as it ships, from start to stop. */
final class LibraryTest {
    public static void main(String[] arguments) throws Exception {
        try (Rig rig = new Rig(arguments)) {
            starts(rig);
            signsInThroughANetwork(rig);
            takesNativesFromAnyThread(rig);
            followsTheLifecycle(rig);
        }
    }

    private static void starts(Rig rig) throws Exception {
        checkCalled("EngineHelper.setContextAttributes[8, 8, 8, 8, 16, 8]", "AnalyticsHelper.setCurrentUserID[]",
                "ConnectionStatusHelper.checkConnection");
        rig.runUntil("the tracking report", () -> rig.control("requests?path=/api2/user/track").contains("POST"));
        rig.runUntilShown("LoginSlides");
    }

    /** Comes before the links, which a guest's app ignores. */
    private static void signsInThroughANetwork(Rig rig) throws Exception {
        elsewhere(() -> {
            FBHelper.loginError();
            GPHelper.loginSuccess("4/code", "demo@example.com");
        });
        rig.runUntilCalled("AnalyticsHelper.setCurrentUserID[101]");
    }

    private static void takesNativesFromAnyThread(Rig rig) throws Exception {
        Calls.clear();
        elsewhere(() -> {
            ConnectivityReceiver.disconnectEvent();
            ConnectivityReceiver.connectEvent();
            CarrotQuestHelper.setChatId("chat-7");
            CarrotQuestHelper.sendIds();
            AudioPlayer.endPlayEvent(-1);
            VideoHelper.onVideoEvent(-1, 3);
            NativeAlert.alertDidDismiss(null, -1);
            OpenAppHelper.setQVOpenParameters(null);
            AppActivity.backKeyPressed();
            AppActivity.updateOrientation(Rig.HEIGHT, Rig.WIDTH);
            AppActivity.pushReceivedNative("https://example.com/ёж🦔");
        });
        rig.runUntilCalled("EngineHelper.openURL[https://example.com/ёж🦔]");
        checkCalled("ConnectionStatusHelper.checkConnection", "IDHelper.getGAID");
        check(rig.screenshot().getWidth() == Rig.HEIGHT, "the stage has turned");

        Throwable refusal = CompletableFuture.runAsync(Engine::frame).handle((none, thrown) -> thrown.getCause()).get();
        check(refusal instanceof IllegalStateException, "a frame on a foreign thread is refused");
    }

    private static void followsTheLifecycle(Rig rig) throws Exception {
        Engine.pause();
        Calls.clear();
        AppActivity.pushReceivedNative("https://example.com/later");
        Engine.frame();
        check(!Calls.has("EngineHelper.openURL"), "nothing runs in the background");
        elsewhere(Engine::resume);
        rig.runUntilCalled("EngineHelper.openURL[https://example.com/later]");
        checkCalled("ConnectionStatusHelper.checkConnection");
    }
}
