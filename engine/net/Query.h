#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

/// Keys and values in the order in which they are written.
using Query = std::vector<std::pair<std::string, std::string>>;

/// "key=value&key=value", percent-encoded so that no value can add a parameter or change another.
[[nodiscard]] std::string encodeQuery(const Query& query);

} // namespace engine
