#pragma once

#include "utils/MinMaxData.h"
#include "utils/json/JsonValue.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// A place in a configuration document, which knows its own path. Reading something that is absent or of the wrong
/// type gives an empty value and notes the document's first fault, so a section's parser reads straight through.
class ConfigReader {
public:
    /// `fault` stays empty for as long as all is well; it and the document must outlive the reader.
    ConfigReader(const JsonValue& document, std::string& fault) : ConfigReader(&document, {}, fault) {}

    [[nodiscard]] bool exists() const { return m_value != nullptr; }
    /// A member, which may be absent; this place itself must be an object.
    [[nodiscard]] ConfigReader operator[](std::string_view key) const;

    // These require the value.
    [[nodiscard]] int integer() const;
    [[nodiscard]] float number() const;
    [[nodiscard]] bool boolean() const;
    [[nodiscard]] std::string text() const;
    /// An object of "min" and "max", each 0 when absent.
    [[nodiscard]] MinMaxData range() const;
    /// Always gives at least `minimumSize` places, so that the caller may index that far.
    [[nodiscard]] std::vector<ConfigReader> elements(std::size_t minimumSize = 0) const;
    [[nodiscard]] std::vector<int> integers(std::size_t minimumSize = 0) const;
    /// Whole minutes, which the game turns into seconds; a number too large for that is a fault.
    [[nodiscard]] std::vector<int> minuteCounts(std::size_t minimumSize = 0) const;

    // These let a member be absent.
    /// The first two leave `out` as it is when the member is absent.
    void parseInt(int& out, std::string_view key) const;
    void parseBool(bool& out, std::string_view key) const;
    [[nodiscard]] int parseInt(std::string_view key) const;
    [[nodiscard]] float parseFloat(std::string_view key) const;
    /// Minutes, as minuteCounts() reads them.
    [[nodiscard]] float parseMinutes(std::string_view key) const;

    /// A member that the game divides by.
    [[nodiscard]] float parsePositive(std::string_view key) const;
    /// Notes a fault at this place unless the condition holds.
    void require(bool condition, std::string_view complaint) const;

private:
    ConfigReader(const JsonValue* value, std::string path, std::string& fault);

    /// This place, after noting a fault if it holds more minutes than can be turned into seconds.
    [[nodiscard]] const ConfigReader& inMinutes() const;
    /// The value if it passes `isOfType`, and otherwise null after noting the fault.
    const JsonValue& expect(bool (JsonValue::*isOfType)() const, std::string_view complaint) const;

    const JsonValue* m_value;
    std::string m_path;
    std::string* m_fault;
};
