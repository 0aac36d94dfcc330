// libFuzzer target: corvane-bank import of an Aiken file.
#include "exchange_import.h"
#include "tools/corvane-bank/exchange/aiken_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    corvane::fuzz::FuzzImport(&corvane::tool::ReadAiken, data, size);
    return 0;
}
