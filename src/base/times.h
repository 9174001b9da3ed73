// Durations and points in time as text.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

namespace talvo {

/// Seconds since 1970-01-01 00:00 GMT.
using UnixTime = std::int64_t;

std::string TwoDigits(std::int64_t number);

/// 3725 seconds are "1:02:05".
std::string SecondsToHMS(std::int64_t seconds);

UnixTime UnixNow();

/// The calendar time in GMT, or none for a number that no calendar holds.
std::optional<std::tm> UnixTimeToDateTime(UnixTime time);
std::tm LocalDateTime(UnixTime time = UnixNow());

/// These three follow the user's locale.
std::string DateText(const std::tm& time);
std::string TimeText(const std::tm& time);
std::string DateTimeText(const std::tm& time);

enum TTimeStampDisplayType { dtString, dtNumber, dtVersion };

/// A file's time as plain text, as a packed DOS number, or as a version ("96.03.05 c140709").
std::string StampText(const std::tm& time, TTimeStampDisplayType display);

} // namespace talvo
