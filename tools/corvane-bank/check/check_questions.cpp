/*
 * Checks one linked question of a set at most once per CheckContext, caching in
 * check.checkedQuestions whether its level and points files read. CheckQuestion counts the
 * question and validates its level and points. CheckTexts then reads the question, its four
 * answers and the correct letter, and checks the question, the optional last answer and the answer
 * the letter names. CheckReferences checks the area and comments files and passes the two figure
 * index files to CheckFigureIndex. A file that does not read comes back as nullopt from the
 * context's readers, and the checks that need it are skipped.
 */
#include "tools/corvane-bank/check/check_questions.h"

#include "core/bank/bank_paths.h"
#include "core/bank/bank_rules.h"
#include "core/bank/number_text.h"
#include "tools/corvane-bank/check/check_figures.h"
#include "tools/corvane-bank/common/rule_wording.h"

#include <array>

namespace corvane::tool {

namespace {

namespace paths = bank_paths;
using paths::QuestionFile;

// The question, its answers a to d and its correct letter, each a scrambled file.
constexpr std::array<QuestionFile, kAnswerBoxCount + 2> kTextFiles = {
    QuestionFile::Question, QuestionFile::AnswerA, QuestionFile::AnswerB,
    QuestionFile::AnswerC,  QuestionFile::AnswerD, QuestionFile::Correct};
// Answer box n sits at kFirstAnswer + n in kTextFiles, path and text, past the question at index
// 0.
constexpr std::size_t kFirstAnswer = 1;
// The correct-letter file is always the last entry of kTextFiles.
constexpr std::size_t kCorrect = kTextFiles.size() - 1;

void CheckTexts(CheckContext& check, const std::string& set, int bankNo) {
    std::array<std::string, kTextFiles.size()> path;
    std::array<std::optional<std::string>, kTextFiles.size()> text;
    // All files are read up front so the answers can be compared with each other and with the
    // correct letter; each unreadable one leaves nullopt in text.
    for (std::size_t i = 0; i < kTextFiles.size(); ++i) {
        path[i] = paths::QuestionFilePath(kTextFiles[i], set, bankNo);
        text[i] = check.ReadText(path[i]);
    }
    const auto& question = text[0];
    if (question && question->empty()) {
        check.Add(path[0], "the question text is empty");
    }
    // Only the last answer may be left empty, for a question of kFewestAnswers answers.
    const auto& lastRequired = text[kFirstAnswer + kFewestAnswers - 1];
    // lastRequired is answer box kFewestAnswers - 1 and optional is the box right after it, both
    // shifted by kFirstAnswer past the question.
    const auto& optional = text[kFirstAnswer + kFewestAnswers];
    // Both answers must have read; nullopt leaves nothing to compare, so no problem is added for
    // the pair.
    if (lastRequired && optional && lastRequired->empty() && !optional->empty()) {
        check.Add(path[kFirstAnswer + kFewestAnswers - 1],
                  "answer " + std::string(AnswerLetter(kFewestAnswers - 1)) +
                      " is empty while answer " + std::string(AnswerLetter(kFewestAnswers)) +
                      " is not");
    }
    const auto& correct = text[kCorrect];
    // Without the correct letter there is nothing to check the answers against.
    if (!correct) {
        return;
    }
    // A negative box is taken as a letter that names no answer; otherwise box 0 is answer a, found
    // at text[kFirstAnswer].
    const int box = AnswerBoxIndex(*correct);
    if (box < 0) {
        check.Add(path[kCorrect], "the correct letter " + Quoted(*correct) +
                                      " is not exactly one of the letters " +
                                      AnswerLetterChoices());
    } else if (const auto& answer = text[kFirstAnswer + static_cast<std::size_t>(box)];
               answer && answer->empty()) {
        check.Add(path[kCorrect], "names answer " + *correct + ", which is empty");
    }
}

void CheckReferences(CheckContext& check, const std::string& set, int bankNo) {
    for (const char* file : {"Area.txt", "Comments.txt"}) {
        const std::string path = paths::RefsFile(set, bankNo, file);
        const auto value = check.ReadFirstField(path);
        if (value && value->empty()) {
            check.Add(path, "the first field is empty");
        }
    }
    CheckFigureIndex(check, paths::RefsFile(set, bankNo, "FigArray.txt"));
    CheckFigureIndex(check, paths::RefsFile(set, bankNo, "AnsFigArray.txt"));
}

} // namespace

bool CheckQuestion(CheckContext& check, const std::string& set, int bankNo) {
    // emplace inserts (set, bankNo) with false only on the first call; a question linked from
    // several tests returns the cached result without being counted or reported again.
    const auto [known, fresh] = check.checkedQuestions.emplace(std::make_pair(set, bankNo), false);
    if (!fresh) {
        return known->second;
    }
    // Counted once per distinct set and bank number, before any file of it is read.
    ++check.counts().questions;
    const std::string levelPath = paths::QuestionFilePath(QuestionFile::Level, set, bankNo);
    const std::string pointsPath = paths::QuestionFilePath(QuestionFile::Points, set, bankNo);
    const auto level = check.ReadFirstField(levelPath);
    // A level text that names no level is reported, yet the file still counts as read for the
    // result below.
    if (level && !LevelNamed(*level)) {
        check.Add(levelPath, "level " + Quoted(*level) + " is not exactly " + LevelChoices());
    }
    // Stricter than the program, which draws any number: points the correction can take out.
    const auto points = check.ReadFirstField(pointsPath);
    if (points) {
        const auto value = WholeNumber(*points);
        // Rejects a text that is no whole number as well as a whole number IsCorrectablePoints
        // refuses.
        if (!value || !IsCorrectablePoints(*value)) {
            check.Add(pointsPath, "points " + Quoted(*points) + " are not a whole number " +
                                      Range(kFewestPoints, kMostPoints));
        }
    }
    // Texts and references are checked whatever level and points gave, and never change the
    // result.
    CheckTexts(check, set, bankNo);
    CheckReferences(check, set, bankNo);
    // Stored in the cache so later calls agree; a bad level or points value still gives true, only
    // a file that fails to read gives false.
    known->second = level.has_value() && points.has_value();
    return known->second;
}

} // namespace corvane::tool
