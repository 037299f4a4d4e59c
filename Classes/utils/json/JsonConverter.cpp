/*
 * Parses text with cJSON and copies the resulting tree, member by member and recursively, into a
 * JsonValue. The copy owns its strings and containers, so it outlives the cJSON tree.
 */
#include "utils/json/JsonConverter.h"

#include <cJSON.h>

#include <memory>

namespace {

JsonValue convert(const cJSON* item)
{
    if (cJSON_IsObject(item)) {
        engine::Dictionary members;
        // Assigning over an existing key makes the last one count: {"a": 1, "a": 2} gives 2.
        for (const cJSON* member = item->child; member; member = member->next)
            members.insert_or_assign(member->string, convert(member));
        return JsonValue(std::move(members));
    }
    if (cJSON_IsArray(item)) {
        engine::Array elements;
        for (const cJSON* element = item->child; element; element = element->next)
            elements.push_back(convert(element));
        return JsonValue(std::move(elements));
    }
    if (cJSON_IsString(item))
        return std::string(item->valuestring);
    if (cJSON_IsNumber(item))
        return JsonNumber{item->valuedouble};
    if (cJSON_IsBool(item))
        return cJSON_IsTrue(item) != 0;
    return JsonNull;
}

} // namespace

const JsonConverter* JsonConverter::sharedConverter()
{
    static const JsonConverter converter;
    return &converter;
}

std::optional<JsonValue> JsonConverter::dictionaryFrom(std::string_view text)
{
    // The length is passed because a string_view need not end in a zero byte. The pointer frees
    // the tree on both ways out.
    const std::unique_ptr<cJSON, decltype(&cJSON_Delete)> root(cJSON_ParseWithLength(text.data(), text.size()),
                                                               &cJSON_Delete);
    // A failed parse leaves a null root, which is not an object either, so one test covers both
    // cases.
    if (!cJSON_IsObject(root.get()))
        return std::nullopt;
    return convert(root.get());
}
