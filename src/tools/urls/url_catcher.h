// The window that collects addresses seen in chat and opens them in the browser.
#pragma once

#include "platform/browser_link.h"
#include "platform/ini_file.h"
#include "tools/caption_bar_tool_window.h"
#include "tools/urls/url_list.h"

class QCheckBox;
class QLayout;
class QLineEdit;
class QListView;
class QPushButton;
class QStackedWidget;

namespace talvo {

class TUrlCatcher : public CaptionBarToolWindow {
    Q_OBJECT

public:
    explicit TUrlCatcher(QWidget* parent = nullptr);

    /// Does nothing while catching is switched off.
    void CatchUrls(std::string_view text);

    /// The selected item as the list shows it.
    std::optional<std::string> SelectedUrl() const;

    TStatus SaveSettings();

private:
    QWidget* BuildList();
    QWidget* BuildOptionPanel();
    QLayout* BuildButtons();

    std::optional<int> SelectedRow() const;
    bool OptionsShown() const;
    void UpdateButtons();
    std::optional<std::string> AskUrl(std::string_view prompt, std::string_view initial);

    void GotoBtnClick();
    void AddBtnClick();
    void EditBtnClick();
    void RemoveBtnClick();
    void OptionsBtnClick();
    void LookupBrowserClick();

    TIniFile ini_;
    TUrlList urls_;
    TBrowserLink link_;
    QStackedWidget* panels_ = nullptr;
    QListView* urlListBox_ = nullptr;
    QLineEdit* browserName_ = nullptr;
    QCheckBox* enableCatcher_ = nullptr;
    QPushButton* gotoBtn_ = nullptr;
    QPushButton* addBtn_ = nullptr;
    QPushButton* editBtn_ = nullptr;
    QPushButton* removeBtn_ = nullptr;
    QPushButton* optionsBtn_ = nullptr;
};

} // namespace talvo
