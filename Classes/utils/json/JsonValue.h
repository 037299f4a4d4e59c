#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// A JSON number, readable both as written and as a whole number.
struct JsonNumber {
    double value = 0.0;

    /// Truncated toward zero, and held within the range of an int.
    [[nodiscard]] int toInt() const;
};

struct JsonNull {};

/// One value of a parsed JSON document. Asking it for what it is not gives an empty answer, so that a path into a
/// document from outside can be followed without a test at every step: `answer["picture"]["url"].asString()`.
class JsonValue {
public:
    using Array = std::vector<JsonValue>;
    using Dictionary = std::map<std::string, JsonValue, std::less<>>;
    using Content = std::variant<JsonNull, bool, JsonNumber, std::string, Array, Dictionary>;

    JsonValue() = default;
    explicit JsonValue(Content content) : m_content(std::move(content)) {}

    [[nodiscard]] bool isNull() const { return std::holds_alternative<JsonNull>(m_content); }
    [[nodiscard]] bool isBool() const { return std::holds_alternative<bool>(m_content); }
    [[nodiscard]] bool isNumber() const { return std::holds_alternative<JsonNumber>(m_content); }
    [[nodiscard]] bool isString() const { return std::holds_alternative<std::string>(m_content); }
    [[nodiscard]] bool isArray() const { return std::holds_alternative<Array>(m_content); }
    [[nodiscard]] bool isDictionary() const { return std::holds_alternative<Dictionary>(m_content); }

    [[nodiscard]] bool asBool(bool fallback = false) const;
    [[nodiscard]] int asInt(int fallback = 0) const;
    [[nodiscard]] double asDouble(double fallback = 0.0) const;
    [[nodiscard]] const std::string& asString() const;
    [[nodiscard]] const Array& asArray() const;
    [[nodiscard]] const Dictionary& asDictionary() const;

    [[nodiscard]] bool has(std::string_view key) const { return asDictionary().contains(key); }
    /// The member of that name; null when there is none.
    [[nodiscard]] const JsonValue& operator[](std::string_view key) const;

private:
    Content m_content;
};
