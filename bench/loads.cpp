/*
 * Builds the byte streams of four server loads for one channel, worded by a single writer with a
 * fixed seed. The loads follow on from each other: the join fills the channel, chat and netsplit
 * draw on the same nicks, and the channel list comes last. They have to be played in that order
 * for the expected counts of users and channels to hold after each one.
 */
#include "loads.h"

#include "base/text.h"
#include "base/tokens.h"

#include <random>
#include <span>

namespace talvo {
namespace {

constexpr std::size_t NamesPerLine = 25;

class TWriter {
public:
    // The limit must not be zero. A plain remainder is used since the engine's numbers are fixed
    // by the standard, while those of the library's distributions are not.
    std::size_t Below(std::size_t limit) { return random_() % limit; }
    std::string_view Word() { return words_[Below(words_.size())]; }

    // Gives one word and up to `mostWords` - 1 more, so a limit of 30 yields 1 to 30 words.
    std::string Sentence(std::size_t mostWords) {
        std::string text(Word());
        for (auto count = Below(mostWords); count > 0; --count)
            text += Concat(' ', Word());
        return text;
    }

private:
    std::mt19937 random_{1};
    std::vector<std::string_view> words_ =
        Tokens("a quiet evening here while the nightly tests run and somebody "
               "explains why their naïve café script prints nothing at all");
};

std::string From(std::string_view nick, std::string_view rest) {
    return Concat(':', nick, "!user@", nick, ".example.net ", rest, "\r\n");
}

std::string Names(const StringList& nicks) {
    auto bytes = From("me", Concat("JOIN ", LoadedChannel));
    for (std::size_t i = 0; i < nicks.size(); ++i) {
        if (i % NamesPerLine == 0)
            bytes += Concat(":s 353 me = ", LoadedChannel, " :");
        // Nicks 0 to 24 fill the first line and nick 24 ends it. The last line is ended only if
        // the number of nicks is a multiple of 25, as 10,000 times the scale is.
        bytes += Concat(i % 100 == 0 ? "@" : "", nicks[i], (i + 1) % NamesPerLine == 0 ? "\r\n" : " ");
    }
    return bytes + Concat(":s 366 me ", LoadedChannel, " :End\r\n");
}

std::string Chat(TWriter& writer, const StringList& nicks, std::size_t count) {
    std::string bytes;
    while (count-- > 0)
        bytes += From(nicks[writer.Below(nicks.size())],
                      Concat("PRIVMSG ", LoadedChannel, " :", writer.Sentence(30)));
    return bytes;
}

std::string Netsplit(std::span<const std::string> nicks) {
    std::string bytes;
    // All the quits come before the first join, and everyone who left returns, so the number of
    // users ends as it began.
    for (const auto& event : {std::string("QUIT :hub.test leaf.test"), Concat("JOIN ", LoadedChannel)})
        for (const auto& nick : nicks)
            bytes += From(nick, event);
    return bytes;
}

std::string List(TWriter& writer, std::size_t count) {
    std::string bytes = ":s 321 me Channel :Users Name\r\n";
    while (count-- > 0)
        bytes += Concat(":s 322 me #", writer.Word(), count, ' ', writer.Below(900), " :",
                        writer.Sentence(20), "\r\n");
    return bytes + ":s 323 me :End\r\n";
}

} // namespace

std::vector<TLoad> MakeLoads(int scale) {
    const std::size_t users = 10'000 * scale;
    const std::size_t lines = 50'000 * scale;
    TWriter writer;
    StringList nicks;
    // The running number keeps the nicks apart although the words repeat.
    while (nicks.size() < users)
        nicks.push_back(Concat(writer.Word(), nicks.size()));
    return {
        {Concat("join a channel of ", users), Names(nicks), users, 0},
        {Concat(lines, " messages"), Chat(writer, nicks, lines), users, 0},
        {Concat(users / 2, " quit and rejoin"), Netsplit(std::span(nicks).first(users / 2)), users, 0},
        {Concat("list ", lines, " channels"), List(writer, lines), users, lines},
    };
}

} // namespace talvo
