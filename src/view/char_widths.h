// The widths of a font's characters, each measured only once.
#pragma once

#include <QFontMetricsF>

#include <array>
#include <unordered_map>

namespace talvo {

class TCharWidths {
public:
    explicit TCharWidths(const QFont& font);

    float Of(char32_t character) {
        return character < ascii_.size() && ascii_[character] > 0 ? ascii_[character] : Learn(character);
    }

private:
    float Learn(char32_t character);
    float Measure(char32_t character) const;

    QFontMetricsF metrics_;
    std::array<float, 128> ascii_{};
    std::unordered_map<char32_t, float> others_;
};

} // namespace talvo
