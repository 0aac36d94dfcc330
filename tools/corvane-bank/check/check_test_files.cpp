/*
 * Checks the two files of one test of an area through a CheckContext. CheckTestDefinition reads
 * the five text fields of TestData.txt, then the pass mark as a number, and checks that each level
 * percentage is a whole number. CheckQuestionLinks reads QuestionLink.txt record by record, keeps
 * the set names ahead of the first empty one that pass CheckPlainName, checks the record and link
 * limits and each bank number, and hands every link to CheckQuestion. Both report every problem
 * through check.Add and return false when the program could not read the file.
 */
#include "tools/corvane-bank/check/check_test_files.h"

#include "authoring/bank_writer.h"
#include "core/bank/bank_error.h"
#include "core/bank/bank_paths.h"
#include "core/bank/bank_rules.h"
#include "core/bank/number_text.h"
#include "tools/corvane-bank/check/check_questions.h"
#include "tools/corvane-bank/common/tool_text.h"

#include <vector>

namespace corvane::tool {

bool CheckTestDefinition(CheckContext& check, const std::string& area, const std::string& test) {
    const std::string path = bank_paths::TestDataFile(area, test);
    auto reader = check.OpenFields(path);
    if (!reader) {
        return false;
    }
    std::vector<std::string> fields;
    bool reads = true;
    // At most five text fields are read; a sixth must exist and is read as the pass mark below.
    while (fields.size() < 5 && !reader->AtEnd()) {
        fields.push_back(reader->ReadText());
    }
    // Reaching the end here means fewer than six fields: a file of four fields reports "holds 4
    // fields, six are needed".
    if (reader->AtEnd()) {
        check.Add(path, "holds " + std::to_string(fields.size()) + " fields, six are needed");
        reads = false;
    } else {
        try {
            reader->ReadInt16(); // the pass mark
        } catch (const BankError& e) {
            check.Add(path, "pass mark: " + Reason(e));
            reads = false;
        }
    }
    check.ReportUnclosedQuote(*reader);
    // The percentages of the levels follow the label, in the order of kLevels.
    for (std::size_t i = 1; i <= kLevels.size() && i < fields.size(); ++i) {
        if (!WholeNumber(fields[i])) {
            check.Add(path, "the " + LowerCaseLevelName(kLevels[i - 1]) + " percentage " +
                                Quoted(fields[i]) + " is not a number");
            reads = false;
        }
    }
    return reads;
}

bool CheckQuestionLinks(CheckContext& check, const std::string& area, const std::string& test) {
    const std::string path = bank_paths::QuestionLinkFile(area, test);
    auto reader = check.OpenFields(path);
    if (!reader) {
        return false;
    }
    bool reads = true;
    std::vector<QuestionLink> links;
    // record counts the records started, so the catch below names the one whose reading failed.
    std::size_t record = 0;
    std::size_t endOfList = 0; // the record with the first empty set name
    try {
        while (!reader->AtEnd()) {
            ++record;
            // Stops as soon as a record past kLinkCapacity begins, without reading it.
            if (record > kLinkCapacity) {
                check.Add(path, "holds more than " + std::to_string(kLinkCapacity) +
                                    " records, the composition fails");
                return false;
            }
            // The first and fourth numbers of a record are read only to keep the reader in step
            // with the fields.
            reader->ReadInt16();
            // The reader's line at the set name, for CheckPlainName's message.
            const std::size_t line = reader->Line();
            std::string setName = reader->ReadText();
            const int bankNo = reader->ReadInt16();
            reader->ReadInt16();
            // The first empty set name ends the list; later records are still read so their format
            // and count are checked, but none of them is linked.
            if (setName.empty() && endOfList == 0) {
                endOfList = record;
            } else if (endOfList == 0 && check.CheckPlainName(path, line, "set name", setName)) {
                links.push_back({std::move(setName), bankNo});
            }
        }
    } catch (const BankError& e) {
        check.Add(path, "record " + std::to_string(record) + ": " + Reason(e));
        reads = false;
    }
    check.ReportUnclosedQuote(*reader);
    // endOfList < record means at least one record followed the empty set name.
    if (endOfList != 0 && endOfList < record) {
        check.Add(path, "record " + std::to_string(endOfList) +
                            " has an empty set name: the records after it are never used");
    }
    if (links.size() > kMostComposedLinks) {
        check.Add(path, "links " + std::to_string(links.size()) +
                            " questions, the composition fails above " +
                            std::to_string(kMostComposedLinks));
        return false;
    }
    // After a read failure the catch has already reported the file, so only a file that read to
    // its end gets "links no question".
    if (links.empty() && reads) {
        check.Add(path, "links no question");
        return false;
    }
    for (std::size_t i = 0; i < links.size(); ++i) {
        const QuestionLink& link = links[i];
        // The record number shown is the link's position among the kept links, counted from 1.
        if (link.bankNo < kFirstBankNo) {
            check.Add(path, "record " + std::to_string(i + 1) + ": bank number " +
                                std::to_string(link.bankNo) + " is not " +
                                std::to_string(kFirstBankNo) + " or more");
            reads = false;
            continue;
        }
        // CheckQuestion is called before the &&, so every link is checked even once reads has
        // turned false.
        reads = CheckQuestion(check, link.setName, link.bankNo) && reads;
    }
    return reads;
}

} // namespace corvane::tool
