#include "base/times.h"

#include "base/text.h"

namespace talvo {
namespace {

std::string Format(const std::tm& time, const char* pattern) {
    char text[128];
    return {text, std::strftime(text, sizeof text, pattern, &time)};
}

std::int64_t PackedDosTime(const std::tm& time) {
    const std::int64_t date = (time.tm_year - 80) * 512 + (time.tm_mon + 1) * 32 + time.tm_mday;
    return date * 65536 + time.tm_hour * 2048 + time.tm_min * 32 + time.tm_sec / 2;
}

} // namespace

std::string TwoDigits(std::int64_t number) {
    return Concat(number < 10 ? "0" : "", number);
}

std::string SecondsToHMS(std::int64_t seconds) {
    return Concat(seconds / 3600, ':', TwoDigits(seconds % 3600 / 60), ':', TwoDigits(seconds % 60));
}

UnixTime UnixNow() {
    return std::time(nullptr);
}

std::optional<std::tm> UnixTimeToDateTime(UnixTime time) {
    const std::time_t seconds = time;
    std::tm calendar{};
    return gmtime_r(&seconds, &calendar) ? std::optional(calendar) : std::nullopt;
}

std::tm LocalDateTime(UnixTime time) {
    const std::time_t seconds = time;
    std::tm calendar{};
    localtime_r(&seconds, &calendar);
    return calendar;
}

std::string DateText(const std::tm& time) {
    return Format(time, "%x");
}

std::string TimeText(const std::tm& time) {
    return Format(time, "%X");
}

std::string DateTimeText(const std::tm& time) {
    return Concat(DateText(time), ' ', TimeText(time));
}

std::string StampText(const std::tm& time, TTimeStampDisplayType display) {
    switch (display) {
    case dtNumber:
        return Concat(PackedDosTime(time));
    case dtVersion:
        return Format(time, "%y.%m.%d c%H%M%S");
    case dtString:
        break;
    }
    return DateTimeText(time);
}

} // namespace talvo
