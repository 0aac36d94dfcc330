#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace corvane::tool {

// The problems a check finds, each a bank file (Windows form) and one line of what is wrong
// with it, in the order found; the same problem is kept once.
class Problems {
public:
    void Add(const std::string& windowsPath, const std::string& what);

    bool empty() const { return lines_.empty(); }
    std::size_t size() const { return lines_.size(); }
    // "QuestionSet/AirLaw/Level/Level6.txt: ..." in UTF-8.
    const std::vector<std::string>& lines() const { return lines_; }

    // Facts an author should know that are no problem of the bank, shown after the problems
    // ("file: note: ...") and never counted.
    void Note(const std::string& windowsPath, const std::string& what);
    const std::vector<std::string>& notes() const { return notes_; }

private:
    std::set<std::pair<std::string, std::string>> seen_;
    std::vector<std::string> lines_;
    std::vector<std::string> notes_;
};

} // namespace corvane::tool
