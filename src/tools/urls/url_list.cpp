/*
 * Keeps the items for the list view together with a lower-case index of their addresses, which
 * spares CatchUrls a scan of the whole list for duplicates. Add, Replace and Remove update both
 * containers and notify the attached views. The "*" mark is part of the item text but not of the
 * indexed address, so the caught and stored forms of one address count as the same.
 */
#include "tools/urls/url_list.h"

#include "base/tokens.h"
#include "view/qt_text.h"

#include <algorithm>

namespace talvo {
namespace {

constexpr std::string_view CaughtMark = "*";
constexpr std::string_view Schemes[] = {"http://", "ftp://"};

/// A flood of addresses must not use up the memory.
constexpr std::size_t MostItems = 10'000;

std::string_view AddressOf(std::string_view item) {
    TakePrefix(item, CaughtMark);
    return item;
}

} // namespace

TUrlList::TUrlList(const StringList& items) {
    for (const auto& item : items)
        Add(item);
}

void TUrlList::CatchUrls(std::string_view text) {
    for (const auto scheme : Schemes) {
        const auto start = text.find(scheme);
        if (start == text.npos)
            continue;
        auto rest = text.substr(start);
        const auto url = NextToken(rest);
        if (items_.size() < MostItems && !addresses_.contains(LowerCase(url)))
            Add(Concat(CaughtMark, url));
    }
}

void TUrlList::Add(std::string item) {
    const int row = static_cast<int>(items_.size());
    beginInsertRows({}, row, row);
    addresses_.insert(LowerCase(AddressOf(item)));
    items_.push_back(std::move(item));
    endInsertRows();
}

void TUrlList::Replace(int row, std::string item) {
    // Must come before the item is overwritten, since it finds the index entry by the old text.
    Unindex(row);
    addresses_.insert(LowerCase(AddressOf(item)));
    items_[row] = std::move(item);
    emit dataChanged(index(row), index(row));
}

void TUrlList::Remove(int row) {
    beginRemoveRows({}, row, row);
    Unindex(row);
    items_.erase(items_.begin() + row);
    endRemoveRows();
}

std::string TUrlList::Keep(int row) {
    // The copy is made before Replace overwrites the string that AddressOf points into.
    Replace(row, std::string(AddressOf(items_[row])));
    return items_[row];
}

StringList TUrlList::StoredItems() const {
    StringList stored;
    std::copy_if(items_.begin(), items_.end(), std::back_inserter(stored),
                 [](const std::string& item) { return !item.starts_with(CaughtMark); });
    return stored;
}

int TUrlList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

QVariant TUrlList::data(const QModelIndex& index, int role) const {
    return role == Qt::DisplayRole ? ToQString(items_[index.row()]) : QVariant();
}

// Erasing by iterator takes out a single entry. When two items share an address, one entry remains
// and CatchUrls still recognises it; erasing by key would drop both.
void TUrlList::Unindex(int row) {
    addresses_.erase(addresses_.find(LowerCase(AddressOf(items_[row]))));
}

} // namespace talvo
