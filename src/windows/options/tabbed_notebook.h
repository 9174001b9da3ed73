// Pages under several rows of tabs, for more pages than one row has room for.
#pragma once

#include <QWidget>

class QButtonGroup;
class QGridLayout;
class QStackedWidget;

namespace talvo {

class TTabbedNotebook : public QWidget {
    Q_OBJECT

public:
    explicit TTabbedNotebook(int tabsPerRow);

    void AddPage(const QString& title, QWidget* page);

    int PageCount() const;
    int PageIndex() const;
    void SetPageIndex(int index);

private:
    void AddPagingKey(const QKeySequence& key, int step);

    int tabsPerRow_;
    QGridLayout* tabRows_;
    QButtonGroup* tabs_;
    QStackedWidget* pages_;
};

} // namespace talvo
