package org.brackenfold;

import java.util.StringJoiner;

/** The Java side of the bridge, as small as it can be: it writes down every call, and its videos always complete. */
public final class GameActivity {
    static {
        System.loadLibrary("brackenfold");
    }

    private static final StringBuffer journal = new StringBuffer();
    public static volatile boolean broken;
    /** How many more times the game is told that its services may not start yet. */
    public static int refusals;

    public static native void start(
            String assetFolder, String dataFolder, int width, int height, String serviceUrl, String socialUrl);

    public static native void onVideoCompleted();

    public static native void onVideoFail();

    /** One line for each call so far: the method's name, then its arguments between bars. */
    public static String journal() {
        return journal.toString();
    }

    private static void note(Object... parts) {
        if (broken) {
            throw new UnsupportedOperationException();
        }
        StringJoiner line = new StringJoiner("|", "", "\n");
        for (Object part : parts) {
            line.add(String.valueOf(part));
        }
        journal.append(line);
    }

    public static void showLocalNotification(String text, int delaySeconds, int id) {
        note("showLocalNotification", text, delaySeconds, id);
    }

    public static void cancelLocalNotification(String text, int id) {
        note("cancelLocalNotification", text, id);
    }

    public static void cancelActiveNotifications() {
        note("cancelActiveNotifications");
    }

    public static boolean hasInternetConnection() {
        note("hasInternetConnection");
        return true;
    }

    public static boolean canInitSocialServices() {
        note("canInitSocialServices");
        return refusals-- <= 0;
    }

    public static void openMarketUrl() {
        note("openMarketUrl");
    }

    public static void sendFeedback() {
        note("sendFeedback");
    }

    public static String getCountryCode() {
        note("getCountryCode");
        return "NZ";
    }

    public static void Heyzap_Init(String appId) {
        note("Heyzap_Init", appId);
    }

    public static void Heyzap_ShowRewardedVideo() {
        note("Heyzap_ShowRewardedVideo");
        new Thread(GameActivity::onVideoCompleted, "video player").start();
    }

    public static void Heyzap_TryFetchVideo() {
        note("Heyzap_TryFetchVideo");
    }

    public static void resetFocus() {
        note("resetFocus", Thread.currentThread().getName());
    }

    public static void GA_init(String gameKey, String secretKey, int build) {
        note("GA_init", gameKey, secretKey, build);
    }

    public static void GA_sendResourceEvent(String currency, String itemType, String itemId, int flow, float amount) {
        note("GA_sendResourceEvent", currency, itemType, itemId, flow, amount);
    }

    public static void GA_sendProgressEvent(String first, String second, String third, int status, double score) {
        note("GA_sendProgressEvent", first, second, third, status, score);
    }

    public static void GA_sendCustomEvent(String eventId, double value) {
        note("GA_sendCustomEvent", eventId, value);
    }
}
