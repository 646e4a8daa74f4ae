// Every class and method that the library calls or implements, as docs/embedding.md describes them. Each notes its call.
package com.zorvic.english;

import static com.zorvic.english.Calls.note;

import java.io.IOException;
import java.io.InputStream;
import java.net.URI;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;

final class JavaSide {
    static final Class<?>[] CLASSES = {
        AppActivity.class, EngineHelper.class, VideoHelper.class, AudioPlayer.class, NativeAlert.class,
        ConnectionStatusHelper.class, ConnectivityReceiver.class, CookieStore.class, DeviceOrientationHelper.class,
        ClipboardHelper.class, PhoneNumberHelper.class, OpenAppHelper.class, IDHelper.class, AnalyticsHelper.class,
        CarrotQuestHelper.class, FBHelper.class, VKHelper.class, GPHelper.class,
    };
}

final class AppActivity {
    static String getApplicationBundleID() { note(); return "com.zorvic.english"; }
    static String getApplicationVersion() { note(); return "1.0.0"; }
    static String getOSVersion() { return note(); }
    static String getLanguageInfo() { return note(); }
    static String getDeviceManufacturer() { return note(); }
    static boolean isTablet() { note(); return false; }
    static void lockBackKey() { note(); }
    static void unlockBackKey() { note(); }
    static void showHomescreen() { note(); }
    static void enableSleep() { note(); }
    static void disableSleep() { note(); }
    static void requestNotifications() { note(); }

    static native void backKeyPressed();
    static native void updateOrientation(int width, int height);
    static native void pushReceivedNative(String link);
}

final class EngineHelper {
    static void setContextAttributes(int red, int green, int blue, int alpha, int depth, int stencil) {
        note(red, green, blue, alpha, depth, stencil);
    }
    static String getLanguageCode() { note(); return "ru"; }
    static String getModel() { return note(); }
    static boolean openURL(String url) { note(url); return true; }
    static void showMessageBox(String text, String title) { note(text, title); }
    static void showKeyboard(int inputMode, int inputFlag, int returnType) { note(inputMode, inputFlag, returnType); }
    static void hideKeyboard() { note(); }
    static void onCookiesChanged(String cookies) { note(); }

    static native void restoreCookies(String cookies);
}

final class VideoHelper {
    static void createPlayer(int index) { note(); }
    static void removePlayer(int index) { note(); }
    static void setSource(int index, String pathOrUrl) { note(pathOrUrl); }
    static void play(int index) { note(); }
    static void pause(int index) { note(); }
    static void stop(int index) { note(); }
    static void seekTo(int index, int milliseconds) { note(milliseconds); }
    static void setPlaybackSpeed(int index, int percent) { note(percent); }
    static void setUpper(int index) { note(); }
    static int getCurrentPlaybackTimeInMilliseconds(int index) { note(); return 1000; }
    static int getPlayableDurationInMilliseconds(int index) { note(); return 2000; }
    static int getDurationInMilliseconds(int index) { note(); return 3000; }
    static int getVideoWidth(int index) { note(); return 64; }
    static int getVideoHeight(int index) { note(); return 36; }
    static boolean drawFrame(int index, int texture, int width, int height) { note(width, height); return false; }

    static native void onVideoEvent(int index, int event);
}

final class AudioPlayer {
    static void createWithFile(long id, String path) { note(id, path); }
    static void createWithURL(long id, String url) { note(id, url); }
    static void play(long id) { note(id); }
    static void pause(long id) { note(id); }
    static void setRate(long id, float rate) { note(id, rate); }
    static void setCurrentTime(long id, int milliseconds) { note(id, milliseconds); }
    static void setLoop(long id, boolean loop) { note(id, loop); }
    static int getDuration(long id) { note(id); return 2500; }
    static int getCurrentPlayback(long id) { note(id); return 500; }
    static boolean isPlaying(long id) { note(id); return true; }
    static void dealloc(long id) { note(id); }

