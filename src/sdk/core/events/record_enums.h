/*
 * Enumerations whose numbers index the text tables in record_schema.cpp, so both must keep one
 * order.
 */
#pragma once

namespace vantorel::sdk {

enum class DiffType { Sink, Source };
enum class ProgressType { Start, Finish, Fail, Skip, Retry, Halt };
enum class UpgradeType { Bundle, Career, Collection, Currency, DetectedFromData, Iap };

}  // namespace vantorel::sdk
