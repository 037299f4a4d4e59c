#pragma once

#include "apps/common/HttpSocialNetwork.h"
#include "soak/Chance.h"
#include "soak/DeafnessWatch.h"
#include "soak/ReplayableNetwork.h"
#include "support/GameFixture.h"
#include "support/StandInService.h"

#include <set>

/// The game in a world that follows wholly from one seed, with a watch on what must hold in every frame: no balance is
/// negative, no frame hangs, and no screen keeps the player for good.
class SoakFixture : public QuickGameFixture {
public:
    explicit SoakFixture(std::uint32_t worldSeed);
    ~SoakFixture() override;

    [[nodiscard]] static int numberFromEnvironment(const char* name, int fallback);
    [[nodiscard]] static std::uint32_t firstSeed() { return numberFromEnvironment("BRACKENFOLD_SOAK_SEED", 1); }

    Chance chance;
    StandInService service;
    ReplayableNetwork network{service, chance};

    /// Stores what a player has who has played for weeks.
    void presetRichPlayer();
    /// From now on the game may complain of what the service says.
    void expectBadAnswers();
    /// Has the service behave so. Once it lies, the game may complain of what it says until a game is launched that
    /// has heard only the truth.
    void serveAs(StandInService::Behaviour behaviour);
    /// The answers come over the engine's own HTTP thread, whenever they come, so the seed replays the game only
    /// roughly.
    [[nodiscard]] bool usesRealNetwork() const { return !transport; }
    /// Lets a random player loose on the running game for that many seconds of frames, or until the test has failed.
    void play(double seconds);
    /// Runs frames under the watch, with the network and the host answering.
    void pass(int frames);
    /// Ends the game wherever it is and launches it again, up to the splash.
    void relaunch();
    /// The player's touches, which come through the window and which the watch hears.
    void touchDown(engine::Vec2 point, int finger = 0);
    void touchUp(engine::Vec2 point, int finger = 0);

    /// Whether the player has been on one screen for so long that nothing but the screen itself may end the stay.
    [[nodiscard]] bool isLingering() const;
    /// How far the game got and what it showed.
    [[nodiscard]] std::string summary() const;

protected:
    void TearDown() override;

private:
    void populateService();
    void allowComplaints();
    void answerAsHost();
    void watch();
    void watchHearing();

    HttpSocialNetwork m_socialNetwork{service.networkAddress()};
    long m_frames = 0;
    std::string m_place;
    long m_arrivalFrame = 0;
    std::set<std::string> m_screensSeen;
    DeafnessWatch m_hearing;
    bool m_serviceLies = false;
    /// The game may complain of what the service says, since it lied.
    bool m_excused = false;
    /// The test expects bad answers throughout, so no relaunch takes the excuse back.
    bool m_alwaysExcused = false;
};
