// A list box whose tab stops are percentages of its width.
#pragma once

#include <QListWidget>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvo {

/// Shows each item's text in columns split at its tabs, each column drawn by `DrawFormattedText`.
class TTabListBox : public QListWidget {
    Q_OBJECT

public:
    explicit TTabListBox(QWidget* parent = nullptr);

    /// Takes up to ten rising numbers from 0 to 200, such as "10, 40, 70". For any other text the stops
    /// stay as they are, and the result says what is wrong with it.
    std::optional<std::string> SetTabPercentages(std::string_view text);
    std::string TabPercentages() const;

    /// The stops in pixels, at the present width.
    std::vector<int> TabStops() const;

private:
    std::vector<int> percentages_;
};

} // namespace talvo
