// Making named controls and menu items in one line.
#pragma once

#include <QAction>
#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <functional>
#include <utility>

namespace talvo {

using ClickHandler = std::function<void()>;

/// A new object with `name` as its object name: `Named<QLineEdit>("NickEdit", this)`.
template <typename Object, typename... Arguments>
Object* Named(const char* name, Arguments&&... arguments) {
    auto* object = new Object(std::forward<Arguments>(arguments)...);
    object->setObjectName(name);
    return object;
}

/// A label that never takes its text for markup.
QLabel* MakeLabel(const char* name, const QString& text, QWidget* parent = nullptr);

/// A button that Enter presses only when it was made the default. It is disabled when it has no handler.
QPushButton* MakeButton(const char* name, const QString& caption, ClickHandler onClick,
                        QWidget* parent = nullptr);

/// Appends an item to `menu`. It is disabled when it has no handler.
QAction* AddMenuItem(QMenu* menu, const char* name, const QString& caption, ClickHandler onClick);

/// Appends a check item. The handler, if any, gets the new state when the user chooses the item.
QAction* AddCheckItem(QMenu* menu, const char* name, const QString& caption,
                      std::function<void(bool)> onClick = {});

QMenu* AddSubMenu(QMenu* menu, const char* name, const QString& caption);

/// Opens `menu` on a right click in `widget`.
void AttachPopupMenu(QWidget* widget, QMenu* menu);

/// The row at the foot of a dialog: `OkBtn` accepts and is the default, `CancelBtn` rejects.
QHBoxLayout* MakeButtonRow(QDialog* dialog, const QString& okCaption);
/// The same with "OK" and a `HelpBtn`, which is disabled when it has no handler.
QHBoxLayout* MakeButtonRowWithHelp(QDialog* dialog, ClickHandler onHelp);

/// Shows a top-level window, restored if it was minimised, and activates it.
void ShowInFront(QWidget& window);

/// Black on white under every theme, for a widget that shows the colours of lines or attributes.
void UseLightGround(QWidget* widget);

} // namespace talvo
