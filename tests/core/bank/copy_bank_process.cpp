// One start's copy of the installed sample bank, as a process of its own: copy_bank FROM TO.
// tests/core/bank/two_copies_at_once.cmake runs two side by side.
#include "core/bank/data_root_choice.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: copy_bank FROM TO\n");
        return 2;
    }
    if (const auto failure = corvane::CopyBank(argv[1], argv[2])) {
        std::fprintf(stderr, "%s\n", failure->c_str());
        return 1;
    }
    return 0;
}
