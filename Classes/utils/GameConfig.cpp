/*
 * Loads configuration documents, keeps their parsed values and answers lookups in them.
 * Construction applies the saved copy or else the built-in document, then starts the web request.
 * Text from each of these sources takes the same path through applyText() and updateConfigData(),
 * which checks the version, parses into a copy, swaps it in and then tells the listeners.
 */
#include "utils/GameConfig.h"

#include "AppScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "objects/character/SheepObject.h"
#include "utils/ConfigurableObject.h"
#include "utils/GameUtils.h"
#include "utils/config/ConfigDownload.h"
#include "utils/config/ConfigParser.h"
#include "utils/json/JsonConverter.h"

using namespace engine;

namespace {

constexpr const char* SAVED_COPY = "config_web.cfg";

/// Two rows of a table, and how far a time lies from the first to the second.
template <typename Row>
struct Segment {
    Row from;
    Row to;
    float factor = 0.f;

    [[nodiscard]] float between(float a, float b) const { return a + factor * (b - a); }
};

// In a table with the times 0, 10 and 30, time 15 falls between the last two rows with a factor of
// 0.25. Time 10 matches the first pair with factor 1, which gives the same row. Two rows with
// equal times give factor 0 instead of a division by zero.
template <typename Row>
Segment<Row> findSegment(std::span<const Row> table, float time)
{
    // Written as `i + 1 < size` because `size - 1` would wrap around for an empty table.
    for (std::size_t i = 0; i + 1 < table.size(); ++i) {
        const Row& from = table[i];
        const Row& to = table[i + 1];
        if (from.time <= time && time <= to.time)
            return {from, to, to.time > from.time ? (time - from.time) / (to.time - from.time) : 0.f};
    }
    // With the last row at both ends, interpolation returns that row's numbers. A table of a
    // single row always ends here, and an empty one gives a default row.
    return table.empty() ? Segment<Row>{} : Segment<Row>{table.back(), table.back()};
}

} // namespace

GameConfig::GameConfig(const std::string& serviceAddress, const std::string& fallbackAddress)
{
    engine::log("creating config");
    // Set before any document is applied, so that code reached from there can already find this
    // object through getInstance().
    instance = this;
    loadStartUpDocument();
    loadCountries();
    loadConfigFromWeb(serviceAddress, fallbackAddress);
}

GameConfig::~GameConfig()
{
    // Cleared before the members are destroyed, so a ConfigurableObject that dies later finds null
    // and does not touch the vanished listener list.
    instance = nullptr;
}

const std::vector<ColorLevelPreset>& GameConfig::colorPresets(Season season) const
{
    return m_values.colorPresets.at(seasonIndex(season));
}

float GameConfig::getTimeData(std::span<const TimeData> table, float time)
{
    const auto segment = findSegment(table, time);
    return segment.between(segment.from.value, segment.to.value);
}

MinMaxData GameConfig::getTimeMinMaxData(float time) const
{
    const auto segment = findSegment<TimeMinMaxData>(sheep().amountOfSwipesDependingOnTime, time);
    return {segment.between(segment.from.range.min, segment.to.range.min),
            segment.between(segment.from.range.max, segment.to.range.max)};
}

void GameConfig::getJumpSlomo(float time, float& minY, float& maxY, float& slomo) const
{
    const auto segment = findSegment<JumpSlomoData>(sheep().jumpSlomo, time);
    minY = segment.between(segment.from.minY, segment.to.minY);
    maxY = segment.between(segment.from.maxY, segment.to.maxY);
    slomo = segment.between(segment.from.slomo, segment.to.slomo);
}

int GameConfig::getAchievementData(std::string_view id) const
{
    const auto entry = achievements().byId.find(id);
    // An unknown id fails the check and counts as 0.
    return check(entry != achievements().byId.end()) ? entry->second.toAchieve : 0;
}

int GameConfig::getAchievementReward(std::string_view id) const
{
    const auto entry = achievements().byId.find(id);
    return check(entry != achievements().byId.end()) ? entry->second.reward : 0;
}

