#pragma once

#include <string>
#include <string_view>

// Every file of the bank, addressed in the Windows form by plain concatenation: no separator
// is added or removed, names keep their blanks and case, numbers are plain decimal. A name that
// is not plain (IsPlainName) names no file: the path to it throws BankError "file not found",
// as reading a missing file does, so every reader's own handling of a missing file applies.
namespace corvane::bank_paths {

inline constexpr std::string_view kRoot = "C:\\Corvane\\";

std::string PrimaryList();
std::string CategoryFile(std::string_view area);
std::string TestFolder(std::string_view area, std::string_view test);
std::string TestDataFile(std::string_view area, std::string_view test);
std::string QuestionLinkFile(std::string_view area, std::string_view test);
std::string DisabledList();

// The files of one question under QuestionSet, numbered by the bank number less one.
enum class QuestionFile { Level, Points, Question, AnswerA, AnswerB, AnswerC, AnswerD, Correct };
std::string QuestionFilePath(QuestionFile file, std::string_view setName, int bankNo);
// The same with the file number (bank number less one) already written as text.
std::string QuestionFilePathNumbered(QuestionFile file, std::string_view setName,
                                     std::string_view fileNumber);

// A file of a question's reference folder, set name + "Ref\Q" + bank number (not less one).
std::string RefsFile(std::string_view setName, std::string_view bankNoText,
                     std::string_view fileName);
std::string RefsFile(std::string_view setName, int bankNo, std::string_view fileName);

std::string FigureFile(std::string_view figureName);

} // namespace corvane::bank_paths
