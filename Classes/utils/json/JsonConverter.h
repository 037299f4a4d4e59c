#pragma once

#include "utils/json/JsonValue.h"

#include <optional>
#include <string_view>

/// Turns JSON text (the configuration, the country list, the social network's answers) into values.
class JsonConverter {
public:
    static const JsonConverter* sharedConverter();

    /// Nothing when the text does not parse or is not an object. Of two members with one name the later is kept.
    [[nodiscard]] static std::optional<JsonValue> dictionaryFrom(std::string_view text);
};
