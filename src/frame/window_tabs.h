// The tab bar at the foot of the frame: one tab for each window, red when the window has unseen activity.
#pragma once

#include <QTabBar>

#include <string_view>

namespace talvo {

/// Tabs are found by their form, never by their text. A form that has no tab is ignored.
class TWindowTabs : public QTabBar {
    Q_OBJECT

public:
    TWindowTabs();

    void AddWindowTab(QWidget& form, std::string_view caption);
    void RemoveWindowTab(const QWidget& form);
    void RenameWindow(const QWidget& form, std::string_view caption);
    void SetWindowHasActivity(const QWidget& form, bool hasActivity);
    void SelectWindowTab(const QWidget& form);

    /// Null when there is no tab.
    QWidget* SelectedTabWindow() const { return FormAt(currentIndex()); }

signals:
    /// The user has picked the form's tab.
    void WindowChosen(QWidget* form);

private:
    void paintEvent(QPaintEvent* event) override;
    QSize tabSizeHint(int index) const override;

    QWidget* FormAt(int index) const;
    int IndexOf(const QWidget& form) const;
    void Choose(int index);
};

} // namespace talvo
