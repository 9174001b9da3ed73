/*
 * Edits a copy of a channel's modes and requests the result if the user accepts. Each check box
 * and text field is bound to one member of modes_ and writes to it at every change, so there is no
 * collecting step at the end. Key and limit have their own rows, whose extra controls are enabled
 * only while the box is checked. EditChannelModes is the entry point: it runs the dialog and
 * passes the modes to RequestModes.
 */
#include "windows/message/channel_mode_dialog.h"

#include "base/tokens.h"
#include "session/conversation/conversation.h"
#include "session/conversation/operator_actions.h"
#include "view/controls.h"
#include "view/qt_text.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QToolButton>

namespace talvo {

namespace {

// Describes one simple on/off mode. Flag points to a member of TChannelModes, so the table can
// name the flag without having an object.
struct TFlagBox {
    const char* Name;
    const char* Caption;
    bool TChannelModes::*Flag;
};

// The order sets the place in the grid, filled column by column. Another simple flag needs just a
// line here, and perhaps more rows.
constexpr TFlagBox FlagBoxes[] = {
    {"InviteOnly", "Invite Only (+i)", &TChannelModes::InviteOnly},
    {"NoExternalMsg", "No Outside Message (+n)", &TChannelModes::NoExternalMsg},
    {"OpTopicsOnly", "Only ops set topics (+t)", &TChannelModes::OpTopicsOnly},
    {"Moderated", "Moderated (+m)", &TChannelModes::Moderated},
    {"Secret", "Secret Channel (+s)", &TChannelModes::Secret},
    {"PrivateChannel", "Private (+p)", &TChannelModes::Private},
};
constexpr int FlagBoxRows = 3;

// These bounds apply to the arrows; typed text is not held to them.
constexpr std::int64_t LowestLimit = 1;
constexpr std::int64_t UsualLimit = 20;
constexpr std::int64_t HighestLimit = 125;

// Empty or non-numeric text becomes 20, whichever arrow was pressed. The value is clamped before
// the step, so the step cannot overflow: up from 300 gives min(300, 124) + 1 = 125, and down from
// 1 gives max(1, 2) - 1 = 1.
void StepLimit(QLineEdit& edit, Qt::ArrowType direction) {
    std::int64_t limit = UsualLimit;
    if (const auto value = ParseNumber(ToBytes(edit.text())))
        limit = direction == Qt::UpArrow ? std::min(*value, HighestLimit - 1) + 1
                                         : std::max(*value, LowestLimit + 1) - 1;
    edit.setText(QString::number(limit));
}

/// Two arrows beside the edit. Unlike a spin box, they leave the typed text alone until they are pressed.
QWidget* MakeLimitSpinner(QLineEdit& edit) {
    auto* spinner = Named<QWidget>("LimitSpinner");
    auto* layout = new QVBoxLayout(spinner);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    const int height = edit.sizeHint().height();
    for (const auto direction : {Qt::UpArrow, Qt::DownArrow}) {
        auto* arrow = Named<QToolButton>(direction == Qt::UpArrow ? "LimitSpinnerUp" : "LimitSpinnerDown");
        arrow->setArrowType(direction);
        arrow->setAutoRepeat(true);
        arrow->setFocusPolicy(Qt::NoFocus);
        // Rounding up keeps the pair at least as tall as the edit: for a height of 25, each arrow
        // is 18 wide and 13 high.
        arrow->setFixedSize(height * 3 / 4, (height + 1) / 2);
        QObject::connect(arrow, &QToolButton::clicked, &edit, [&edit, direction] {
            StepLimit(edit, direction);
            edit.setFocus();
        });
        layout->addWidget(arrow);
    }
    return spinner;
}

/// A row of `box` and, at its other end, the controls that count only while it is checked.
QLayout* MakeOptionRow(QCheckBox* box, std::initializer_list<QWidget*> controls) {
    auto* row = new QHBoxLayout;
    row->addWidget(box, 1);
    for (auto* control : controls) {
        // The toggled signal reports changes only, so the starting state has to be copied from the
        // box, which must already be set.
        control->setEnabled(box->isChecked());
        QObject::connect(box, &QCheckBox::toggled, control, &QWidget::setEnabled);
        row->addWidget(control);
    }
    return row;
}

} // namespace

TChannelModeDialog::TChannelModeDialog(std::string_view channel, const TChannelModes& modes, QWidget* parent)
    : QDialog(parent), modes_(modes) {
    setObjectName("ChannelModeDialog");
    setWindowTitle(ToQString(Concat("Mode for ", channel)));

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(BuildFlagBoxes());
    layout->addLayout(BuildKeyRow());
    layout->addLayout(BuildLimitRow());
    layout->addLayout(MakeButtonRowWithHelp(this, {}));
    // The lookup needs the button row in place and the name "OkBtn" given to its button; otherwise
    // it would yield null.
    findChild<QPushButton*>("OkBtn")->setObjectName("OKBtn");
}

// `flag` is kept by reference and must live as long as the box, as members of modes_ do. The box
// is set before the connection is made, so filling it writes nothing back.
QCheckBox* TChannelModeDialog::MakeFlagBox(const char* name, const QString& caption, bool& flag) {
    auto* box = Named<QCheckBox>(name, caption);
    box->setChecked(flag);
    connect(box, &QCheckBox::toggled, this, [&flag](bool checked) { flag = checked; });
    return box;
}

// Same binding as MakeFlagBox. The stored bytes are left as they came until the text changes.
QLineEdit* TChannelModeDialog::MakeTextEdit(const char* name, std::string& text) {
    auto* edit = Named<QLineEdit>(name, ToQString(text));
    connect(edit, &QLineEdit::textChanged, this, [&text](const QString& typed) { text = ToBytes(typed); });
    return edit;
}

QLayout* TChannelModeDialog::BuildFlagBoxes() {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(fontMetrics().height() * 2);
    int cell = 0;
    for (const auto& [name, caption, flag] : FlagBoxes) {
        // With three rows, cell 4 (Secret) lands in row 4 % 3 = 1 and column 4 / 3 = 1.
        grid->addWidget(MakeFlagBox(name, caption, modes_.*flag), cell % FlagBoxRows, cell / FlagBoxRows);
        ++cell;
    }
    return grid;
}

// Unchecking only disables the key field. Its text stays in modes_.ChannelKey, unlike the limit,
// which is cleared.
QLayout* TChannelModeDialog::BuildKeyRow() {
    auto* keyed = MakeFlagBox("Keyed", "Channel is keyed (+k)", modes_.Keyed);
    return MakeOptionRow(keyed,
                         {MakeLabel("KeyLabel", "Key:"), MakeTextEdit("ChannelKey", modes_.ChannelKey)});
}

QLayout* TChannelModeDialog::BuildLimitRow() {
    auto* limited = MakeFlagBox("Limit", "Limit channel members (+l)", modes_.Limited);
    auto* edit = MakeTextEdit("ChannelLimit", modes_.ChannelLimit);
    edit->setFixedWidth(fontMetrics().horizontalAdvance("0000000"));
    // Clearing the edit also empties modes_.ChannelLimit, through the connection made in
    // MakeTextEdit.
    connect(limited, &QCheckBox::toggled, edit, [edit](bool checked) {
        if (!checked)
            edit->clear();
    });
    return MakeOptionRow(limited, {edit, MakeLimitSpinner(*edit), MakeLabel("members", "members")});
}

// Blocks until the dialog ends; cancelling it sends no request.
void EditChannelModes(TConversation& channel, QWidget* parent) {
    TChannelModeDialog dialog(channel.TargetName(), channel.Modes(), parent);
    if (dialog.exec() == QDialog::Accepted)
        RequestModes(channel, dialog.Modes());
}

} // namespace talvo
