/*
 * Lets libcurl's URL parser split an address into scheme, host and port, so that a redirect is
 * judged by these parts and not by its text. mayRedirect() first needs the target to be http or
 * https, and only then applies the rule.
 */
#include "engine/net/Redirects.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>

namespace engine {

namespace {

struct Origin {
    std::string scheme;
    std::string host;
    std::string port;

    bool operator==(const Origin&) const = default;
};

// Lowered, so that hosts written Host and host compare equal. Nothing when the address lacks the
// part.
std::optional<std::string> part(CURLU* url, CURLUPart which, unsigned int flags = 0)
{
    char* text = nullptr;
    if (curl_url_get(url, which, &text, flags) != CURLUE_OK)
        return std::nullopt;
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    std::string lowered(text);
    std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return std::tolower(c); });
    return lowered;
}

/// Nothing for an address that is not http or https.
std::optional<Origin> originOf(const std::string& address)
{
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    if (!url || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK)
        return std::nullopt;

    const auto scheme = part(url.get(), CURLUPART_SCHEME);
    const auto host = part(url.get(), CURLUPART_HOST);
    // An address that names no port has its scheme's, so that http://host and http://host:80 are one origin.
    const auto port = part(url.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
    if (!scheme || !host || !port || (*scheme != "http" && *scheme != "https"))
        return std::nullopt;
    return Origin{*scheme, *host, *port};
}

} // namespace

bool mayRedirect(Redirects rule, const std::string& from, const std::string& to)
{
    const std::optional<Origin> target = originOf(to);
    if (!target)
        return false;
    // A starting address that can't be parsed yields nothing, which never equals a target that
    // exists, so SameOrigin refuses it.
    return rule == Redirects::AnyWebAddress || originOf(from) == target;
}

} // namespace engine
