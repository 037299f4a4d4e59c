/*
 * Edits the built-in configuration as text: each change parses the text, alters the tree and
 * prints it back. The text is replaced as the last step, so an edit that throws leaves the
 * document as it was.
 */
#include "support/ConfigDocument.h"

#include "utils/GameConfig.h"
#include "utils/GameUtils.h"
#include "utils/config/ConfigParser.h"
#include "utils/json/JsonConverter.h"

#include <cJSON.h>

#include <memory>
#include <stdexcept>

namespace {

using Json = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

Json parse(std::string_view text)
{
    // The length is passed because a string_view need not end in a null character.
    Json json(cJSON_ParseWithLength(text.data(), text.size()), &cJSON_Delete);
    if (!json)
        throw std::invalid_argument("Not JSON: " + std::string(text));
    return json;
}

cJSON* childOf(const cJSON* parent, const std::string& key)
{
    // A null parent falls through to the object lookup, which returns null, so a broken path ends
    // in null. For a list the key must be a number, or std::stoi throws.
    return cJSON_IsArray(parent) ? cJSON_GetArrayItem(parent, std::stoi(key))
                                 : cJSON_GetObjectItemCaseSensitive(parent, key.c_str());
}

} // namespace

ConfigDocument::ConfigDocument() : m_text(GameConfig::embeddedConfig) {}

ConfigDocument& ConfigDocument::set(std::string_view path, std::string_view json)
{
    edit(path, json);
    return *this;
}

ConfigDocument& ConfigDocument::remove(std::string_view path)
{
    edit(path, {});
    return *this;
}

JsonValue ConfigDocument::parsed() const
{
    return JsonConverter::dictionaryFrom(m_text).value();
}

std::string ConfigDocument::fault() const
{
    ConfigValues values;
    return ConfigParser::parseDocument(parsed(), values);
}

void ConfigDocument::edit(std::string_view path, std::string_view json)
{
    const Json root = parse(m_text);
    const std::vector<std::string> keys = GameUtils::split(path, '.');

    cJSON* parent = root.get();
    for (std::size_t i = 0; parent && i + 1 < keys.size(); ++i)
        parent = childOf(parent, keys[i]);
    cJSON* old = childOf(parent, keys.back());
    // Missing members can be added to an object, but lists do not grow and nothing absent can be
    // removed.
    if (!old && (json.empty() || !cJSON_IsObject(parent)))
        throw std::invalid_argument("The configuration has no " + std::string(path));

    // List items are replaced in place to keep their positions. This call would not give a new
    // object member its name, so members are removed and added again at the end. In both cases
    // release() hands the new node to the tree.
    if (old && !json.empty() && cJSON_IsArray(parent)) {
        cJSON_ReplaceItemViaPointer(parent, old, parse(json).release());
    } else {
        cJSON_Delete(cJSON_DetachItemViaPointer(parent, old));
        if (!json.empty())
            cJSON_AddItemToObject(parent, keys.back().c_str(), parse(json).release());
    }

    const std::unique_ptr<char, decltype(&cJSON_free)> printed(cJSON_PrintUnformatted(root.get()), &cJSON_free);
    m_text = printed.get();
}
