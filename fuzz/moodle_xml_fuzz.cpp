// libFuzzer target: corvane-bank import of a Moodle XML file.
#include "exchange_import.h"
#include "tools/corvane-bank/exchange/moodle_xml_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    corvane::fuzz::FuzzImport(&corvane::tool::ReadMoodleXml, data, size);
    return 0;
}
