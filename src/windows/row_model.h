// A model over a container of the core, whose rows change in bursts and may number many thousands.
#pragma once

#include <QAbstractListModel>

#include <functional>
#include <optional>

namespace talvo {

/// Rows come and go only at the end, and all texts change at once: that costs the same for any burst.
/// A `TRowList` makes up for it by moving its selection and its scroll position.
class TRowModel : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    /// Says, right after the next change, where a row has gone.
    using RowFinder = std::function<std::optional<std::size_t>()>;
    virtual RowFinder Remember(int row) const = 0;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rowCount_; }
    QVariant data(const QModelIndex& index, int role) const override;

signals:
    void AboutToChange();
    void Changed();

protected:
    /// Takes over the container's rows now and after each of its changes.
    template <typename Container>
    void Follow(const Container& container) {
        connect(&container, &Container::AboutToChange, this, &TRowModel::AboutToChange);
        connect(&container, &Container::Changed, this, &TRowModel::Refresh);
        rowCount_ = static_cast<int>(SourceSize());
    }

    virtual std::size_t SourceSize() const = 0;
    virtual std::string RowText(int row) const = 0;

private:
    void Refresh();

    int rowCount_ = 0;
};

} // namespace talvo
