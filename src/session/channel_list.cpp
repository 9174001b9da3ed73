/*
 * Collects a channel list as it arrives and keeps it sorted, with marked channels first. `Add`
 * stores each channel as one string and queues a row for it, and `Publish` merges the queued rows
 * into the visible ones after a short delay or at the end of the list. Rows point into the stored
 * strings, so those must stay in place for as long as the rows exist.
 */
#include "session/channel_list.h"

#include "base/glob.h"
#include "base/text.h"
#include "base/tokens.h"

#include <algorithm>

namespace talvo {
namespace {

constexpr std::chrono::milliseconds PublishDelay{200};

/// The highest byte of a row's key, which puts marked rows first.
constexpr std::uint64_t Unmarked = 1;
constexpr int MarkShift = 56;

// Splits "#c 12 hello there" into "#c", "12" and "hello there". The text must hold at least two
// blanks, which `Add` puts there.
TListedChannel Unpack(std::string_view text, bool marked) {
    const auto nextField = [&] {
        const auto field = text.substr(0, text.find(' '));
        text.remove_prefix(field.size() + 1);
        return field;
    };
    // Braced initializers run from left to right, so the topic is what remains after both fields
    // are taken. Reordering them would mix up the fields.
    return {.Name = nextField(), .Count = nextField(), .Topic = text, .Marked = marked};
}

} // namespace

std::optional<int> TChannelFilter::Bound(std::string_view text) {
    const int bound = TextToNumber(text, -1);
    return bound == -1 ? std::nullopt : std::optional(bound);
}

bool TChannelFilter::Marks(const TListedChannel& channel) const {
    // A missing bound is replaced by the count itself and so passes. With a minimum of 10 and no
    // maximum, 25 users are neither below 10 nor above 25.
    if (MinUsers || MaxUsers) {
        const int users = TextToNumber(channel.Count);
        if (users < MinUsers.value_or(users) || users > MaxUsers.value_or(users))
            return false;
    }
    if (ChannelMask.empty() && TopicMask.empty())
        return MinUsers || MaxUsers;
    return (!ChannelMask.empty() && GlobMatch(ChannelMask, channel.Name)) ||
           (!TopicMask.empty() && GlobMatch(TopicMask, channel.Topic));
}

TChannelList::TChannelList() {
    publishTimer_.setSingleShot(true);
    connect(&publishTimer_, &QTimer::timeout, this, &TChannelList::Publish);
}

// Packs the mark and the first 15 characters into 16 bytes. Seven shifts move the mark to the top
// byte of the first word, and the second word takes characters 8 to 15. Short texts are padded
// with zeros.
TChannelList::TRow TChannelList::MakeRow(const std::string& text, bool marked) {
    TRow row{{marked ? 0 : Unmarked, 0}, &text};
    for (std::size_t i = 1; i < sizeof row.Key; ++i) {
        auto& word = row.Key[i / sizeof row.Key[0]];
        word = word << 8 | static_cast<unsigned char>(i <= text.size() ? LowerCase(text[i - 1]) : '\0');
    }
    return row;
}

bool TChannelList::TRow::operator<(const TRow& other) const {
    return Key != other.Key ? Key < other.Key : LessIgnoreCase(*Text, *other.Text);
}

TListedChannel TChannelList::At(std::size_t row) const {
    return Unpack(*rows_[row].Text, rows_[row].Key[0] >> MarkShift != Unmarked);
}

// The blank after the name keeps "#ab" from matching "#abc". The mark is part of the key, so each
// of the two groups needs its own search.
std::optional<std::size_t> TChannelList::RowOf(std::string_view name) const {
    const auto front = Concat(name, ' ');
    for (const bool marked : {true, false}) {
        const auto found = std::lower_bound(rows_.begin(), rows_.end(), MakeRow(front, marked));
        if (found != rows_.end() && found->Text->starts_with(front))
            return found - rows_.begin();
    }
    return std::nullopt;
}

void TChannelList::ApplyFilter(const TChannelFilter& filter) {
    // While a list is arriving, its later channels must be marked by the same rule as those
    // already here.
    arrivalFilter_ = arriving_ ? filter : TChannelFilter();
    emit AboutToChange();
    rows_.clear();
    // The stored texts include the queued channels, which would appear twice if they stayed
    // queued.
    arrived_.clear();
    for (const auto& text : texts_)
        rows_.push_back(MakeRow(text, filter.Marks(Unpack(text, false))));
    std::sort(rows_.begin(), rows_.end());
    emit Changed();
}

void TChannelList::Start() {
    emit AboutToChange();
    // Whoever noted a name before the change may still read it while hearing of the change.
    const auto oldTexts = std::exchange(texts_, {});
    rows_.clear();
    arrived_.clear();
    arriving_ = true;
    emit Changed();
}

void TChannelList::Add(std::string_view name, std::string_view count, std::string_view topic) {
    const auto& text = texts_.emplace_back(Concat(name, ' ', count, ' ', topic));
    arrived_.push_back(MakeRow(text, arrivalFilter_.Marks({name, count, topic})));
    // A running timer is left alone, so a steady stream of channels cannot keep putting off the
    // update.
    if (!publishTimer_.isActive())
        publishTimer_.start(PublishDelay);
}

void TChannelList::Finish() {
    Abort();
    emit Finished();
}

void TChannelList::Abort() {
    arrivalFilter_ = {};
    // Cleared before `Publish`, so listeners to `Changed` already see that the list has stopped
    // arriving.
    if (std::exchange(arriving_, false))
        Publish();
}

void TChannelList::Publish() {
    publishTimer_.stop();
    emit AboutToChange();
    std::sort(arrived_.begin(), arrived_.end());
    const auto firstNew = rows_.insert(rows_.end(), arrived_.begin(), arrived_.end());
    // Only the new rows need a full sort, since the old ones are already in order.
    std::inplace_merge(rows_.begin(), firstNew, rows_.end());
    arrived_ = std::vector<TRow>();
    emit Changed();
}

} // namespace talvo
