#pragma once

#include "engine/core/Value.h"

/// One value of a parsed JSON document. Asking it for what it is not gives an empty answer, so that a path into a
/// document from outside can be followed without a test at every step: `answer["picture"]["url"].asString()`.
/// Property lists and JSON documents hold the same kinds of value, so both are read into the engine's Value.
using JsonValue = engine::Value;

/// A JSON number reads as written through asDouble() and truncated toward zero through asInt(): 2.9 as 2, -2.9 as -2.
using JsonNumber = double;

/// JSON's null, the empty value.
inline const JsonValue& JsonNull = *new JsonValue;
