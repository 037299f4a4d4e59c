#pragma once

#include <string>

namespace engine {

/// Where the redirects of an answer may lead.
enum class Redirects {
    /// Only to the same scheme, host and port, so that what a request carries reaches nobody else.
    SameOrigin,
    /// To any http or https address, as a download from a content network needs.
    AnyWebAddress,
};

/// Whether a redirect from one absolute address to another may be followed.
[[nodiscard]] bool mayRedirect(Redirects rule, const std::string& from, const std::string& to);

} // namespace engine
