// libFuzzer target: corvane-bank import of a GIFT file.
#include "exchange_import.h"
#include "tools/corvane-bank/exchange/gift_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    corvane::fuzz::FuzzImport(&corvane::tool::ReadGift, data, size);
    return 0;
}
