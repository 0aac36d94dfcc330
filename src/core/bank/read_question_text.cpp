/*
 * Builds the numbered path of one question file, reads all of its bytes under the data root and
 * descrambles the text in place before returning it.
 */
#include "read_question_text.h"

#include "descramble_text.h"
#include "read_whole_file.h"

namespace corvane {

std::string ReadQuestionText(const DataRoot& root, bank_paths::QuestionFile file,
                             std::string_view setName, std::string_view fileNumber) {
    std::string text =
        ReadWholeFile(root, bank_paths::QuestionFilePathNumbered(file, setName, fileNumber));
    DescrambleText(text);
    return text;
}

} // namespace corvane
