/*
 * Implements four host interfaces in memory, so that a test can read what was asked and choose
 * what is answered. Calls bump a counter, append to a list or replace a stored value, and queries
 * return public fields that the test may change at any time. RecordingPlatform holds one object of
 * each kind, and services() hands out pointers to them, so it has to outlive whatever uses those
 * pointers.
 */
#pragma once

// Stand-ins for the host. They record what the game asks and never answer by themselves: a test answers through the
// listener that the game gave them, as the real thing would.

#include "platform/Services.h"

#include <algorithm>
#include <string>
#include <vector>

class RecordingJavaBridge : public platform::JavaBridge {
public:
    // Filled by position in showLocalNotification(), so the order of the fields must match the
    // braces there.
    struct Notification {
        std::string text;
        int delaySeconds;
        int id;
    };
    // Three strings in a row are filled by position: swapping two of them here would still compile
    // and would mix up the records.
    struct ResourceEvent {
        std::string currency, itemType, itemId;
        int flow;
        float amount;
    };
    // Also filled by position, with the three progression levels in the order of the call's
    // arguments.
    struct ProgressEvent {
        std::string progression1, progression2, progression3;
        int status;
        double score;
    };
    struct CustomEvent {
        std::string id;
        double value;
    };

    // What it answers.
    bool online = true;
    // Independent of `online`: a test can have a connection and still forbid the social services.
    bool allowsSocialServices = true;
    std::string countryCode = "GB";

    // What it was asked.
    platform::VideoListener* videoListener = nullptr;
    // A list and not a set: booking the same text and id twice leaves two entries.
    std::vector<Notification> bookedNotifications; ///< Those that have not been cancelled.
    std::vector<ResourceEvent> resourceEvents;
    std::vector<ProgressEvent> progressEvents;
    std::vector<CustomEvent> customEvents;
    // These counters only go up; to check a single step, a test compares the values before and
    // after it.
    int marketOpenings = 0;
    int feedbackOpenings = 0;
    int focusResets = 0;
    int adInits = 0;
    int videosShown = 0;
    int videosFetched = 0;
    int gameAnalyticsInits = 0;

    void showLocalNotification(const std::string& text, int delaySeconds, int id) override
    {
        bookedNotifications.push_back({text, delaySeconds, id});
    }
    // Both text and id must match, and all entries that match go. With "A"/1 and "A"/2 booked,
    // cancelling "A"/1 leaves "A"/2; cancelling "B"/1 changes nothing.
    void cancelLocalNotification(const std::string& text, int id) override
    {
        std::erase_if(bookedNotifications,
                      [&](const Notification& each) { return each.text == text && each.id == id; });
    }
    // Empties the whole list, whatever the delays and ids.
    void cancelActiveNotifications() override { bookedNotifications.clear(); }

    // Read afresh at each call, so a test can cut the connection in the middle of a run.
    bool hasInternetConnection() override { return online; }
    bool canInitSocialServices() override { return allowsSocialServices; }
    std::string getCountryCode() override { return countryCode; }
    void openMarketUrl() override { ++marketOpenings; }
    void sendFeedback() override { ++feedbackOpenings; }
    void resetFocus() override { ++focusResets; }

    void initAds(const std::string& /*appId*/) override { ++adInits; }
    // Only counts. No reward or failure follows until the test calls `videoListener` itself, which
    // is null until the game has set it.
    void showRewardedVideo() override { ++videosShown; }
    void fetchVideo() override { ++videosFetched; }
    // Keeps the last listener without owning it, so a test must not call it after the game has
    // destroyed it.
    void setVideoListener(platform::VideoListener* listener) override { videoListener = listener; }

    // The keys and the build number are dropped; only the number of calls can be checked.
    void initGameAnalytics(const std::string& /*gameKey*/, const std::string& /*secretKey*/, int /*build*/) override
    {
        ++gameAnalyticsInits;
    }
    void sendResourceEvent(const std::string& currency, const std::string& itemType, const std::string& itemId,
                           int flow, float amount) override
    {
        resourceEvents.push_back({currency, itemType, itemId, flow, amount});
    }
    void sendProgressEvent(const std::string& progression1, const std::string& progression2,
                           const std::string& progression3, int status, double score) override
    {
        progressEvents.push_back({progression1, progression2, progression3, status, score});
    }
    void sendCustomEvent(const std::string& eventId, double value) override
    {
        customEvents.push_back({eventId, value});
    }
};

