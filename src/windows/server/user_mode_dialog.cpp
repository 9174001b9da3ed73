/*
 * Offers three of the user's own IRC modes as check boxes and asks the server to apply the choice.
 * EditUserModes passes the session's stored modes to the dialog, which ticks its boxes from them.
 * If the user accepts, CopyTo writes the boxes back into that same record. On any other outcome
 * the record stays as it was and nothing is sent.
 */
#include "windows/server/user_mode_dialog.h"

#include "session/session.h"
#include "tools/help/help.h"
#include "view/controls.h"

#include <QCheckBox>
#include <QGroupBox>

namespace talvo {

TUserModeDialog::TUserModeDialog(const TUserModes& modes, QWidget* parent)
    : QDialog(parent), modeInvisible_(Named<QCheckBox>("ModeInvisible", "Invisible on Server (+i)")),
      modeServerMsg_(Named<QCheckBox>("ModeServerMsg", "Receive Server Messages (+s)")),
      modeWallops_(Named<QCheckBox>("ModeWallops", "Wallops (+w)")) {
    setObjectName("UserModeDialog");
    setWindowTitle("Set User Mode");
    modeInvisible_->setChecked(modes.Invisible);
    modeServerMsg_->setChecked(modes.ServerNotices);
    modeWallops_->setChecked(modes.Wallops);

    auto* group = new QGroupBox("User Mode");
    auto* boxes = new QVBoxLayout(group);
    for (auto* box : {modeInvisible_, modeServerMsg_, modeWallops_})
        boxes->addWidget(box);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(group);
    layout->addLayout(MakeButtonRowWithHelp(this, [] { ShowHelp(HelpContext::UserModes); }));
    // The button is looked up by object name, so the row has to be in place first.
    findChild<QPushButton*>("OkBtn")->setFocus();
}

void TUserModeDialog::CopyTo(TUserModes& modes) const {
    modes.Invisible = modeInvisible_->isChecked();
    modes.ServerNotices = modeServerMsg_->isChecked();
    modes.Wallops = modeWallops_->isChecked();
}

void EditUserModes(TSession& session, QWidget* parent) {
    auto& modes = session.User().UserModes;
    TUserModeDialog dialog(modes, parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Must come before the command, which BuildUserModes makes from the updated record.
    dialog.CopyTo(modes);
    session.ExecuteCommand(Concat("/MODE ", session.Nick(), " ", BuildUserModes(modes)));
}

} // namespace talvo
