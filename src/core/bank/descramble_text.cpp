/*
 * An empty key returns early, so the loop never takes a modulo by zero.
 */
#include "descramble_text.h"

namespace corvane {

void DescrambleText(std::string& text, std::string_view key) {
    if (key.empty()) {
        return;
    }
    for (std::size_t j = 0; j < text.size(); ++j) {
        text[j] = static_cast<char>(text[j] ^ key[j % key.size()]);
    }
}

} // namespace corvane
