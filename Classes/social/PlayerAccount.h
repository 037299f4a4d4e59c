#pragma once

#include "social/web/WebService.h"

#include <functional>
#include <string>

class NetworkLogin;

/// The player's account on the game's web service: the registration, the login name, and the record of the balances.
class PlayerAccount {
public:
    /// The steps of the account's life that other things wait for.
    struct Events {
        std::function<void()> onRegistrationSent;
        std::function<void()> onRegistered;
        std::function<void()> onRecordReceived;
    };

    PlayerAccount(WebService& service, const NetworkLogin& login, Events events);

    /// Sends the registration and the login name as soon as each can go.
    void update();
    /// The profile has arrived: fetches the record and registers.
    void open();

    [[nodiscard]] bool isRegistered() const { return m_registered; }
    [[nodiscard]] const std::string& enteredLogin() const { return m_enteredLogin; }
    void setEnteredLogin(const std::string& login);
    void submitPlayerInfo();

private:
    void registerPlayerOnServer();
    void onServerRegister(const WebService::Answer& answer);
    void obtainLoginInfo();
    void submitLogin();
    void getPlayerInfoFromServer();
    void onPlayerInfoReceived(const PlayerRecord& record);

    WebService& m_service;
    const NetworkLogin& m_login;
    Events m_events;

    bool m_registrationWanted = false;
    bool m_registered = false;

    std::string m_enteredLogin;
    std::string m_serviceLogin;
    /// The service has told the player's name, or that it has none.
    bool m_loginKnown = false;
    bool m_loginSubmitted = false;

    /// The service has told the player's balances.
    bool m_recordKnown = false;
    bool m_recordPending = false;
    bool m_balancesHeldBack = false;
};
