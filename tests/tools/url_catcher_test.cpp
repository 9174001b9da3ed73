#include "platform/folders.h"
#include "support/dialog_driver.h"
#include "support/stand_in_browser.h"
#include "tools/urls/url_catcher.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListView>

namespace talvo {
namespace {

using testing::ElementsAre;

TEST(UrlListTest, CatchesTheFirstNewAddressOfEachScheme) {
    const auto longAddress = "http://a/" + std::string(400, 'x');
    const std::pair<std::string, StringList> cases[] = {
        {"see http://a, and http://b", {"*http://a,"}},
        {"ftp://f then (http://w)", {"*http://w)", "*ftp://f"}},
        {"HTTP://a https://b", {}},
        {"http://STORED ftp://Caught", {}},
        {longAddress, {"*" + longAddress}},
    };
    for (const auto& [text, caught] : cases) {
        TUrlList urls({"http://stored", "*ftp://caught"});
        urls.CatchUrls(text);
        EXPECT_EQ(StringList(urls.Items().begin() + 2, urls.Items().end()), caught) << text;
    }
}

TEST(UrlListTest, AnAddressIsCaughtAgainOnceItsLastItemIsGone) {
    TUrlList urls({"http://a", "http://a"});
    urls.Remove(0);
    urls.CatchUrls("http://a");
    urls.Replace(0, "http://b");
    urls.CatchUrls("http://b");
    urls.CatchUrls("http://a");
    EXPECT_THAT(urls.Items(), ElementsAre("http://b", "*http://a"));
}

TEST(UrlListTest, AFloodOfAddressesCannotFillTheMemory) {
    TUrlList urls;
    for (int i = 0; i < 10'100; ++i)
        urls.CatchUrls(Concat("http://", i));
    EXPECT_EQ(urls.rowCount(), 10'000);
}

class UrlCatcherTest : public testing::Test {
protected:
    void Select(int row) { list.setCurrentIndex(list.model()->index(row, 0)); }

    void Enter(const char* button, const QString& text) {
        // Queued before the press, because the press does not return until the dialog has closed.
        dialogs.Expect([text](QDialog& dialog) {
            dialog.findChild<QLineEdit*>()->setText(text);
            dialog.accept();
        });
        Press(catcher, button);
    }

    TDialogDriver dialogs;
    TUrlCatcher catcher;
    // Both references point to widgets inside catcher and must be declared after it.
    QListView& list = Control<QListView>(catcher, "UrlListBox");
    QLineEdit& browserName = Control<QLineEdit>(catcher, "BrowserName");
};

TEST_F(UrlCatcherTest, OnlyOpenedAndTypedAddressesOutlastTheProgram) {
    const TStandInBrowser browser("Browser");
    browserName.setText(browser.Path().c_str());
    catcher.CatchUrls("http://unwanted");
    Press(catcher, "EnableCatcher");
    catcher.CatchUrls("http://opened ftp://ignored");
    Enter("AddBtn", "http://typed");
    EXPECT_EQ(catcher.SelectedUrl(), std::nullopt);

    Select(0);
    Press(catcher, "GotoBtn");
    EXPECT_THAT(browser.NextArguments(), ElementsAre("http://opened"));
    EXPECT_EQ(catcher.SelectedUrl(), "http://opened");

    ASSERT_TRUE(catcher.SaveSettings());
    EXPECT_THAT(TIniFile(UtilityIniFile()).ReadIniList("URLList", "url"),
                ElementsAre("http://opened", "http://typed"));
    const TUrlCatcher next;
    EXPECT_EQ(Control<QListView>(next, "UrlListBox").model()->rowCount(), 2);
    EXPECT_TRUE(Control<QCheckBox>(next, "EnableCatcher").isChecked());
    EXPECT_EQ(Control<QLineEdit>(next, "BrowserName").text(), browserName.text());
}

TEST_F(UrlCatcherTest, AChangedBrowserAppliesToTheNextOpening) {
    Enter("AddBtn", "http://a");
    Select(0);
    for (const auto* name : {"first", "second"}) {
        const TStandInBrowser browser(name);
        Press(catcher, "OptionsBtn");
        // The first press opens the options, and nothing can be opened until the second press ends
        // the change.
        EXPECT_FALSE(Control(catcher, "GotoBtn").isEnabled());
        browserName.setText(browser.Path().c_str());
        Press(catcher, "OptionsBtn");
        Press(catcher, "GotoBtn");
        EXPECT_THAT(browser.NextArguments(), ElementsAre("http://a"));
    }

    browserName.clear();
    dialogs.ExpectMessage("Browser information has not been set up.");
    Press(catcher, "GotoBtn");
}

TEST_F(UrlCatcherTest, ItemsAreEditedAndRemovedButNeverEmptied) {
    Enter("AddBtn", "http://a");
    Enter("AddBtn", "http://b");
    Select(0);
    Enter("EditBtn", "http://c");
    Enter("EditBtn", "");
    EXPECT_EQ(catcher.SelectedUrl(), "http://c");

    Press(catcher, "RemoveBtn");
    EXPECT_EQ(list.model()->rowCount(), 1);
    EXPECT_FALSE(Control(catcher, "RemoveBtn").isEnabled());
}

} // namespace
} // namespace talvo