std::vector<int> GameConfig::getShopValues(std::string_view characterName) const
{
    const auto row = shop().characters.find(characterName);
    return row != shop().characters.end() ? row->second : std::vector<int>{};
}

void GameConfig::clearHeroAwardLevel(int sheepId)
{
    std::vector<int>& levels = m_values.cardsChests.heroAwardLevels;
    // Ids count from 1: id 3 marks index 2. An id outside the list changes nothing.
    if (sheepId >= 1 && sheepId <= std::ssize(levels))
        levels[sheepId - 1] = -1;
}

std::string GameConfig::getCountry(const std::string& code) const
{
    const auto country = m_countries.find(code);
    return country != m_countries.end() ? country->second : "";
}

bool GameConfig::testConfigVersion(const JsonValue& document)
{
    // The fallback of -1 can never equal the expected version, so a document without a version is
    // refused.
    return document["version"].asInt(-1) == EXPECTED_VERSION;
}

bool GameConfig::updateConfigData(const JsonValue& document)
{
    if (!testConfigVersion(document))
        return false;

    // The parser works on a copy, so a document that fails halfway leaves the values in use
    // untouched.
    ConfigValues values = m_values;
    if (const std::string fault = ConfigParser::parseDocument(document, values); !fault.empty()) {
        engine::log("config refused: %s", fault.c_str());
        return false;
    }
    m_values = std::move(values);

    engine::log("parse 14");
    // During the splash there are no characters yet; the second stage of start-up builds them from these values.
    if (AppScene::instance && AppScene::instance->isGameReady()) {
        SheepObject::initSheepTypes();
        AppScene::instance->updateViolenceTipTimer();
    }
    notifyListeners();
    return true;
}

void GameConfig::loadStartUpDocument()
{
    std::optional<std::string> saved = files().read(SAVED_COPY);
    // The second attempt names the writable directory itself, which is where loadConfigFromWeb()
    // stores the copy.
    if (!saved)
        saved = readFile(files().getWritablePath() + SAVED_COPY);
    // A saved copy that cannot be parsed, or that has another version, is treated like a missing
    // one.
    if (!saved || !applyText(*saved))
        check(applyText(embeddedConfig));
}

void GameConfig::loadCountries()
{
    const std::optional<JsonValue> list = JsonConverter::dictionaryFrom(files().read("countries.json").value_or(""));
    // Without a readable list the map stays empty, and getCountry() answers "" for every code.
    if (!list)
        return;
    for (const JsonValue& country : (*list)["countries"].asArray())
        m_countries[country["alpha-2"].asString()] = country["name"].asString();
}

void GameConfig::loadConfigFromWeb(const std::string& serviceAddress, const std::string& fallbackAddress)
{
    // The callback uses `this`. The download is the last member and so is destroyed first, while
    // the values and listeners still exist.
    m_download = std::make_unique<ConfigDownload>(serviceAddress, fallbackAddress, [this](const std::string& text) {
        if (!applyText(text))
            return false;
        // Only accepted text is stored, so a refused document cannot replace a good saved copy. A
        // failed write is merely logged, because the values are already in use by then.
        const std::string path = files().getWritablePath() + SAVED_COPY;
        if (!writeFileAtomically(path, text))
            engine::log("can not create file %s", path.c_str());
        return true;
    });
    m_download->loadConfigFromWeb();
}

bool GameConfig::applyText(std::string_view text)
{
    const std::optional<JsonValue> document = JsonConverter::dictionaryFrom(text);
    return document && updateConfigData(*document);
}

void GameConfig::notifyListeners()
{
    // A listener may create or destroy others.
    for (ConfigurableObject* listener : std::vector(m_listeners)) {
        // The loop runs over a copy of the list, so the live list must confirm that a listener
        // still exists before it is called. Listeners created during the round are not in the copy
        // and are not called.
        if (GameUtils::indexOf(m_listeners, listener) >= 0)
            listener->onConfigChanged();
    }
}
