#pragma once

#include "utils/config/ConfigValues.h"
#include "utils/json/JsonValue.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class ConfigDownload;
class ConfigurableObject;

/// Every tunable number of the game. It starts from the saved or the built-in document and then asks the web service
/// for a newer one. A document is taken whole or not at all, between two frames; it replaces every list, so keep
/// copies and not references, and derive from ConfigurableObject to hear of it.
class GameConfig {
public:
    static constexpr int EXPECTED_VERSION = 13;
    static const std::string_view embeddedConfig;

    static inline GameConfig* instance = nullptr;
    static GameConfig* getInstance() { return instance; }

    GameConfig(const std::string& serviceAddress, const std::string& fallbackAddress);
    GameConfig(const GameConfig&) = delete;
    GameConfig& operator=(const GameConfig&) = delete;
    ~GameConfig();

    [[nodiscard]] const ScoresConfig& scores() const { return m_values.scores; }
    [[nodiscard]] const TutorialConfig& tutorial() const { return m_values.tutorial; }
    [[nodiscard]] const DebugConfig& debug() const { return m_values.debug; }
    [[nodiscard]] const AdsConfig& ads() const { return m_values.ads; }
    [[nodiscard]] const SheepConfig& sheep() const { return m_values.sheep; }
    [[nodiscard]] const CardsChestsConfig& cardsChests() const { return m_values.cardsChests; }
    [[nodiscard]] const BotsConfig& bots() const { return m_values.bots; }
    [[nodiscard]] const AwardsConfig& awards() const { return m_values.awards; }
    [[nodiscard]] const SocialConfig& social() const { return m_values.social; }
    [[nodiscard]] const ShopConfig& shop() const { return m_values.shop; }
    [[nodiscard]] const AchievementsConfig& achievements() const { return m_values.achievements; }
    [[nodiscard]] const EtcConfig& etc() const { return m_values.etc; }
    [[nodiscard]] const SpinConfig& spin() const { return m_values.spin; }
    [[nodiscard]] const CollectablesConfig& collectables() const { return m_values.collectables; }
    /// Never empty.
    [[nodiscard]] const std::vector<ColorLevelPreset>& colorPresets(Season season) const;
    /// A preset's position in its season's list.
    [[nodiscard]] static int getPresetId(int index) { return index; }

    /// Interpolates between the rows around `time`. Outside the table, before it as well, it gives the last row.
    [[nodiscard]] static float getTimeData(std::span<const TimeData> table, float time);
    /// How many swipes a series of obstacles takes at that time of a run.
    [[nodiscard]] MinMaxData getTimeMinMaxData(float time) const;
    void getJumpSlomo(float time, float& minY, float& maxY, float& slomo) const;

    /// The amount that completes an achievement.
    [[nodiscard]] int getAchievementData(std::string_view id) const;
    [[nodiscard]] int getAchievementReward(std::string_view id) const;
    /// A character's row of the shop section; the first number is its price. Empty when it has none.
    [[nodiscard]] std::vector<int> getShopValues(std::string_view characterName) const;
    /// Takes away the chest level that awards this character, who is already owned.
    void clearHeroAwardLevel(int sheepId);

    /// The name of the country with exactly this two-letter code, or "".
    [[nodiscard]] std::string getCountry(const std::string& code) const;

    [[nodiscard]] static bool testConfigVersion(const JsonValue& document);
    /// Applies a document and tells every listener. False, with nothing changed, when it is refused.
    bool updateConfigData(const JsonValue& document);

private:
    friend class ConfigurableObject;

    void loadStartUpDocument();
    void loadCountries();
    void loadConfigFromWeb(const std::string& serviceAddress, const std::string& fallbackAddress);
    bool applyText(std::string_view text);
    void notifyListeners();

    ConfigValues m_values;
    std::map<std::string, std::string> m_countries;
    std::vector<ConfigurableObject*> m_listeners;
    std::unique_ptr<ConfigDownload> m_download;
};
