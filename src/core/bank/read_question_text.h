#pragma once

#include "core/bank/bank_paths.h"

#include <string>
#include <string_view>

namespace corvane {

class DataRoot;

// The descrambled text of one of a question's files; fileNumber is the bank number less one,
// as the files are numbered. Throws BankError naming the file when it cannot be read.
std::string ReadQuestionText(const DataRoot& root, bank_paths::QuestionFile file,
                             std::string_view setName, std::string_view fileNumber);

} // namespace corvane
