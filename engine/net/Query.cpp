/*
 * Builds a query string by percent-encoding keys and values with libcurl and joining them.
 */
#include "engine/net/Query.h"

#include <curl/curl.h>

#include <memory>

namespace engine {

namespace {

std::string escape(const std::string& text)
{
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
    return escaped ? escaped.get() : "";
}

} // namespace

std::string encodeQuery(const Query& query)
{
    std::string text;
    // The pairs {a, 1 2} and {b, x&y} give a=1%202&b=x%26y.
    for (const auto& [key, value] : query)
        text += (text.empty() ? "" : "&") + escape(key) + '=' + escape(value);
    return text;
}

} // namespace engine
