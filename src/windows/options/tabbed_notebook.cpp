/*
 * Shows one page of a stack under a grid of tab buttons. A button's id in the group equals its
 * page's index, and the group's toggle signal switches the stack. Clicks, paging keys and
 * `SetPageIndex` all work by checking a button, so tab and page stay together.
 */
#include "windows/options/tabbed_notebook.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyleOptionTab>
#include <QStylePainter>

namespace talvo {
namespace {

// A checkable button that the style paints as a tab, since a tab bar has just one row.
class TTabButton : public QAbstractButton {
public:
    explicit TTabButton(const QString& title) {
        setText(title);
        setCheckable(true);
        setFocusPolicy(Qt::TabFocus);
        setAttribute(Qt::WA_Hover);
    }

    QSize sizeHint() const override {
        const QSize padding(style()->pixelMetric(QStyle::PM_TabBarTabHSpace),
                            style()->pixelMetric(QStyle::PM_TabBarTabVSpace));
        // Measured in bold even when not selected, so that the tabs keep their size as the
        // selection moves.
        return QFontMetrics(SelectedFont()).size(0, text()) + padding;
    }

private:
    /// A tab of the upper row does not touch its page, so its shape alone would not tell that it is selected.
    QFont SelectedFont() const {
        auto bold = font();
        bold.setBold(true);
        return bold;
    }

    void paintEvent(QPaintEvent*) override {
        QStyleOptionTab option;
        option.initFrom(this);
        option.text = text();
        // Each button is drawn as a lone tab, so the style joins it to no neighbour.
        option.position = QStyleOptionTab::OnlyOneTab;
        option.state.setFlag(QStyle::State_Selected, isChecked());
        QStylePainter painter(this);
        if (isChecked())
            painter.setFont(SelectedFont());
        painter.drawControl(QStyle::CE_TabBarTab, option);
    }
};

} // namespace

// The tab grid sits on a helper widget of its own, which is fetched back through `parentWidget()`
// for the outer layout.
TTabbedNotebook::TTabbedNotebook(int tabsPerRow)
    : tabsPerRow_(tabsPerRow), tabRows_(new QGridLayout(new QWidget(this))), tabs_(new QButtonGroup(this)),
      pages_(new QStackedWidget) {
    tabRows_->setContentsMargins({});
    tabRows_->setSpacing(0);
    pages_->setFrameShape(QFrame::StyledPanel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(tabRows_->parentWidget());
    layout->addWidget(pages_, 1);

    connect(tabs_, &QButtonGroup::idToggled, this, [this](int index, bool selected) {
        // The signal also comes for the tab being left, which must not switch the page.
        if (selected)
            pages_->setCurrentIndex(index);
    });
    AddPagingKey(Qt::CTRL | Qt::Key_Tab, +1);
    AddPagingKey(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, -1);
}

void TTabbedNotebook::AddPage(const QString& title, QWidget* page) {
    const int index = pages_->addWidget(page);
    auto* tab = new TTabButton(title);
    // With seven tabs per row, page 9 goes to row 1, column 2.
    tabRows_->addWidget(tab, index / tabsPerRow_, index % tabsPerRow_);
    tabRows_->setColumnStretch(index % tabsPerRow_, 1);
    tabs_->addButton(tab, index);
}

int TTabbedNotebook::PageCount() const {
    return pages_->count();
}

int TTabbedNotebook::PageIndex() const {
    return pages_->currentIndex();
}

void TTabbedNotebook::SetPageIndex(int index) {
    // The index must be that of an added page, for otherwise there is no button to check.
    tabs_->button(index)->setChecked(true);
}

void TTabbedNotebook::AddPagingKey(const QKeySequence& key, int step) {
    // Adding the count keeps the sum from going negative: with 14 pages, a step back from 0 gives
    // (0 - 1 + 14) % 14 = 13.
    new QShortcut(key, this,
                  [this, step] { SetPageIndex((PageIndex() + step + PageCount()) % PageCount()); });
}

} // namespace talvo
