#include "platform/browser_link.h"
#include "support/stand_in_browser.h"

#include <gmock/gmock.h>

namespace talvo {
namespace {

using testing::ElementsAre;

TEST(BrowserLinkTest, AnAddressIsOneWholeArgumentAndNeverAnOption) {
    const TStandInBrowser browser("My Browser");
    // Spaces, quotes, shell characters and great length must neither split the address nor be
    // interpreted.
    const auto hostile = "http://host/$(reboot);a b\"'&" + std::string(400, 'x');
    TBrowserLink link;

    link.Open(browser.Path(), hostile);
    EXPECT_THAT(browser.NextArguments(), ElementsAre(hostile));
    // The link remembers the browser from Open. An address that begins with dashes gets "./" in
    // front, or the browser would read it as an option.
    link.Request("--evil");
    EXPECT_THAT(browser.NextArguments(), ElementsAre("./--evil"));
}

TEST(BrowserLinkTest, TheCommandMayCarryOptionsAndAFailedStartLeavesTheLinkClosed) {
    const TStandInBrowser browser("browser");
    TBrowserLink link;

    link.Open("./missing", "http://host");
    EXPECT_FALSE(link.LinkOpen());
    // The quotes keep a path with spaces together; what follows them becomes separate arguments.
    link.Open(Concat('"', browser.Path(), "\" --new-tab"), "http://host");
    EXPECT_TRUE(link.LinkOpen());
    EXPECT_THAT(browser.NextArguments(), ElementsAre("--new-tab", "http://host"));
}

} // namespace
} // namespace talvo
