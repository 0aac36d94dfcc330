/*
 * Builds the Windows-form path of each bank file by joining kRoot, fixed folder names and the
 * given names, then checks that each name taken from the bank is plain. A name that is not plain
 * throws BankError "file not found" carrying the built path, so callers treat it like a missing
 * file. Question files live in a folder and stem chosen by their kind and are numbered from the
 * bank number less one. Reference folders use the bank number itself.
 */
#include "bank_paths.h"

#include "bank_error.h"
#include "bank_rules.h"

namespace corvane::bank_paths {

namespace {

std::string Join(std::initializer_list<std::string_view> parts) {
    std::string path;
    for (std::string_view part : parts) {
        path += part;
    }
    return path;
}

// The path, as long as every name taken from the bank in it is plain.
std::string Checked(std::string path, std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) {
        if (!IsPlainName(name)) {
            throw BankError("file not found", path);
        }
    }
    return path;
}

struct QuestionFolder {
    std::string_view folder;
    std::string_view stem;
};

// The folder and stem differ per kind: the question text is Ques\Question<n>.txt, and answer a is
// Ansa\Answera<n>.txt.
QuestionFolder FolderOf(QuestionFile file) {
    switch (file) {
    case QuestionFile::Level:
        return {"\\Level\\", "Level"};
    case QuestionFile::Points:
        return {"\\Points\\", "Points"};
    case QuestionFile::Question:
        return {"\\Ques\\", "Question"};
    case QuestionFile::AnswerA:
        return {"\\Ansa\\", "Answera"};
    case QuestionFile::AnswerB:
        return {"\\Ansb\\", "Answerb"};
    case QuestionFile::AnswerC:
        return {"\\Ansc\\", "Answerc"};
    case QuestionFile::AnswerD:
        return {"\\Ansd\\", "Answerd"};
    case QuestionFile::Correct:
        return {"\\Correct\\", "Correct"};
    }
    // A value outside the enum gives an empty folder and stem.
    return {};
}

} // namespace

std::string PrimaryList() {
    return Join({kRoot, "TestSets\\Categories\\Primary.txt"});
}

std::string CategoryFile(std::string_view area) {
    return Checked(Join({kRoot, "TestSets\\Categories\\", area, ".txt"}), {area});
}

std::string TestFolder(std::string_view area, std::string_view test) {
    // "Set" is appended to the test name with no separator: area A and test T give
    // C:\Corvane\TestSets\A\TSet\.
    return Checked(Join({kRoot, "TestSets\\", area, "\\", test, "Set\\"}), {area, test});
}

std::string TestDataFile(std::string_view area, std::string_view test) {
    return TestFolder(area, test) + "TestData.txt";
}

std::string QuestionLinkFile(std::string_view area, std::string_view test) {
    return TestFolder(area, test) + "QuestionLink.txt";
}

std::string DisabledList() {
    return Join({kRoot, "History\\Disabled.txt"});
}

std::string QuestionFilePath(QuestionFile file, std::string_view setName, int bankNo) {
    // Bank 1 becomes file number "0", for example C:\Corvane\QuestionSet\S\Ques\Question0.txt.
    return QuestionFilePathNumbered(file, setName, std::to_string(bankNo - 1));
}

std::string QuestionFilePathNumbered(QuestionFile file, std::string_view setName,
                                     std::string_view fileNumber) {
    const QuestionFolder f = FolderOf(file);
    return Checked(Join({kRoot, "QuestionSet\\", setName, f.folder, f.stem, fileNumber, ".txt"}),
                   {setName});
}

std::string RefsFile(std::string_view setName, std::string_view bankNoText,
                     std::string_view fileName) {
    // The set name and the bank number text are checked; the file name is not. S, "1" and Area.txt
    // give C:\Corvane\Refs\SRef\Q1\Area.txt.
    return Checked(Join({kRoot, "Refs\\", setName, "Ref\\Q", bankNoText, "\\", fileName}),
                   {setName, bankNoText});
}

std::string RefsFile(std::string_view setName, int bankNo, std::string_view fileName) {
    return RefsFile(setName, std::to_string(bankNo), fileName);
}

std::string FigureFile(std::string_view figureName) {
    return Checked(Join({kRoot, "FigFiles\\", figureName, ".jpg"}), {figureName});
}

} // namespace corvane::bank_paths
