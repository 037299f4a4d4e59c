/*
 * Turns property list XML into a tree of Values. tinyxml2 parses the text, then parseElement
 * chooses a conversion by tag name, and the dictionary and array readers call it again for what
 * they contain. An unknown tag becomes a null value and its siblings are still read.
 */
#include "engine/core/PropertyList.h"

#include <tinyxml2.h>

#include <charconv>

namespace engine {

namespace {

using Element = tinyxml2::XMLElement;

Value parseElement(const Element& element);

std::string textOf(const Element& element)
{
    return element.GetText() ? element.GetText() : "";
}

Value parseNumber(const std::string& text)
{
    double number = 0;
    // Does not depend on the locale, and leaves the 0 in place when the text does not start with a
    // number.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

Dictionary parseDictionary(const Element& element)
{
    Dictionary members;
    for (const Element* key = element.FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
        // The value is the element right after the key. A last key with nothing behind it is left
        // out, and a repeated key keeps its last value.
        if (const Element* value = key->NextSiblingElement())
            members[textOf(*key)] = parseElement(*value);
    }
    return members;
}

Array parseArray(const Element& element)
{
    Array items;
    for (const Element* item = element.FirstChildElement(); item; item = item->NextSiblingElement())
        items.push_back(parseElement(*item));
    return items;
}

Value parseElement(const Element& element)
{
    const std::string_view kind = element.Name();
    if (kind == "dict")
        return parseDictionary(element);
    if (kind == "array")
        return parseArray(element);
    if (kind == "string")
        return textOf(element);
    if (kind == "integer" || kind == "real")
        return parseNumber(textOf(element));
    if (kind == "true" || kind == "false")
        return kind == "true";
    return {};
}

} // namespace

Value parsePropertyList(std::string_view xml)
{
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS)
        return {};
    // The handle passes a missing element along as null, so one test of the root is enough.
    const Element* root = tinyxml2::XMLConstHandle(document).FirstChildElement("plist").FirstChildElement().ToElement();
    return root ? parseElement(*root) : Value();
}

} // namespace engine
