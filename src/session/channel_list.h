// The server's list of channels, sorted by name with those that match the filter first.
#pragma once

#include <QObject>
#include <QTimer>

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace talvo {

struct TListedChannel {
    std::string_view Name;
    std::string_view Count; ///< of its users, as the server wrote it
    std::string_view Topic;
    bool Marked = false; ///< by the filter
};

/// Marks the channels within the bounds whose name or topic matches. An empty filter marks none.
struct TChannelFilter {
    std::string ChannelMask;
    std::string TopicMask;
    std::optional<int> MinUsers;
    std::optional<int> MaxUsers;

    /// The bound that a typed text stands for: none unless it is a number other than -1.
    static std::optional<int> Bound(std::string_view text);

    bool Marks(const TListedChannel& channel) const;
};

/// Rows change only between `AboutToChange` and `Changed`, a few times a second while a list arrives.
class TChannelList : public QObject {
    Q_OBJECT

public:
    TChannelList();

    std::size_t Size() const { return rows_.size(); }
    /// The texts stay valid, and in their place, until the next list starts.
    TListedChannel At(std::size_t row) const;
    std::optional<std::size_t> RowOf(std::string_view name) const;

    /// Marks and sorts the present list anew.
    void ApplyFilter(const TChannelFilter& filter);
    /// The filter for the next list that arrives.
    void SetArrivalFilter(TChannelFilter filter) { arrivalFilter_ = std::move(filter); }

    /// How many channels the server says it has; 0 when it has not said.
    int ChannelCount() const { return channelCount_; }
    void SetChannelCount(int count) { channelCount_ = count; }

    /// True between `Start` and `Finish` or `Abort`.
    bool IsArriving() const { return arriving_; }
    void Start();
    void Add(std::string_view name, std::string_view count, std::string_view topic);
    void Finish();
    void Abort();

signals:
    void AboutToChange();
    /// Also raised when `IsArriving` has changed.
    void Changed();
    /// A whole list has arrived.
    void Finished();

private:
    /// Sorts by `Key` alone nearly always, without a look at the text.
    struct TRow {
        std::array<std::uint64_t, 2> Key; ///< the mark, then the front of the name in lower case
        const std::string* Text;          ///< name, count and topic, with a blank between them

        bool operator<(const TRow& other) const;
    };

    static TRow MakeRow(const std::string& text, bool marked);
    void Publish();

    std::deque<std::string> texts_;
    std::vector<TRow> rows_;
    std::vector<TRow> arrived_; ///< not yet among the rows
    TChannelFilter arrivalFilter_;
    QTimer publishTimer_;
    int channelCount_ = 0;
    bool arriving_ = false;
};

} // namespace talvo
