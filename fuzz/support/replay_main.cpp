// Takes the place of libFuzzer in the tests: gives the target each file that is named, once.
#include "platform/files.h"
#include "support/target.h"

#include <iostream>

int main(int argc, char** argv) {
    talvo::Require(argc > 1, "at least one input is named");
    for (int i = 1; i < argc; ++i) {
        std::cerr << argv[i] << '\n';
        const auto input = talvo::ReadFile(argv[i]);
        talvo::Require(input.ErrorCode == 0, "the input can be read");
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.Bytes.data()), input.Bytes.size());
    }
}
