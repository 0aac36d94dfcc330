#pragma once

#include "authoring/bank_writer.h"
#include "core/bank/data_root.h"

#include <filesystem>
#include <string>

namespace corvane::test {

// A fixture bank in a fresh temporary folder, removed again with the fixture.
class TempBank {
public:
    TempBank();
    ~TempBank();
    TempBank(const TempBank&) = delete;
    TempBank& operator=(const TempBank&) = delete;

    const DataRoot& root() const { return writer_.root(); }
    const BankWriter& writer() const { return writer_; }
    // Copies every file and folder of another bank in (the built sample bank, say).
    void CopyFrom(const std::filesystem::path& bank) const;
    std::filesystem::path Native(const std::string& windowsPath) const {
        return root().Native(windowsPath);
    }

private:
    BankWriter writer_;
};

// The questions that the tests of the text loaders read: Met 1 ("Question one", answers "one a"
// to "one D"), Met 7 (three answers, "seven a" to "seven c") and Air Law 3 (a question of two
// lines ending in a Windows-1252 degree sign, answers "law a" to "law D"), each answered b.
void WriteTextLoaderQuestions(const BankWriter& writer);

} // namespace corvane::test
