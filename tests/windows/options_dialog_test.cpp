/*
 * Runs the options dialog modally, works its controls by object name and compares the settings it
 * returns. Edit hands over live, runs the given user actions inside the open dialog and presses a
 * closing button. The same dialog object serves every Edit of a test, so what it keeps between
 * runs shows up too. One test also sends the result through a profile file and back.
 */
#include "platform/files.h"
#include "support/dialog_driver.h"
#include "windows/options/options_dialog.h"
#include "windows/options/tabbed_notebook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

namespace talvo {
namespace {

using testing::ElementsAre;

class OptionsDialogTest : public testing::Test {
protected:
    std::optional<TSettings> Edit(const std::function<void()>& user, const char* button = "OkBtn") {
        driver.Expect([&](QDialog&) {
            user();
            Press(dialog, button);
        });
        return dialog.Edit(live);
    }

    // The lists have buttons of the same names, so the search starts from the parent of the given
    // list. Pass entry only when a prompt will open, because it queues a handler for one.
    void PressListButton(const char* list, const char* button, std::optional<QString> entry = {}) {
        if (entry) {
            driver.Expect([entry](QDialog& prompt) {
                Control<QLineEdit>(prompt, "EntryEdit").setText(*entry);
                prompt.accept();
            });
        }
        Press(*Control(dialog, list).parentWidget(), button);
    }

    TDialogDriver driver;
    TSettings live;
    TOptionsDialog dialog{"profile.ini", nullptr};
};

TEST_F(OptionsDialogTest, EveryOptionGoesThroughTheProfileAndBackIntoItsControl) {
    const auto edited = Edit([&] {
        for (auto* box : dialog.findChildren<QCheckBox*>())
            box->setChecked(true);
        // Each field gets its own number, from 101 up, so that two options swapped on the way
        // would show.
        int number = 100;
        for (auto* edit : dialog.findChildren<QLineEdit*>())
            edit->setText(QString::number(++number));
        for (auto* list : dialog.findChildren<QListWidget*>())
            PressListButton(qPrintable(list->objectName()), "AddBtn", list->objectName());
        Control(dialog, "PrivateNoticeDest").findChildren<QRadioButton*>().last()->click();
        Control<QComboBox>(dialog, "DefaultBanMethod").setCurrentIndex(5);
    });
    ASSERT_TRUE(edited);
    EXPECT_EQ(edited->PrivateNoticeDest, NoticeDestination::ActiveWindow);
    EXPECT_EQ(edited->DefaultBanMethod, BanMaskKind::Domain);

    // A key that has no control would still stand at its default.
    TIniFile defaults("defaults.ini");
    TIniFile profile("profile.ini");
    ASSERT_TRUE(SaveSettings(defaults, {}));
    ASSERT_TRUE(SaveSettings(profile, *edited));
    const auto defaultLines = SplitLines(ReadFile("defaults.ini").Bytes);
    for (const auto& line : SplitLines(ReadFile("profile.ini").Bytes)) {
        // The actions above change no font, so font lines may equal their defaults.
        if (line.find('=') != line.npos && line.find("Font=") == line.npos) {
            EXPECT_THAT(defaultLines, testing::Not(testing::Contains(line)));
        }
    }

    // live still holds the defaults, so this run resets the controls. The checks below then cannot
    // pass on leftovers of the first run.
    Edit([] {});
    live = LoadSettings(TIniFile("profile.ini"));
    EXPECT_EQ(live, *edited);
    Edit([&] {
        for (auto* box : dialog.findChildren<QCheckBox*>())
            EXPECT_TRUE(box->isChecked()) << qPrintable(box->objectName());
        int number = 100;
        for (auto* edit : dialog.findChildren<QLineEdit*>())
            EXPECT_EQ(edit->text().toInt(), ++number);
        for (auto* list : dialog.findChildren<QListWidget*>())
            EXPECT_EQ(list->item(0)->text(), list->objectName());
    });
}

TEST_F(OptionsDialogTest, UntouchedValuesKeepTheirBytes) {
    // Bytes that are not UTF-8, a repeated list entry and an unknown typeface must come back as
    // they went in.
    live.LogDirectory = "/logs/caf\xe9";
    live.FloodDelayRate = "1234567";
    live.HighlightList = {"na\xefve", "twice", "twice"};
    live.DefaultServerFontPanel = {.Name = "No Such Face", .Size = 11};
    EXPECT_EQ(Edit([] {}), live);
}

TEST_F(OptionsDialogTest, CancelDropsTheEditsButNotThePage) {
    auto& notebook = Control<TTabbedNotebook>(dialog, "Notebook");
    auto& hideOwnNick = Control<QCheckBox>(dialog, "HideOwnNick");
    const auto change = [&] {
        EXPECT_TRUE(hideOwnNick.isVisible());
        hideOwnNick.click();
        notebook.SetPageIndex(2);
    };
    EXPECT_EQ(Edit(change, "CancelBtn"), std::nullopt);
    // The page is remembered, while the click on the check box is gone: the result equals fresh
    // settings.
    EXPECT_EQ(Edit([&] { EXPECT_EQ(notebook.PageIndex(), 2); }), TSettings{});
}

TEST_F(OptionsDialogTest, WhatAScriptChangesMeanwhileIsKept) {
    live.IgnoreList = {"ann", "bob", "cy"};
    const auto edited = Edit([&] {
        live.EnableSounds = true;
        live.IgnoreList = {"ann", "cy", "script"};
        Control<QCheckBox>(dialog, "AutoTile").click();
        Control<QListWidget>(dialog, "IgnoreList").setCurrentRow(0);
        PressListButton("IgnoreList", "RemoveBtn");
        PressListButton("IgnoreList", "AddBtn", "user");
    });
    ASSERT_TRUE(edited);
    EXPECT_TRUE(edited->EnableSounds && edited->AutoTile);
    // From ann, bob, cy the script dropped bob and added script, while the user dropped ann and
    // added user. Both sets of changes count, which leaves cy, user, script.
    EXPECT_THAT(edited->IgnoreList, ElementsAre("cy", "user", "script"));
}

TEST_F(OptionsDialogTest, InputIsChecked) {
    live.NotifyList = {"ann", "bob"};
    const auto edited = Edit([&] {
        // No row is chosen yet, so the first two presses change nothing and open no prompt. The
        // empty entries further down are ignored as well.
        PressListButton("NotifyList", "EditBtn");
        PressListButton("NotifyList", "RemoveBtn");
        PressListButton("NotifyList", "AddBtn", "");
        Control<QListWidget>(dialog, "NotifyList").setCurrentRow(1);
        PressListButton("NotifyList", "EditBtn", "");
        PressListButton("NotifyList", "EditBtn", "?bob");
        QTest::keyClicks(&Control(dialog, "FloodLimit"), "x12-3456");
    });
    ASSERT_TRUE(edited);
    EXPECT_THAT(edited->NotifyList, ElementsAre("ann", "?bob"));
    // The field starts at 4, ignores x and the minus sign and holds five digits, so 1234 still
    // fits and 56 does not.
    EXPECT_EQ(edited->FloodLimit, "41234");
}

} // namespace
} // namespace talvo
