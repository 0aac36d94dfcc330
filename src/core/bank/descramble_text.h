#pragma once

#include <string>
#include <string_view>

namespace corvane {

// The key every question file of the bank is scrambled with.
inline constexpr std::string_view kScrambleKey = "nivarKtelomuP";

// Repeating-key XOR over the bytes of text, in place: byte j is combined with key byte
// j mod key length. It is its own inverse, so it both scrambles and descrambles.
void DescrambleText(std::string& text, std::string_view key = kScrambleKey);

} // namespace corvane
