// A served configuration may hold any whole number where the game reads one. Each game here takes every number that
// the game accepts at one large value, and a random player plays with it under the sanitizers: nothing may overflow.

#include "engine/core/Files.h"
#include "soak/SoakFixture.h"
#include "support/ConfigDocument.h"
#include "utils/GameConfig.h"

#include <iostream>

namespace {

constexpr int SECONDS = 240;

/// The path of every number in the document.
void collectNumbers(const JsonValue& value, const std::string& path, std::vector<std::string>& paths)
{
    const std::string prefix = path.empty() ? path : path + '.';
    if (value.isNumber())
        paths.push_back(path);
    for (const auto& [key, member] : value.asDictionary())
        collectNumbers(member, prefix + key, paths);
    for (std::size_t i = 0; i < value.asArray().size(); ++i)
        collectNumbers(value.asArray()[i], prefix + std::to_string(i), paths);
}

/// The built-in document with every number that the game would take so set to `value`; "version" keeps its own.
ConfigDocument everyNumberAt(const std::string& value)
{
    ConfigDocument document;
    std::vector<std::string> paths;
    collectNumbers(document.parsed(), "", paths);
    for (const std::string& path : paths) {
        ConfigDocument changed = document;
        if (path != "version" && changed.set(path, value).fault().empty())
            document = changed;
    }
    return document;
}

class ExtremeSettingsTest : public SoakFixture, public testing::WithParamInterface<const char*> {
public:
    ExtremeSettingsTest() : SoakFixture(firstSeed()) {}
};

TEST_P(ExtremeSettingsTest, ARandomPlayerBreaksNothing)
{
    network.configuration = everyNumberAt(GetParam());
    ASSERT_TRUE(engine::writeFileAtomically(dataFolder() / "config_web.cfg", network.configuration.text()));
    if (seed % 2 == 0)
        presetRichPlayer();
    launch();
    pass(1);
    ASSERT_EQ(GameConfig::getInstance()->achievements().byId.at("tap1").toAchieve,
              network.configuration.parsed()["ACHIEVEMENTS"]["tap1"]["toAchieve"].asInt())
        << "the game plays with those settings";
    play(SECONDS);
    std::cerr << summary() << '\n';
}

INSTANTIATE_TEST_SUITE_P(Settings, ExtremeSettingsTest, testing::Values("2147483647", "40000000"));

} // namespace
