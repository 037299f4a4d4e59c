/*
 * Wraps a place in the JSON tree together with its path and a pointer to the shared fault text.
 * Lookups make new readers that carry the same pointer, and typed reads go through expect(), which
 * checks presence and type and passes any complaint to require(). The readers point into the
 * document and do not copy its values, so it has to stay unchanged in memory while they are used.
 */
#include "utils/config/ConfigReader.h"

#include <algorithm>
#include <cmath>

namespace {

/// Nineteen years: far above any sensible wait, and short enough that its seconds, added to the clock, fit the 32 bits
/// of a saved time.
constexpr double MOST_MINUTES = 1e7;

} // namespace

ConfigReader::ConfigReader(const JsonValue* value, std::string path, std::string& fault)
    : m_value(value), m_path(std::move(path)), m_fault(&fault)
{}

ConfigReader ConfigReader::operator[](std::string_view key) const
{
    // Looking inside an absent place or a non-object is a fault already here, unlike a key that
    // the object lacks.
    const JsonValue& object = expect(&JsonValue::isDictionary, "is not an object");
    // The path grows with each step, for example "ETC.menuShow" and then "ETC.menuShow.potions";
    // the root adds no leading dot.
    std::string path = m_path.empty() ? std::string(key) : m_path + '.' + std::string(key);
    // An absent key gives a reader without a value and no fault. Whether that matters is left to
    // the read that follows.
    return {object.has(key) ? &object[key] : nullptr, std::move(path), *m_fault};
}

int ConfigReader::integer() const
{
    return expect(&JsonValue::isNumber, "is not a number").asInt();
}

float ConfigReader::number() const
{
    return expect(&JsonValue::isNumber, "is not a number").asFloat();
}

const ConfigReader& ConfigReader::inMinutes() const
{
    // The absolute value bounds negative numbers as well. An absent value passes, as the read that
    // follows deals with it.
    require(!m_value || std::abs(m_value->asDouble()) <= MOST_MINUTES, "is too large");
    return *this;
}

bool ConfigReader::boolean() const
{
    return expect(&JsonValue::isBool, "is not true or false").asBool();
}

std::string ConfigReader::text() const
{
    return expect(&JsonValue::isString, "is not a text").asString();
}

MinMaxData ConfigReader::range() const
{
    return {parseFloat("min"), parseFloat("max")};
}

std::vector<ConfigReader> ConfigReader::elements(std::size_t minimumSize) const
{
    const engine::Array& array = expect(&JsonValue::isArray, "is not a list").asArray();
    require(array.size() >= minimumSize, "needs at least " + std::to_string(minimumSize) + " entries");

    std::vector<ConfigReader> places;
    // Runs to the larger of the two sizes: two entries with a minimum of three give places [0] and
    // [1] with values and [2] without one. Callers can then index up to their minimum even after a
    // fault.
    for (std::size_t i = 0; i < std::max(array.size(), minimumSize); ++i)
        places.push_back({i < array.size() ? &array[i] : nullptr, m_path + '[' + std::to_string(i) + ']', *m_fault});
    return places;
}

std::vector<int> ConfigReader::integers(std::size_t minimumSize) const
{
    std::vector<int> values;
    for (const ConfigReader& element : elements(minimumSize))
        values.push_back(element.integer());
    return values;
}

std::vector<int> ConfigReader::minuteCounts(std::size_t minimumSize) const
{
    std::vector<int> values;
    for (const ConfigReader& element : elements(minimumSize))
        values.push_back(element.inMinutes().integer());
    return values;
}

void ConfigReader::parseInt(int& out, std::string_view key) const
{
    // Only absence keeps the old value; a member of the wrong type is a fault and still overwrites
    // `out`.
    if (const ConfigReader member = (*this)[key]; member.exists())
        out = member.integer();
}

void ConfigReader::parseBool(bool& out, std::string_view key) const
{
    if (const ConfigReader member = (*this)[key]; member.exists())
        out = member.boolean();
}

int ConfigReader::parseInt(std::string_view key) const
{
    int value = 0;
    parseInt(value, key);
    return value;
}

float ConfigReader::parseFloat(std::string_view key) const
{
    const ConfigReader member = (*this)[key];
    return member.exists() ? member.number() : 0.f;
}

float ConfigReader::parseMinutes(std::string_view key) const
{
    const ConfigReader member = (*this)[key];
    return member.exists() ? member.inMinutes().number() : 0.f;
}

float ConfigReader::parsePositive(std::string_view key) const
{
    const ConfigReader member = (*this)[key];
    // Read before the check below, so an absent member is reported as missing and not as failing
    // to be above zero.
    const float value = member.number();
    member.require(value > 0.f, "must be above zero");
    return value;
}

void ConfigReader::require(bool condition, std::string_view complaint) const
{
    // Later complaints are dropped, since they may merely follow from the first.
    if (!condition && m_fault->empty())
        *m_fault = m_path + ' ' + std::string(complaint);
}

const JsonValue& ConfigReader::expect(bool (JsonValue::*isOfType)() const, std::string_view complaint) const
{
    // The null test comes first because the member function must not be called without a value.
    const bool passes = m_value && (m_value->*isOfType)();
    require(passes, m_value ? complaint : "is missing");
    // Returning a reference to the null value lets callers chain asInt() or asString() without a
    // check of their own.
    return passes ? *m_value : JsonNull;
}
