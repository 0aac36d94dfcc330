// libFuzzer target: any bytes as a bank text file, read as text fields and as 16-bit fields.
#include "core/bank/bank_error.h"
#include "core/bank/field_reader.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string content(reinterpret_cast<const char*>(data), size);
    for (bool asNumbers : {false, true}) {
        corvane::FieldReader reader(content, "fuzz.txt");
        try {
            while (!reader.AtEnd()) {
                if (asNumbers) {
                    reader.ReadInt16();
                } else {
                    reader.ReadText();
                }
            }
        } catch (const corvane::BankError&) {
            // Malformed input is reported, never undefined behaviour.
        }
    }
    return 0;
}
