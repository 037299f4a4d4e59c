#pragma once

#include <string>

/// The currencies of resource events.
namespace GA_Currency {
inline constexpr const char* Crystalls = "Crystalls";
inline constexpr const char* Exp = "Exp"; ///< Coins.
inline constexpr const char* Tokens = "Tokens";
} // namespace GA_Currency

/// What a currency was gained from or spent on.
namespace GA_ItemType {
inline constexpr const char* RewardedVideo = "RewardedVideo";
inline constexpr const char* ChestCard = "ChestCard";
inline constexpr const char* Achievement = "Achievement";
inline constexpr const char* Token = "Token";
inline constexpr const char* SheepItem = "SheepItem";
inline constexpr const char* Revive = "Revive";
inline constexpr const char* Potion = "Potion";
inline constexpr const char* Collectable = "Collectable";
inline constexpr const char* Gameplay = "Gameplay";
inline constexpr const char* Sheep = "Sheep";
inline constexpr const char* Spin = "CollecSpintable"; // The name that the collected reports are filed under.
inline constexpr const char* BuyForExp = "BuyForExp";
inline constexpr const char* Prize = "Prize";
} // namespace GA_ItemType

enum class GA_Flow { Source = 1, Sink = 2 };
enum class GA_Progress { Start = 1, Complete = 2 };

/// The analytics service behind the Java bridge, which follows the economy and the progress of runs.
class GameAnalytics {
public:
    static void init(int build, const std::string& gameKey, const std::string& secretKey);

    static void sendResourceEvent(GA_Flow flow, const std::string& currency, int amount, const std::string& itemType,
                                  const std::string& itemId);
    static void sendProgressEvent(GA_Progress status, const std::string& progression1, const std::string& progression2,
                                  const std::string& progression3, int score = 0);
    static void sendCustomEvent(const std::string& eventId, int value);

    /// Does nothing: the service is told nothing about the person playing.
    static void setUserData() {}
};
