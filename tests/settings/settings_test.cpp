/*
 * Round-trips settings, a user profile and the server list through files, and checks what loading
 * makes of odd or bad input. Each reload opens a new TIniFile, so a value counts only once it has
 * reached the disk. Every test starts in an empty directory with empty settings folders, which is
 * why the server list begins as the starter list.
 */
#include "platform/folders.h"
#include "settings/identity.h"
#include "settings/server_list.h"
#include "settings/settings.h"

#include <gmock/gmock.h>

namespace talvo {
namespace {

using testing::ElementsAre;

TEST(Settings, ReadTheirKeysAndFallBackOnBadValues) {
    // WindowTabs=1 means hidden, and the blanks before 60 are dropped. PrivNoticeDest=3 has no
    // line in `expected`, so it must load as the default. In the font, "x" is no size and gives 9,
    // while 1100 switches on bold and italic.
    ASSERT_TRUE(ReplaceFile("p.ini", "[general]\nWindowTabs=1\nPrivNoticeDest=3\nConnectTimeout=   60\n"
                                     "[OPS]\nBanMethod=5\n[Fonts]\nServerFont=Arial,x,1100\n"
                                     "[ignore]\nig1=bob\nigCount=1\nigenabled=2\n"));
    TSettings expected;
    expected.HideWindowTabs = true;
    expected.ConnectTimeout = "60";
    expected.DefaultBanMethod = BanMaskKind::Domain;
    expected.DefaultServerFontPanel = {"Arial", 9, {.Bold = true, .Italic = true}};
    expected.IgnoreList = {"bob"};
    expected.IgnoreEnabled = true;
    EXPECT_EQ(LoadSettings(TIniFile("p.ini")), expected);

    TIniFile copy("q.ini");
    ASSERT_TRUE(SaveSettings(copy, expected));
    EXPECT_EQ(LoadSettings(TIniFile("q.ini")), expected);
}

TEST(Identity, EveryPasswordSurvivesEveryShift) {
    TIdentity identity{.Nick1 = "ann", .Modes = {.Wallops = true}};
    for (int code = 1; code < 256; ++code)
        identity.Password += static_cast<char>(code);
    for (const int shift : {0, 1, 7, 10, 31, 32, 34, 64, 74, 77, 255, 1000}) {
        TIniFile utility(UtilityIniFile());
        // Neither SaveProfile nor LoadProfile is handed the shift, so it must be saved before they
        // run.
        utility.WriteInteger("General", "PwShift", shift);
        ASSERT_TRUE(utility.Save());
        TIniFile profile("p.ini");
        ASSERT_TRUE(SaveProfile(profile, identity));
        EXPECT_EQ(LoadProfile(TIniFile("p.ini")), identity) << shift;
        EXPECT_NE(EncodeProfilePassword("secret"), "secret") << shift;
    }
}

TEST(ServerList, TheStarterListGivesWayToTheUsersOwnEvenAnEmptyOne) {
    TServerList list;
    StringList entries;
    ASSERT_TRUE(list.LoadServerList(entries));
    EXPECT_FALSE(entries.empty());
    ASSERT_TRUE(list.SaveServerList({""}));
    // `entries` still holds the starter list here, so loading must replace the contents, not add
    // to them.
    ASSERT_TRUE(list.LoadServerList(entries));
    EXPECT_TRUE(entries.empty());
}

TEST(ServerList, EntriesComeInSeveralForms) {
    for (const char* entry : {"host:6667 [XX]", "host;6667", " host 6667", "host:6667(UN)"})
        EXPECT_EQ(TServerEntry::ParseAddress(entry).Text(), "host:6667") << entry;
    EXPECT_EQ(TServerEntry::Parse("host:6667 (UN)").NetId, "UN");
    // Square brackets are kept as part of the network, and Text() puts round ones around the
    // whole.
    EXPECT_EQ(TServerEntry::Parse("host:6667 [UN]").Text(), "host:6667 ([UN])");
}

} // namespace
} // namespace talvo
