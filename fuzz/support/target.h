// What every fuzz target provides, and how it reports a finding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace talvo {

/// Tries one input. It runs inside the event loop, in a scratch folder of its own.
void Fuzz(std::string_view input);

/// Ends the process, so that the fuzzer keeps the input, unless `holds`.
void Require(bool holds, std::string_view rule, std::string_view evidence = {});

} // namespace talvo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
