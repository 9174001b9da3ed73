/*
 * Keeps a row of tabs in step with a set of window forms and reports which one the user picks.
 * Each tab carries its form's pointer as tab data, and the public methods turn a form into an
 * index through `IndexOf`, where -1 makes the Qt calls do nothing. Adding, removing and selecting
 * by the program run under a signal blocker, so `Choose` hears of the user's own choices.
 */
#include "frame/window_tabs.h"

#include "view/qt_text.h"

#include <QPaintEvent>
#include <QStyleOptionTab>
#include <QStylePainter>

namespace talvo {
namespace {

constexpr int MaxTabCharacters = 48;

} // namespace

TWindowTabs::TWindowTabs() {
    setObjectName("WindowTabs");
    setShape(RoundedSouth);
    setExpanding(false);
    setFocusPolicy(Qt::NoFocus);
    // An empty bar would have no height, and the first window would be sized for an area that then shrinks.
    addTab("M");
    setMinimumHeight(sizeHint().height());
    removeTab(0);

    // Connected only now, so that the coming and going of the "M" tab does not reach `Choose`.
    connect(this, &QTabBar::currentChanged, this, &TWindowTabs::Choose);
    // The selected tab may be that of a window which is minimised or covered.
    connect(this, &QTabBar::tabBarClicked, this, [this](int index) {
        // A click on another tab arrives through `currentChanged`; without this test it would be
        // announced twice.
        if (index == currentIndex())
            Choose(index);
    });
}

void TWindowTabs::AddWindowTab(QWidget& form, std::string_view caption) {
    if (IndexOf(form) >= 0)
        return;
    // The first tab added becomes current, which would otherwise count as a choice.
    const QSignalBlocker notTheUser(this);
    setTabData(addTab(ToCaption(caption)), QVariant::fromValue(&form));
}

void TWindowTabs::RemoveWindowTab(const QWidget& form) {
    // Removing the current tab makes Qt select another one, which the user did not pick.
    const QSignalBlocker notTheUser(this);
    removeTab(IndexOf(form));
}

void TWindowTabs::RenameWindow(const QWidget& form, std::string_view caption) {
    const int index = IndexOf(form);
    if (const auto text = ToCaption(caption); text != tabText(index))
        setTabText(index, text);
}

void TWindowTabs::SetWindowHasActivity(const QWidget& form, bool hasActivity) {
    // An invalid colour means no mark; `paintEvent` tests for that.
    setTabTextColor(IndexOf(form), hasActivity ? Qt::red : QColor());
}

void TWindowTabs::SelectWindowTab(const QWidget& form) {
    const QSignalBlocker notTheUser(this);
    setCurrentIndex(IndexOf(form));
}

void TWindowTabs::paintEvent(QPaintEvent* event) {
    QStylePainter painter(this);
    for (int index = 0; index < count(); ++index) {
        if (!event->rect().intersects(tabRect(index)))
            continue;
        QStyleOptionTab tab;
        initStyleOption(&tab, index);
        painter.drawControl(QStyle::CE_TabBarTabShape, tab);

        // The current tab is drawn plain even while its colour is set.
        const bool marked = index != currentIndex() && tabTextColor(index).isValid();
        auto style = font();
        style.setUnderline(marked);
        painter.setFont(style);
        painter.setPen(marked ? tabTextColor(index) : palette().windowText().color());
        const auto text =
            fontMetrics().elidedText(tabText(index), Qt::ElideRight,
                                     tab.rect.width() - fontMetrics().height() / 2, Qt::TextShowMnemonic);
        painter.drawText(tab.rect, Qt::AlignCenter | Qt::TextShowMnemonic, text);
    }
}

// Caps the width only: at an average of 7 pixels a character, a tab gets at most 48 * 7 = 336.
QSize TWindowTabs::tabSizeHint(int index) const {
    return QTabBar::tabSizeHint(index).boundedTo(
        {MaxTabCharacters * fontMetrics().averageCharWidth(), QWIDGETSIZE_MAX});
}

QWidget* TWindowTabs::FormAt(int index) const {
    return tabData(index).value<QWidget*>();
}

int TWindowTabs::IndexOf(const QWidget& form) const {
    for (int index = 0; index < count(); ++index) {
        if (FormAt(index) == &form)
            return index;
    }
    return -1;
}

void TWindowTabs::Choose(int index) {
    // Null when the index has no tab, such as -1.
    if (auto* form = FormAt(index))
        emit WindowChosen(form);
}

} // namespace talvo
