#pragma once

#include "core/bank/data_root.h"
#include "core/bank/field_reader.h"
#include "tools/corvane-bank/check/check_problems.h"

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace corvane::tool {

struct CheckCounts {
    std::size_t areas = 0;
    std::size_t tests = 0;
    std::size_t questions = 0; // distinct linked questions
    std::size_t figures = 0;   // distinct figure files found
};

// A field's text in double quotes, its line breaks and other control bytes made visible.
std::string Quoted(const std::string& text);

// What the checks of one bank share: the bank, the problems found so far, the counts, and what
// the questions and figures already checked gave, so that each is checked once.
class CheckContext {
public:
    CheckContext(const DataRoot& root, Problems& problems) : root_(root), problems_(problems) {}

    const DataRoot& root() const { return root_; }
    Problems& problems() { return problems_; }
    CheckCounts& counts() { return counts_; }

    void Add(const std::string& path, const std::string& what) { problems_.Add(path, what); }

    // The file's fields; nothing (and the problem) when it does not read.
    std::optional<FieldReader> OpenFields(const std::string& path);
    void ReportUnclosedQuote(const FieldReader& reader);
    // False, and the problem at that line of the file, for a name read from the bank that is
    // not one plain name: the program finds no file of that name (what: "area name", ...).
    bool CheckPlainName(const std::string& path, std::size_t line, const std::string& what,
                        const std::string& name);
    // The first field of a file of one value; nothing (and the problem) when it does not read.
    std::optional<std::string> ReadFirstField(const std::string& path);
    // A scrambled text file, descrambled; nothing (and the problem) when it does not read.
    std::optional<std::string> ReadText(const std::string& path);

    // Question (set, bank number) -> whether its level and points read.
    std::map<std::pair<std::string, int>, bool> checkedQuestions;
    // Figure name -> whether its file exists.
    std::map<std::string, bool> checkedFigures;

private:
    const DataRoot& root_;
    Problems& problems_;
    CheckCounts counts_;
};

} // namespace corvane::tool
