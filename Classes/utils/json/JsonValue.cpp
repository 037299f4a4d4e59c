/*
 * Reads a value as one particular kind and gives a fallback or an empty object when it holds
 * another. No kind is converted into another: the string "5" read by asInt(7) gives 7.
 */
#include "utils/json/JsonValue.h"

#include <algorithm>
#include <limits>

namespace {

// The empty object is static, one for each T, so the returned reference stays valid after the
// call.
template <typename T>
const T& contentOrEmpty(const JsonValue::Content& content)
{
    static const T empty;
    const T* held = std::get_if<T>(&content);
    return held ? *held : empty;
}

} // namespace

int JsonNumber::toInt() const
{
    using Limits = std::numeric_limits<int>;
    // Clamping comes first because casting a double outside the range of int is undefined: 3e9
    // becomes 2147483647.
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

bool JsonValue::asBool(bool fallback) const
{
    return isBool() ? std::get<bool>(m_content) : fallback;
}

int JsonValue::asInt(int fallback) const
{
    return isNumber() ? std::get<JsonNumber>(m_content).toInt() : fallback;
}

double JsonValue::asDouble(double fallback) const
{
    return isNumber() ? std::get<JsonNumber>(m_content).value : fallback;
}

const std::string& JsonValue::asString() const
{
    return contentOrEmpty<std::string>(m_content);
}

const JsonValue::Array& JsonValue::asArray() const
{
    return contentOrEmpty<Array>(m_content);
}

const JsonValue::Dictionary& JsonValue::asDictionary() const
{
    return contentOrEmpty<Dictionary>(m_content);
}

// A missing key and a value that is not a dictionary both end at the same static null, which can
// itself be indexed again.
const JsonValue& JsonValue::operator[](std::string_view key) const
{
    static const JsonValue null;
    const Dictionary& members = asDictionary();
    const auto member = members.find(key);
    return member == members.end() ? null : member->second;
}
