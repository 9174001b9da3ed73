/*
 * Runs random changes on the index and on a plain array of pointers, which must agree at each
 * step.
 */
#include "base/pointer_index.h"

#include <gmock/gmock.h>

#include <random>

namespace talvo {
namespace {

std::string_view Itself(const std::string& text) {
    return text;
}

TEST(PointerIndex, FindsExactlyWhatItHoldsThroughManyChanges) {
    StringList names;
    // The list reaches its full size before addresses are taken, because growth would move the
    // strings.
    while (names.size() < 500)
        names.push_back(Concat("nick", names.size()));
    std::vector<std::string*> held(names.size());
    TPointerIndex<std::string, Itself> index;

    // A fixed seed makes a failure repeatable.
    std::mt19937 random(1);
    for (int step = 0; step < 20'000; ++step) {
        const auto i = random() % names.size();
        ASSERT_EQ(index.Find(UpperCase(names[i])), held[i]);
        if (random() % 2 == 0)
            ASSERT_EQ(index.Put(names[i]), std::exchange(held[i], &names[i]));
        else
            ASSERT_EQ(index.Take(names[i]), std::exchange(held[i], nullptr));
    }
}

} // namespace
} // namespace talvo
