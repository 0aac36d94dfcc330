/*
 * Hands the command line to RunWithRatios and returns its exit status.
 */
#include "floor_ratio.h"

int main(int argc, char** argv) {
    return corvane::bench::RunWithRatios(argc, argv);
}