class RecordingSocialPlugin : public platform::SocialPlugin {
public:
    // `tag` is kept with the request so that a test can answer through the listener under the tag
    // the game chose.
    struct GraphRequest {
        std::string path, method;
        Parameters parameters;
        std::string tag;
    };

    // What it answers.
    bool loggedIn = false;
    // Not tied to `loggedIn`: a test that simulates a login sets both before it tells the
    // listener.
    std::string userId;

    // What it was asked.
    platform::SocialListener* listener = nullptr;
    int inits = 0;
    int loginRequests = 0;
    // One inner list for each call, so that two requests of one permission differ from one request
    // of two.
    std::vector<std::vector<std::string>> permissionRequests;
    std::vector<GraphRequest> graphRequests;
    std::vector<platform::SocialShare> shares;
    std::vector<std::string> invitationLinks;

    void init() override { ++inits; }
    void setListener(platform::SocialListener* newListener) override { listener = newListener; }
    bool isLoggedIn() override { return loggedIn; }
    std::string getUserId() override { return userId; }
    // Leaves `loggedIn` as it is, so the game stays logged out until the test decides how the
    // login ends.
    void login() override { ++loginRequests; }
    void requestReadPermissions(const std::vector<std::string>& permissions) override
    {
        permissionRequests.push_back(permissions);
    }
    // Nothing is sent; the copy in the list outlives the call's arguments.
    void api(const std::string& path, const std::string& method, const Parameters& parameters,
             const std::string& tag) override
    {
        graphRequests.push_back({path, method, parameters, tag});
    }
    void openShareDialog(const platform::SocialShare& share) override { shares.push_back(share); }
    // Only the link is recorded, not the address of the preview image.
    void inviteFriends(const std::string& appLink, const std::string& /*previewImageUrl*/) override
    {
        invitationLinks.push_back(appLink);
    }
};

class RecordingSharePlugin : public platform::SharePlugin {
public:
    platform::ShareListener* listener = nullptr;
    int inits = 0;
    std::vector<platform::ShareRequest> requests;

    void init() override { ++inits; }
    void setListener(platform::ShareListener* newListener) override { listener = newListener; }
    // The outcome is left open: a test reports success or failure through `listener`.
    void share(const platform::ShareRequest& request) override { requests.push_back(request); }
};

class RecordingAnalyticsPlugin : public platform::AnalyticsPlugin {
public:
    struct Event {
        std::string name;
        Parameters parameters;
    };

    int inits = 0;
    Options options;
    // Follows the latest call: two starts and one end leave the session inactive, as nothing is
    // counted.
    bool sessionActive = false;
    std::vector<Event> events;

    // Compares whole names, case included, and gives 0 when nothing matches.
    [[nodiscard]] int count(const std::string& name) const
    {
        return static_cast<int>(std::ranges::count(events, name, &Event::name));
    }
    /// The parameters of the latest event of that name; none when there was no such event.
    [[nodiscard]] Parameters latest(const std::string& name) const
    {
        // Searches from the back. After "open" with level 1, "close", and "open" with level 2,
        // asking for "open" gives level 2.
        const auto event = std::find_if(events.rbegin(), events.rend(), [&](const Event& e) { return e.name == name; });
        // An event logged without parameters gives the same empty result as no event, so use
        // count() to tell them apart.
        return event == events.rend() ? Parameters{} : event->parameters;
    }

    void init() override { ++inits; }
    // Replaces the options as a whole; nothing of an earlier call is merged in.
    void setOptions(const Options& newOptions) override { options = newOptions; }
    void startSession() override { sessionActive = true; }
    void endSession() override { sessionActive = false; }
    bool hasActiveSession() override { return sessionActive; }
    // Records whether or not a session is active, so a test of that rule must look at
    // `sessionActive` itself.
    void logEvent(const std::string& name, const Parameters& parameters) override
    {
        events.push_back({name, parameters});
    }
};

struct RecordingPlatform {
    RecordingJavaBridge java;
    RecordingSocialPlugin social;
    RecordingSharePlugin share;
    RecordingAnalyticsPlugin analytics;

    // The pointers go in the order of the members of platform::Services and lead into this object,
    // so copying it gives a second set that the game doesn't write to.
    [[nodiscard]] platform::Services services() { return {&java, &social, &share, &analytics}; }
};
