#pragma once

#include "authoring/bank_writer.h"

#include <string>
#include <string_view>
#include <vector>

namespace corvane::test {

// One line of a test's QuestionLink.txt and the level and points of the question it names.
struct Link {
    std::string set;
    int bankNo = 1;
    std::string level = "Medium";
    std::string points = "1";
};

// count links to questions first, first + 1, ... of one set, all of one level and points.
std::vector<Link> Links(const std::string& set, int first, int count, const std::string& level,
                        const std::string& points);
std::vector<Link> Join(std::vector<Link> a, const std::vector<Link>& b);

// TestData.txt of a test, the fields comma separated on one line.
void WriteTestData(const BankWriter& writer, std::string_view area, std::string_view test,
                   const std::vector<std::string>& fields);

// QuestionLink.txt of a test and the level and points files of every linked question; with
// texts, the question's scrambled texts as well, so that an exam window can load the paper.
void WriteLinks(const BankWriter& writer, std::string_view area, std::string_view test,
                const std::vector<Link>& links, bool withTexts = false);

} // namespace corvane::test
