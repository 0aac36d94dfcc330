/*
 * Checks the optional disabled-question list, whose records each hold a 16-bit bank number
 * followed by a set name. Records before the first end marker must name a plain set and a question
 * whose level file exists. A read error stops the loop and is reported against the record being
 * read. Once the loop ends, the unclosed quote, records past the end marker and records beyond
 * what the composer consults are reported.
 */
#include "tools/corvane-bank/check/check_disabled.h"

#include "core/bank/bank_error.h"
#include "core/bank/bank_paths.h"
#include "core/bank/bank_rules.h"
#include "tools/corvane-bank/common/tool_text.h"

#include <filesystem>

namespace corvane::tool {

namespace {

// A question counts as present when its bank number is at least kFirstBankNo and its level file is
// a regular file; the error_code form makes a filesystem error give false rather than throw.
bool QuestionExists(const DataRoot& root, const std::string& set, int bankNo) {
    std::error_code error;
    return bankNo >= kFirstBankNo &&
           std::filesystem::is_regular_file(root.Native(bank_paths::QuestionFilePath(
                                                bank_paths::QuestionFile::Level, set, bankNo)),
                                            error);
}

} // namespace

void CheckDisabledList(CheckContext& check) {
    const std::string path = bank_paths::DisabledList();
    std::error_code error;
    // A missing list is no problem; with the error_code form a filesystem error also lands here
    // and returns quietly.
    if (!std::filesystem::exists(check.root().Native(path), error)) {
        return; // no question is disabled
    }
    auto reader = check.OpenFields(path);
    if (!reader) {
        return;
    }
    // record counts records begun, including one whose read fails, so the catch message names the
    // failing record.
    std::size_t record = 0;
    std::size_t endOfList = 0;
    try {
        while (!reader->AtEnd()) {
            ++record;
            const int bankNo = reader->ReadInt16();
            // Taken between the two reads, this locates the set name for CheckPlainName.
            const std::size_t line = reader->Line();
            const std::string setName = reader->ReadText();
            // Only the first end marker is kept; every record after it is still read, so record
            // ends as the full count, but none of them is checked.
            if (bankNo == kDisabledListEnd && endOfList == 0) {
                endOfList = record;
            } else if (endOfList == 0 && check.CheckPlainName(path, line, "set name", setName) &&
                       !QuestionExists(check.root(), setName, bankNo)) {
                check.Add(path, "record " + std::to_string(record) + " names question " +
                                    std::to_string(bankNo) + " of set " + Quoted(setName) +
                                    ", which is not in the bank");
            }
        }
    } catch (const BankError& e) {
        check.Add(path, "record " + std::to_string(record) + ": " + Reason(e) +
                            "; the records from it on disable nothing");
    }
    check.ReportUnclosedQuote(*reader);
    // With the marker at record 3 of 5, 3 < 5 gives the problem; a marker as the last record gives
    // none.
    if (endOfList != 0 && endOfList < record) {
        check.Add(path, "record " + std::to_string(endOfList) + " has bank number " +
                            std::to_string(kDisabledListEnd) +
                            ": the records after it disable nothing");
    }
    // The count includes the end marker and any record whose read failed.
    if (record > kConsultedDisabled) {
        check.Add(path, "holds " + std::to_string(record) +
                            " records, the composer consults only the first " +
                            std::to_string(kConsultedDisabled));
    }
}

} // namespace corvane::tool
