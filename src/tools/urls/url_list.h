// The addresses of the URL catcher: those that the user stored and those caught from chat.
#pragma once

#include "base/text.h"

#include <QAbstractListModel>

#include <unordered_set>

namespace talvo {

/// An item that begins with "*" is a caught address, which lasts only until the program ends.
class TUrlList : public QAbstractListModel {
public:
    explicit TUrlList(const StringList& items = {});

    /// Adds the first web address and the first FTP address of `text`, unless they are listed already
    /// or the list is full.
    void CatchUrls(std::string_view text);

    void Add(std::string item);
    void Replace(int row, std::string item);
    void Remove(int row);

    /// Makes a stored address of a caught one, and returns the address.
    std::string Keep(int row);

    const StringList& Items() const { return items_; }
    StringList StoredItems() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    void Unindex(int row);

    StringList items_;
    std::unordered_multiset<std::string> addresses_; ///< of every item, in lower case
};

} // namespace talvo
