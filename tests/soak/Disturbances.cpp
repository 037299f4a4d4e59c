#include "soak/Disturbances.h"

#include "soak/SoakFixture.h"
#include "utils/GameConfig.h"

#include <array>

using namespace std::chrono_literals;

namespace {

// A dotted path into the configuration and the JSON texts that may take the place of its value.
struct Setting {
    const char* path;
    std::vector<const char*> values;
};

/// What the game's makers might publish: other prices, other odds, and lists that grow and shrink.
const std::vector<Setting>& settings()
{
    static const std::vector<Setting> SETTINGS{
        {"SHOP.revivePrices", {"[1]", "[0, 5000]", "[5, 6, 7, 8, 9, 10, 11]"}},
        {"SHOP.shieldPrices", {"[1]", "[900, 2]"}},
        {"SHOP.shopItemPrice", {"1", "50", "4000"}},
        {"SHOP.initialCrystalls", {"0", "500"}},
        {"SHOP.initialMoney", {"0", "3000"}},
        {"SHOP.BlackSheep", {"[1, 1, 1]", "[90000, 100, 100]"}},
        {"SPIN.tokenPrice", {"1", "700"}},
        {"SPIN.initialTokenAmount", {"0", "9"}},
        {"AWARDS.awardTimes", {"[1]", "[1, 2, 3, 4]"}},
        {"CARDS_CHESTS.heroAwardLevels", {"[1, 2, 3, 4, 5, 6, 7, 8]", "[3, 5, 8, 11, 15, 18, 20, 22]"}},
        {"CARDS_CHESTS.levelExp.starExpAmount", {"15", "900"}},
        {"ACHIEVEMENTS.score1.toAchieve", {"1", "1000"}},
        {"ETC.reviveCooldown", {"0", "600"}},
        {"SCORES.tapScore", {"1", "25"}},
        {"TUTORIAL.needTutorial", {"0", "1"}},
        {"DEBUG.shopItemsAreUnlocked", {"0", "1"}},
        {"SHEEP.partFlyProbability", {"0", "1"}},
        {"SHEEP.probabilityToPlaceNewHurt", {"0", "1"}},
        {"SOCIAL.showFacebookLoginReminder", {"[1]", "[2, 3, 4, 5, 6, 7, 8]"}},
        {"BOTS.removeBotsAfterGameplays", {R"({"min": 1, "max": 3})", R"({"min": 200, "max": 300})"}},
    };
    return SETTINGS;
}

} // namespace

// Keeps references to both, so the fixture must outlive this object. A copy of the generator would
// repeat the draws that the fixture makes itself.
Disturbances::Disturbances(SoakFixture& game) : m_game(game), m_chance(game.chance) {}

void Disturbances::causeOne()
{
    struct Kind {
        int weight;
        void (Disturbances::*cause)();
    };
    // The weights add up to 39, so a visit to the background comes 8 times in 39. A draw of 10
    // passes over those 8 and, with 2 left, falls on jumpClock.
    static constexpr std::array KINDS{Kind{8, &Disturbances::visitBackground},
                                      Kind{6, &Disturbances::jumpClock},
                                      Kind{6, &Disturbances::changeConfiguration},
                                      Kind{6, &Disturbances::changeService},
                                      Kind{2, &Disturbances::toggleConnection},
                                      Kind{5, &Disturbances::hearFromFriend},
                                      Kind{1, &Disturbances::endVideoUnasked},
                                      Kind{2, &Disturbances::relaunch},
                                      Kind{3, &Disturbances::loseFocus}};
    std::invoke(m_chance.pickWeighted(KINDS).cause, this);
}

void Disturbances::visitBackground()
{
    // Half of the visits begin with a finger on the screen, which is not lifted here before the
    // game goes away.
    if (m_chance.oneIn(2))
        m_game.touchDown(m_game.screenCenter());
    m_game.enterBackground();
    m_game.pass(m_chance.between(0, 30));
    // Jumps before the return, so that the game comes back to another time than it left.
    if (m_chance.oneIn(2))
        jumpClock();
    m_game.enterForeground();
}

/// Another window comes to the front and stays there, until the player clicks the game again.
void Disturbances::loseFocus()
{
    m_game.loseFocus();
}

void Disturbances::jumpClock()
{
    // From ten seconds to 400 days, and backwards one time in three. A jump of 25 hours changes
    // the date at whatever hour it starts; one of 7 hours may not.
    const auto jump = m_chance.pick(std::array<std::chrono::seconds, 6>{10s, 10min, 7h, 25h, 24h * 8, 24h * 400});
    m_game.advanceClock(m_chance.oneIn(3) ? -jump : jump);
}

void Disturbances::changeConfiguration()
{
    const Setting setting = m_chance.pick(settings());
    ConfigDocument& document = m_game.network.configuration;
    // One time in eight all earlier changes are dropped for the built-in document; otherwise the
    // new value is added to them.
    if (m_chance.oneIn(8))
        document = {};
    else
        document.set(setting.path, m_chance.pick(setting.values));
    // The network serves this same document, and the running game gets it at once. The game must
    // accept it, so a new entry in settings() needs values that it takes.
    ASSERT_TRUE(GameConfig::getInstance()->updateConfigData(document.parsed())) << document.fault();
}

void Disturbances::changeService()
{
    using enum StandInService::Behaviour;
    constexpr std::array FAULTS{Down, Garbage, Overflow, Truncated, ProxyPage, ErrorPage};
    // Two times in three the service behaves; each of the six faults comes one time in eighteen.
    const StandInService::Behaviour behaviour = m_chance.oneIn(3) ? m_chance.pick(FAULTS) : Normal;
    // Every third game has a service that tells the truth throughout.
    if (m_game.seed % 3 != 0)
        m_game.serveAs(behaviour);
    m_game.network.slow = m_chance.oneIn(4);
}

void Disturbances::toggleConnection()
{
    // Does not flip the state but draws it anew: online two times in three, whatever it was
    // before.
    m_game.host.java.online = !m_chance.oneIn(3);
}

void Disturbances::hearFromFriend()
{
    const std::vector<std::string> friends = m_game.service.network().friends;
    if (friends.empty())
        return;

    const std::string sender = m_chance.pick(friends);
    m_game.service.edit([&](ServiceModel& model) {
        // Raises the stored best and takes the new total: a best of 40 and a draw of 5 make both
        // bests 45, and the notification carries 45 and 22.
        const int score = model.players[sender].best += m_chance.between(1, 20);
        model.players[sender].dailyBest = score;
        if (m_chance.oneIn(2))
            model.notifications.push_back({StandInService::PLAYER_ID, sender, 1, score, score / 2});
        else
            model.bonuses.push_back({StandInService::PLAYER_ID, sender, sender, 10, m_chance.between(0, 1)});
    });
}

void Disturbances::endVideoUnasked()
{
    // Without a listener there is nobody to tell, and nothing happens.
    if (platform::VideoListener* listener = m_game.host.java.videoListener)
        m_chance.oneIn(2) ? listener->onVideoCompleted() : listener->onVideoFail();
}

void Disturbances::relaunch()
{
    m_game.relaunch();
}
