#pragma once

#include "utils/json/JsonValue.h"

#include <string>
#include <string_view>

/// The built-in configuration, for a test to edit. A path names members and list positions with dots between them, as
/// in "BOTS.bot_info.0.name".
class ConfigDocument {
public:
    ConfigDocument();

    /// Replaces or adds a member.
    ConfigDocument& set(std::string_view path, std::string_view json);
    ConfigDocument& remove(std::string_view path);

    [[nodiscard]] const std::string& text() const { return m_text; }
    [[nodiscard]] JsonValue parsed() const;
    /// Why the game would refuse the document; empty when it would take it.
    [[nodiscard]] std::string fault() const;

private:
    /// An empty `json` removes.
    void edit(std::string_view path, std::string_view json);

    std::string m_text;
};
