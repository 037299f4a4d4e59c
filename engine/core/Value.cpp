/*
 * Reads a Value as the kind asked for, with a fallback or a shared empty object when it holds
 * another kind.
 */
#include "engine/core/Value.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

template <typename T>
const T& orEmpty(const T* held)
{
    static const T& EMPTY = *new T{};
    return held ? *held : EMPTY;
}

template <typename T>
T narrowed(double number, T fallback)
{
    using Limits = std::numeric_limits<T>;
    // Clamping comes before the cast because converting an out-of-range double is undefined: as an
    // int, 3e9 gives 2147483647 and -2.7 gives -2. NaN would pass through the clamp, so it is
    // caught first.
    return std::isnan(number) ? fallback : static_cast<T>(std::clamp<double>(number, Limits::lowest(), Limits::max()));
}

} // namespace

bool Value::asBool(bool fallback) const
{
    return isBool() ? std::get<bool>(m_data) : fallback;
}

int Value::asInt(int fallback) const
{
    return narrowed(asDouble(fallback), fallback);
}

float Value::asFloat(float fallback) const
{
    return narrowed(asDouble(fallback), fallback);
}

double Value::asDouble(double fallback) const
{
    return isNumber() ? std::get<double>(m_data) : fallback;
}

const std::string& Value::asString() const
{
    return orEmpty(std::get_if<std::string>(&m_data));
}

const Array& Value::asArray() const
{
    return orEmpty(std::get_if<Array>(&m_data));
}

const Dictionary& Value::asDictionary() const
{
    return orEmpty(std::get_if<Dictionary>(&m_data));
}

const Value& Value::operator[](std::string_view key) const
{
    const Dictionary& members = asDictionary();
    const auto found = members.find(key);
    // A missing member gives a lasting null Value, so lookups can be chained through absent keys.
    return orEmpty(found == members.end() ? nullptr : &found->second);
}

} // namespace engine
