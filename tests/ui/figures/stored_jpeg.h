#pragma once

#include <string>

namespace corvane::test {

// A JPEG of the given size in the bank's stored form: its first four bytes are "aaaa".
std::string StoredJpeg(int width, int height);

} // namespace corvane::test
