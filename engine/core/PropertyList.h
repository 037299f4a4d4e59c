#pragma once

#include "engine/core/Value.h"

namespace engine {

/// Reads an XML property list. Text that is not one gives a null value.
[[nodiscard]] Value parsePropertyList(std::string_view xml);

} // namespace engine
