// The dialog with which a connection starts: the server, the user's identity and the profile that keeps them.
#pragma once

#include "settings/identity.h"
#include "settings/server_list.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLayout;
class QLineEdit;

namespace talvo {

class TPathLabel;

class TConnectionDialog : public QDialog {
    Q_OBJECT

public:
    /// Starts on the default profile, and tells the user of a file that it cannot read.
    explicit TConnectionDialog(QWidget* parent);

    const std::string& ProfileName() const { return profile_.Path(); }
    TIdentity Identity() const;
    const StringList& Servers() const { return servers_; }

private:
    void closeEvent(QCloseEvent* event) override;

    QLayout* BuildFields();
    QLayout* BuildButtons();
    void ShowIdentity(const TIdentity& identity);
    void ShowServers();

    void BindProfile(const std::string& path);
    void LoadProfile(const std::string& path);
    void SaveProfile();
    bool CheckEMail();

    void ConnectBtnClick();
    void EditServersBtnClick();
    void SaveProfileBtnClick();
    void LoadBtnClick();

    TIniFile profile_;
    TIdentity loaded_;
    TServerList serverFile_;
    StringList servers_;

    QComboBox* connectionCombo_;
    QLineEdit* password_;
    QLineEdit* nameEdit_;
    QLineEdit* emailEdit_;
    QLineEdit* nickEdit_;
    QLineEdit* altNickEdit_;
    QCheckBox* modeInvisible_;
    QCheckBox* modeServerMsg_;
    QCheckBox* modeWallops_;
    TPathLabel* profileNameStatic_;
};

} // namespace talvo
