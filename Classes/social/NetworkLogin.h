#pragma once

#include "platform/Services.h"

#include <optional>
#include <string>

/// Who the player is on the social network: the login, and the profile that is fetched after it.
/// Nothing goes back; once logged in, the player stays so until the app ends.
class NetworkLogin {
public:
    static constexpr const char* PROFILE_TAG = "obtainPlayerInfo";

    struct Profile {
        std::string id;
        std::string name;
        std::string shortName; ///< The first name, or the whole one without it.
        std::string country;   ///< From the device; empty when it names no known country.
    };

    explicit NetworkLogin(const platform::Services& services);

    /// The plug-in has been initialised and may be asked.
    void start() { m_started = true; }
    /// Fetches the profile of a player who is still logged in from an earlier start.
    void update();

    void login();
    void onLogin(bool success, const std::string& message);
    /// True when the text was a profile.
    [[nodiscard]] bool onProfileAnswer(const std::string& text);

    [[nodiscard]] bool isLoggedByAgent() const;
    [[nodiscard]] bool isLogged() const { return isLoggedByAgent() && m_profile; }
    /// Empty until isLogged().
    [[nodiscard]] std::string playerId() const;
    /// Only while isLogged().
    [[nodiscard]] const Profile& profile() const { return *m_profile; }

private:
    void obtainPlayerInfo();
    void requestPermissionsOnce();

    platform::SocialPlugin& m_network;
    platform::JavaBridge& m_java;
    bool m_started = false;
    mutable bool m_loginSeen = false;
    bool m_profileRequested = false;
    std::optional<Profile> m_profile;
};