    static native void endPlayEvent(long id);
}

final class NativeAlert {
    static String showNativeAlert(String title, String message, String negative, String positive, String neutral) {
        note(title, message, negative, positive, neutral);
        return "alert";
    }

    static native void alertDidDismiss(String id, int button);
}

final class ConnectionStatusHelper {
    static String checkConnection(String url) {
        note();
        try (InputStream body = URI.create(url).toURL().openStream()) {
            return new String(body.readAllBytes(), StandardCharsets.UTF_8);
        } catch (IOException unreachable) {
            return "";
        }
    }
    static boolean isWiFi() { note(); return true; }
}

final class ConnectivityReceiver {
    static native void connectEvent();
    static native void disconnectEvent();
}

final class CookieStore {
    static CookieStore getInstance() { note(); return new CookieStore(); }
    void flushCookies() { note(); }
    void clearCookies() { note(); EngineHelper.restoreCookies(""); }
    String getGuestId() { return note(); }
}

final class DeviceOrientationHelper {
    static DeviceOrientationHelper getInstance() { note(); return new DeviceOrientationHelper(); }
    void setLandscapeSupport(int allowed) { note(allowed); }
    void setPortraitOrientation() { note(); }
    void setLandscapeOrientation() { note(); }
    boolean isLandscapeNow() { note(); return false; }
}

final class ClipboardHelper {
    static void copyText(String text) { note(text); }
}

final class PhoneNumberHelper {
    static boolean isValid(String country, String number) { note(country, number); return true; }
    static String getNumber(String country, String number) { return note(country, number); }
    static String getCountryCode(String fullNumber) { return note(fullNumber); }
    static String getNationalNumber(String fullNumber) { return note(fullNumber); }
}

final class OpenAppHelper {
    static boolean openApp(String link) { note(link); return true; }
    static void openNotificationSystemSettings() { note(); }

    static native void setQVOpenParameters(String link);
}

final class IDHelper {
    static String getYandexMetricaDeviceID() { return note(); }
    static String getFirebaseUserPseudoID() { return note(); }
    static String getFirebaseAdvertisingID() { return note(); }
    static String getGAID() { return note(); }
    static String getHOAID() { return note(); }
    static String getAppSetID() { return note(); }
    static String getMyTrackerID() { return note(); }
}

final class AnalyticsHelper {
    static void sendEvent(String name, ArrayList<String> pairs) { note(name, pairs); }
    static void sendExponeaEvent(String name, ArrayList<String> pairs) { note(name, pairs); }
    static void sendAmplitudeEvent(String name, ArrayList<String> pairs) { note(name, pairs); }
    static void trackRegistrationEvent(String subject, ArrayList<String> pairs) { note(subject, pairs); }
    static void trackLoginEvent(String subject, ArrayList<String> pairs) { note(subject, pairs); }
    static void setCurrentUserID(String id) { note(id); }
    static void identifyExponeaCustomer(String id, String appId, String email, String name, String phone) { note(id); }
}

final class CarrotQuestHelper {
    static void openChat() { note(); }
    static void setUserProperties(String email, String name, String phone) { note(email, name, phone); }
    static void logoutCustomer() { note(); }

    static native void setChatId(String id);
    static native void sendIds();
}

final class FBHelper {
    static FBHelper getInstance() { note(); return new FBHelper(); }
    void startLogin() { note(); }
    void logout() { note(); }

    static native void loginSuccess(String token, String userId, String email);
    static native void loginError();
}

final class VKHelper {
    static VKHelper getInstance() { note(); return new VKHelper(); }
    void startLogin() { note(); }
    void logout() { note(); }

    static native void loginSuccess(String token, String userId, String email, String phone);
    static native void loginError();
}

final class GPHelper {
    static GPHelper getInstance() { note(); return new GPHelper(); }
    void startLogin() { note(); }
    void logout() { note(); }

    static native void loginSuccess(String code, String email);
    static native void loginError();
}
