/*
 * Builds labels, buttons, menu items and dialog rows with object names and uniform defaults, and
 * adjusts windows and palettes. Handlers are connected with the control or menu as context object,
 * so a connection ends when that object is destroyed. The dialog rows are put together from
 * MakeButton.
 */
#include "view/controls.h"

#include <QAbstractScrollArea>

namespace talvo {

QLabel* MakeLabel(const char* name, const QString& text, QWidget* parent) {
    auto* label = Named<QLabel>(name, parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QPushButton* MakeButton(const char* name, const QString& caption, ClickHandler onClick, QWidget* parent) {
    auto* button = Named<QPushButton>(name, caption, parent);
    button->setAutoDefault(false);
    // Must be tested before the handler is moved into the connection.
    button->setEnabled(onClick != nullptr);
    if (onClick)
        QObject::connect(button, &QPushButton::clicked, button, std::move(onClick));
    return button;
}

QAction* AddMenuItem(QMenu* menu, const char* name, const QString& caption, ClickHandler onClick) {
    auto* item = Named<QAction>(name, caption, menu);
    item->setEnabled(onClick != nullptr);
    if (onClick)
        QObject::connect(item, &QAction::triggered, item, std::move(onClick));
    menu->addAction(item);
    return item;
}

// Unlike AddMenuItem, this leaves an item without a handler enabled, since its check state is
// still of use to the caller. The handler hangs on triggered, so a setChecked from code does not
// call it.
QAction* AddCheckItem(QMenu* menu, const char* name, const QString& caption,
                      std::function<void(bool)> onClick) {
    auto* item = Named<QAction>(name, caption, menu);
    item->setCheckable(true);
    if (onClick)
        QObject::connect(item, &QAction::triggered, item,
                         [onClick = std::move(onClick)](bool checked) { onClick(checked); });
    menu->addAction(item);
    return item;
}

QMenu* AddSubMenu(QMenu* menu, const char* name, const QString& caption) {
    auto* subMenu = menu->addMenu(caption);
    subMenu->setObjectName(name);
    return subMenu;
}

void AttachPopupMenu(QWidget* widget, QMenu* menu) {
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(widget, &QWidget::customContextMenuRequested, menu, [widget, menu](QPoint position) {
        // For a scroll area the requested position is relative to the viewport, not to the widget
        // itself.
        const auto* area = qobject_cast<QAbstractScrollArea*>(widget);
        menu->popup((area ? area->viewport() : widget)->mapToGlobal(position));
    });
}

QHBoxLayout* MakeButtonRow(QDialog* dialog, const QString& okCaption) {
    const auto accept = [dialog] { dialog->accept(); };
    const auto reject = [dialog] { dialog->reject(); };
    auto* okButton = MakeButton("OkBtn", okCaption, accept, dialog);
    // MakeButton turned auto-default off, so the default button has to be named here for Enter to
    // accept.
    okButton->setDefault(true);

    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(okButton);
    row->addWidget(MakeButton("CancelBtn", "Cancel", reject, dialog));
    return row;
}

QHBoxLayout* MakeButtonRowWithHelp(QDialog* dialog, ClickHandler onHelp) {
    auto* row = MakeButtonRow(dialog, "OK");
    row->addWidget(MakeButton("HelpBtn", "&Help", std::move(onHelp), dialog));
    return row;
}

void ShowInFront(QWidget& window) {
    // Only the minimised bit is cleared, so a window that was maximised before comes back
    // maximised.
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

void UseLightGround(QWidget* widget) {
    auto palette = widget->palette();
    // Both roles change together, or a dark theme's light text could end up on white. The other
    // roles stay as they were.
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    widget->setPalette(palette);
}

} // namespace talvo
