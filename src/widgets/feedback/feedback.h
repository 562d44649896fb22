/*
 * Names the two sets that an emoji burst draws from.
 */
#pragma once

#include <cstdint>

namespace vantorel::widgets {

enum class Feedback : int32_t { Positive = 0, Negative = 1 };

}  // namespace vantorel::widgets
