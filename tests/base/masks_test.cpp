/*
 * Checks the making and matching of address masks, then the glob matcher on its own. The matchers
 * follow different rules: WildMatch knows only the star and minds case, MaskMatch compares two
 * masks in either direction, and the glob functions add question marks, sets and a reason for
 * failure.
 */
#include "base/glob.h"
#include "base/masks.h"

#include <gmock/gmock.h>

namespace talvo {
namespace {

TEST(Masks, EachKindHasItsForm) {
    // Indexed by the numeric value of BanMaskKind, so the order here must follow the enumeration.
    const char* named[] = {"n!u@h.d.e", "*!u@h.d.e", "*!u@*.d.e", "*!*@h.d.e", "n!*@*", "*!*@*.d.e"};
    for (int kind = 0; kind < BanMaskKindCount; ++kind)
        EXPECT_EQ(MakeAddressMask(BanMaskKind(kind), "n!u@h.d.e"), named[kind]);
    // A numeric address is most general at its left end, so its last part becomes the star, not
    // its first.
    EXPECT_EQ(MakeAddressMask(BanMaskKind::Domain, "n!u@1.2.3.4"), "*!*@1.2.3.*");
    EXPECT_EQ(MakeAddressMask(BanMaskKind::Nick, "u@h.d"), "*");
    EXPECT_EQ(MakeAddressMask(BanMaskKind::UserInDomain, "bob!*@*"), "bob");
}

TEST(Masks, AMaskMatchesTheAddressItWasMadeFrom) {
    // With no dot, empty parts or only digits, cutting off a part could yield a mask that misses
    // its own origin.
    for (const std::string host : {"localhost", "2001:db8::1", "user/bob", "a..b", "a.", ".a", "123", "1.2."})
        for (int kind = 0; kind < BanMaskKindCount; ++kind) {
            const auto mask = MakeAddressMask(BanMaskKind(kind), "n!u@" + host);
            EXPECT_TRUE(MatchUserMask("N", "u@" + host, mask)) << mask << " from " << host;
        }
}

TEST(Masks, StarsStandForAnyRun) {
    // A lone star refuses the empty text here, unlike in the glob test below. In "a*a" the two
    // letters need two characters, so "a" fails.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"*", "", false},     {"A*B", "AxxB", true}, {"A*B", "AB", true}, {"A*B", "ABx", false},
        {"*ab", "xab", true}, {"a**b", "axb", true}, {"a*a", "a", false}, {"*b*c*", "cb", false},
        {"a?", "ab", false},  {"abc", "ABC", false}};
    for (const auto& [pattern, text, matches] : cases)
        EXPECT_EQ(WildMatch(pattern, text), matches) << pattern << " on " << text;
}

TEST(Masks, MaskMatchIsSymmetric) {
    // With StrictNick::Yes a star as nick does not cover a plain nick, yet two stars agree. A mask
    // without "!" is a whole nick, compared without case.
    const std::tuple<const char*, const char*, StrictNick, bool> cases[] = {
        {"*!*@h.d", "N!U@H.d", StrictNick::No, true},  {"*!*@h.d", "N!U@h.d", StrictNick::Yes, false},
        {"bob", "Bob!u@h", StrictNick::Yes, true},     {"bob", "bobby!u@h", StrictNick::No, false},
        {"*!u@*.d", "*!*@h.d", StrictNick::Yes, true}, {"*!u@*.d", "n!v@h.d", StrictNick::No, false}};
    for (const auto& [a, b, strict, matches] : cases) {
        EXPECT_EQ(MaskMatch(a, b, strict), matches) << a << " and " << b;
        EXPECT_EQ(MaskMatch(b, a, strict), matches) << b << " and " << a;
    }
}

TEST(Glob, TellsWhyATextDoesNotMatch) {
    using enum GlobResult;
    // "*ab" on "aab" matches only if the star gives up its first try and takes one more character.
    // The é is two bytes, but one question mark covers it.
    const std::tuple<const char*, const char*, GlobResult> cases[] = {{"*", "", Match},
                                                                      {"a?c", "AéC", Match},
                                                                      {"[c-a]x", "bx", Match},
                                                                      {"*ab", "aab", Match},
                                                                      {"*linux*", "learn linux", Match},
                                                                      {"*[0-9]", "ab1", Match},
                                                                      {"[!a-c]x", "bx", SetDiffers},
                                                                      {"[]", "a", Malformed},
                                                                      {"[a-", "a", Malformed},
                                                                      {"*?", "", TextEnded},
                                                                      {"a", "ab", PatternEnded},
                                                                      {"a", "b", LiteralDiffers}};
    for (const auto& [pattern, text, result] : cases)
        EXPECT_EQ(GlobMatchCore(pattern, text), result) << pattern << " on " << text;
}

TEST(Glob, ManyStarsDoNotTakeExponentialTime) {
    // The text has no b, so a matcher that tried all ways of sharing 500 letters among the stars
    // would in practice never return.
    EXPECT_FALSE(GlobMatch("*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*b", std::string(500, 'a')));
}

} // namespace
} // namespace talvo
