#pragma once

#include "engine/net/HttpClient.h"
#include "support/ConfigDocument.h"

#include <map>

class Chance;
class StandInService;

/// Carries the game's requests to the stand-in service one at a time, each after a random number of frames. Answers
/// overtake one another and come late as on a real network, but in a way that the seed replays.
class ReplayableNetwork {
public:
    ReplayableNetwork(const StandInService& service, Chance& chance) : m_service(service), m_chance(chance) {}

    [[nodiscard]] engine::HttpClient::Transport transport();
    /// Call it once before every frame.
    void deliverDueAnswers();
    /// For when the game that asked has gone.
    void dropRequests() { m_requests.clear(); }

    /// What a download of the configuration gives.
    ConfigDocument configuration;
    /// Answers take seconds, and some never come.
    bool slow = false;
    /// Every other answer is mutated on its way.
    bool mutating = false;

private:
    struct Request {
        std::string url;
        std::function<void(engine::HttpResponse)> onFinished;
    };

    [[nodiscard]] engine::HttpResponse fetch(const std::string& url) const;

    const StandInService& m_service;
    Chance& m_chance;
    long m_frame = 0;
    std::multimap<long, Request> m_requests; ///< By the frame in which they are answered.
};
