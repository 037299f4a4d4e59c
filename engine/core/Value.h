#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Value;
using Array = std::vector<Value>;
using Dictionary = std::map<std::string, Value, std::less<>>;

/// One node of a parsed document: nothing, a flag, a number, a text, an array or a dictionary.
/// Reading never fails: asking for the wrong kind gives the fallback or an empty value.
class Value {
public:
    Value() = default;
    Value(bool flag) : m_data(flag) {}
    Value(int number) : m_data(static_cast<double>(number)) {}
    Value(double number) : m_data(number) {}
    Value(const char* text) : m_data(std::string(text)) {}
    Value(std::string text) : m_data(std::move(text)) {}
    Value(Array array) : m_data(std::move(array)) {}
    Value(Dictionary dictionary) : m_data(std::move(dictionary)) {}

    [[nodiscard]] bool isNull() const { return holds<std::monostate>(); }
    [[nodiscard]] bool isBool() const { return holds<bool>(); }
    [[nodiscard]] bool isNumber() const { return holds<double>(); }
    [[nodiscard]] bool isString() const { return holds<std::string>(); }
    [[nodiscard]] bool isArray() const { return holds<Array>(); }
    [[nodiscard]] bool isDictionary() const { return holds<Dictionary>(); }

    [[nodiscard]] bool asBool(bool fallback = false) const;
    /// Truncates toward zero and saturates at the limits of int.
    [[nodiscard]] int asInt(int fallback = 0) const;
    [[nodiscard]] float asFloat(float fallback = 0) const;
    [[nodiscard]] double asDouble(double fallback = 0) const;
    [[nodiscard]] const std::string& asString() const;
    [[nodiscard]] const Array& asArray() const;
    [[nodiscard]] const Dictionary& asDictionary() const;

    /// Whether this is a dictionary with a member of that name, which may itself be null.
    [[nodiscard]] bool has(std::string_view key) const { return asDictionary().contains(key); }
    /// A dictionary's member; a null value when there is none.
    [[nodiscard]] const Value& operator[](std::string_view key) const;

    bool operator==(const Value&) const = default;

private:
    template <typename T>
    [[nodiscard]] bool holds() const
    {
        return std::holds_alternative<T>(m_data);
    }

    std::variant<std::monostate, bool, double, std::string, Array, Dictionary> m_data;
};

} // namespace engine
