/*
 * Runs the check command. BankChecker walks the bank along the path the program reads:
 * Primary.txt, each area's category file, each test's TestData.txt and QuestionLink.txt, each
 * linked question's files and the figures they name, and at the end the disabled list, adding
 * every problem to one Problems. Questions and figures are cached by key, so one reached from
 * several places is checked and counted once, and the TestChecks run only on a test whose two
 * files both read. CheckCommand parses ROOT, runs CheckBank, prints the problems and then the
 * notes, and exits 1 with a count on stderr when there is a problem, else 0 with a summary of the
 * counts.
 */
#include "check_command.h"

#include "authoring/bank_writer.h"
#include "command_line.h"
#include "core/bank/bank_error.h"
#include "core/bank/bank_paths.h"
#include "core/bank/bank_rules.h"
#include "core/bank/descramble_text.h"
#include "core/bank/field_reader.h"
#include "core/bank/number_text.h"
#include "core/bank/read_whole_file.h"
#include "core/figures/figure_masking.h"
#include "rule_wording.h"
#include "test_checks.h"

#include <QImage>
#include <array>
#include <cstdio>
#include <map>
#include <optional>

namespace corvane::tool {

namespace {

namespace paths = bank_paths;
using paths::QuestionFile;

// A field's text with its line breaks and other control bytes made visible.
std::string Printable(const std::string& text) {
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // CR and LF become \r and \n, so a stray line break inside a field stays on the message's
        // single line.
        if (c == '\r') {
            shown += "\\r";
        } else if (c == '\n') {
            shown += "\\n";
        } else if (byte < 0x20 || byte == 0x7F) {
            char code[8];
            // The escape takes four characters plus the terminator, well within code's eight
            // bytes.
            std::snprintf(code, sizeof code, "\\x%02X", byte);
            shown += code;
        } else {
            shown.push_back(c);
        }
    }
    return shown;
}

// The quotes show where a field starts and ends, so empty text and surrounding spaces are visible.
std::string Quoted(const std::string& text) {
    return "\"" + Printable(text) + "\"";
}

class BankChecker {
public:
    // problems is held by reference and must outlive the checker.
    BankChecker(const DataRoot& root, Problems& problems) : root_(root), problems_(problems) {}

    // Areas are checked in list order, then the disabled list once for the whole bank; counts_
    // gathers the totals along the way.
    CheckCounts Run() {
        for (const std::string& area : ReadList(paths::PrimaryList(), "areas")) {
            CheckArea(area);
        }
        CheckDisabled();
        return counts_;
    }

private:
    void Add(const std::string& path, const std::string& what) { problems_.Add(path, what); }

    // An open failure is reported under the file's path and becomes nullopt, so a caller only has
    // to return.
    std::optional<FieldReader> OpenFields(const std::string& path) {
        try {
            return FieldReader::Open(root_, path);
        } catch (const BankError& e) {
            Add(path, Reason(e));
            return std::nullopt;
        }
    }

    // Called once a file's fields have been read, when the reader can tell whether a quote was
    // left open.
    void ReportUnclosedQuote(const FieldReader& reader) {
        if (reader.SawUnclosedQuote()) {
            Add(reader.path(), "a quoted field has no closing quote");
        }
    }

    // The fields of Primary.txt or of an area's category file, as far as the program lists them.
    std::vector<std::string> ReadList(const std::string& path, const std::string& entries) {
        auto reader = OpenFields(path);
        if (!reader) {
            return {};
        }
        std::vector<std::string> fields;
        // Every field is read, even past an empty one, so the count and the hidden entries can be
        // reported.
        while (!reader->AtEnd()) {
            fields.push_back(reader->ReadText());
        }
        ReportUnclosedQuote(*reader);
        // A list over kCategoryCapacity is dropped whole, so none of its entries is checked.
        if (fields.size() > kCategoryCapacity) {
            Add(path, "holds " + std::to_string(fields.size()) +
                          " fields, the program reads at most " +
                          std::to_string(kCategoryCapacity));
            return {};
        }
        // With fields A, B, "", C, "" firstEmpty is field 3 and hidden is 1, reported as "field 3
        // is empty"; the list then keeps A and B.
        const auto firstEmpty = std::find(fields.begin(), fields.end(), std::string());
        const auto hidden = std::count_if(firstEmpty, fields.end(),
                                          [](const std::string& field) { return !field.empty(); });
        if (hidden > 0) {
            Add(path, "field " + std::to_string(firstEmpty - fields.begin() + 1) +
                          " is empty: the program does not list the " + std::to_string(hidden) +
                          " " + entries + " after it");
        }
        // Cuts at the first empty field as the program does, dropping the trailing empty fields
        // too.
        fields.erase(firstEmpty, fields.end());
        // Also reached when the very first field is empty, which hides the whole list.
        if (fields.empty()) {
            Add(path, "lists no " + entries);
        }
        return fields;
    }

    // Counted even when its category file fails to read.
    void CheckArea(const std::string& area) {
        ++counts_.areas;
        for (const std::string& test : ReadList(paths::CategoryFile(area), "tests")) {
            CheckTest(area, test);
        }
    }

    void CheckTest(const std::string& area, const std::string& test) {
        ++counts_.tests;
        // Both files are checked before the test, so the problems of both are reported even when
        // the first fails.
        const bool definitionReads = CheckTestDefinition(area, test);
        const bool linksRead = CheckLinks(area, test);
        if (definitionReads && linksRead) {
            // The TestChecks compose the test from these files, so they run only when both files
            // read.
            for (const TestCheck check : TestChecks()) {
                check(root_, ReadableTest{area, test}, problems_);
            }
        }
    }

    bool CheckTestDefinition(const std::string& area, const std::string& test) {
        const std::string path = paths::TestDataFile(area, test);
        auto reader = OpenFields(path);
        if (!reader) {
            return false;
        }
        std::vector<std::string> fields;
        bool reads = true;
        // At most five text fields are read; a sixth must exist and is read as the pass mark
        // below.
        while (fields.size() < 5 && !reader->AtEnd()) {
            fields.push_back(reader->ReadText());
        }
        // Reaching the end here means fewer than six fields, e.g. five fields report "holds 5
        // fields, six are needed".
        if (reader->AtEnd()) {
            Add(path, "holds " + std::to_string(fields.size()) + " fields, six are needed");
            reads = false;
        } else {
            try {
                reader->ReadInt16(); // the pass mark
            } catch (const BankError& e) {
                Add(path, "pass mark: " + Reason(e));
                reads = false;
            }
        }
        ReportUnclosedQuote(*reader);
        // The percentages of the levels follow the label, in the order of kLevels.
        for (std::size_t i = 1; i <= kLevels.size() && i < fields.size(); ++i) {
            if (!WholeNumber(fields[i])) {
                Add(path, "the " + LowerCaseLevelName(kLevels[i - 1]) + " percentage " +
                              Quoted(fields[i]) + " is not a number");
                reads = false;
            }
        }
        return reads;
    }

    bool CheckLinks(const std::string& area, const std::string& test) {
        const std::string path = paths::QuestionLinkFile(area, test);
        auto reader = OpenFields(path);
        if (!reader) {
            return false;
        }
        bool reads = true;
        std::vector<QuestionLink> links;
        // record counts the records started, so the catch below names the one whose reading
        // failed.
        std::size_t record = 0;
        std::size_t endOfList = 0; // the record with the first empty set name
        try {
            while (!reader->AtEnd()) {
                ++record;
                // Stops as soon as a record past kLinkCapacity begins, without reading it.
                if (record > kLinkCapacity) {
                    Add(path, "holds more than " + std::to_string(kLinkCapacity) +
                                  " records, the composition fails");
                    return false;
                }
                // The first and fourth numbers of a record are read only to keep the reader in
                // step with the fields.
                reader->ReadInt16();
                std::string setName = reader->ReadText();
                const int bankNo = reader->ReadInt16();
                reader->ReadInt16();
                // The first empty set name ends the list; later records are still read so their
                // format and count are checked, but none of them is linked.
                if (setName.empty() && endOfList == 0) {
                    endOfList = record;
                } else if (endOfList == 0) {
                    links.push_back({std::move(setName), bankNo});
                }
            }
        } catch (const BankError& e) {
            // A record that fails to parse stops the loop; the links gathered before it are still
            // checked below.
            Add(path, "record " + std::to_string(record) + ": " + Reason(e));
            reads = false;
        }
        ReportUnclosedQuote(*reader);
        // endOfList < record means at least one record followed the empty set name.
        if (endOfList != 0 && endOfList < record) {
            Add(path, "record " + std::to_string(endOfList) +
                          " has an empty set name: the records after it are never used");
        }
        if (links.size() > kMostComposedLinks) {
            Add(path, "links " + std::to_string(links.size()) +
                          " questions, the composition fails above " +
                          std::to_string(kMostComposedLinks));
            return false;
        }
        // After a read failure the catch has already reported the file, so only a file read to its
        // end gets "links no question".
        if (links.empty() && reads) {
            Add(path, "links no question");
            return false;
        }
        for (std::size_t i = 0; i < links.size(); ++i) {
            const QuestionLink& link = links[i];
            if (link.bankNo < kFirstBankNo) {
                // The record number shown is the link's position among the kept links, counted
                // from 1.
                Add(path, "record " + std::to_string(i + 1) + ": bank number " +
                              std::to_string(link.bankNo) + " is not " +
                              std::to_string(kFirstBankNo) + " or more");
                reads = false;
                continue;
            }
            // CheckQuestion is called before the &&, so every link is checked even once reads has
            // turned false.
            reads = CheckQuestion(link.setName, link.bankNo) && reads;
        }
        return reads;
    }

    // The first field of a file of one value; nothing (and the problem) when it does not read.
    std::optional<std::string> ReadFirstField(const std::string& path) {
        auto reader = OpenFields(path);
        if (!reader) {
            return std::nullopt;
        }
        // A file with no field at all is a problem; an empty first field comes back as an empty
        // string for the caller to judge.
        if (reader->AtEnd()) {
            Add(path, "the file is empty");
            return std::nullopt;
        }
        std::string value = reader->ReadText();
        ReportUnclosedQuote(*reader);
        return value;
    }

    std::optional<std::string> ReadText(const std::string& path) {
        try {
            // The stored file is scrambled; DescrambleText turns it into the text in place.
            std::string text = ReadWholeFile(root_, path);
            DescrambleText(text);
            return text;
        } catch (const BankError& e) {
            Add(path, Reason(e));
            return std::nullopt;
        }
    }

    // True when the level and points files read, which is all the composer asks of a question.
    bool CheckQuestion(const std::string& set, int bankNo) {
        // emplace inserts (set, bankNo) with false only the first time; a later call returns the
        // cached result without counting or reporting again.
        const auto [known, fresh] = questions_.emplace(std::make_pair(set, bankNo), false);
        if (!fresh) {
            return known->second;
        }
        ++counts_.questions;
        const std::string levelPath = paths::QuestionFilePath(QuestionFile::Level, set, bankNo);
        const std::string pointsPath = paths::QuestionFilePath(QuestionFile::Points, set, bankNo);
        const auto level = ReadFirstField(levelPath);
        // A level text that names no level is reported, yet the file still counts as read for the
        // result below.
        if (level && !LevelNamed(*level)) {
            Add(levelPath, "level " + Quoted(*level) + " is not exactly " + LevelChoices());
        }
        // Stricter than the program, which draws any number: points the correction can take out.
        const auto points = ReadFirstField(pointsPath);
        if (points) {
            const auto value = WholeNumber(*points);
            // Rejects a text that is no whole number as well as a whole number IsCorrectablePoints
            // refuses.
            if (!value || !IsCorrectablePoints(*value)) {
                Add(pointsPath, "points " + Quoted(*points) + " are not a whole number " +
                                    Range(kFewestPoints, kMostPoints));
            }
        }
        CheckTexts(set, bankNo);
        CheckReferences(set, bankNo);
        // Cached so later calls agree; bad values still give true, only a file that fails to read
        // gives false.
        known->second = level.has_value() && points.has_value();
        return known->second;
    }

    void CheckTexts(const std::string& set, int bankNo) {
        // Index 0 is the question, 1 to 4 the answers a to d, 5 the correct letter; path and text
        // follow this order.
        constexpr std::array<QuestionFile, 6> kFiles = {
            QuestionFile::Question, QuestionFile::AnswerA, QuestionFile::AnswerB,
            QuestionFile::AnswerC,  QuestionFile::AnswerD, QuestionFile::Correct};
        std::array<std::string, 6> path;
        std::array<std::optional<std::string>, 6> text;
        for (std::size_t i = 0; i < kFiles.size(); ++i) {
            path[i] = paths::QuestionFilePath(kFiles[i], set, bankNo);
            text[i] = ReadText(path[i]);
        }
        const auto& [question, a, b, c, d, correct] = text;
        if (question && question->empty()) {
            Add(path[0], "the question text is empty");
        }
        // Answer d may be left empty on its own; c empty with d filled is reported on c's file.
        if (c && d && c->empty() && !d->empty()) {
            Add(path[3], "answer c is empty while answer d is not");
        }
        // Without the correct letter there is nothing to check the answers against.
        if (!correct) {
            return;
        }
        const int box = AnswerBoxIndex(*correct);
        if (box < 0) {
            Add(path[5], "the correct letter " + Quoted(*correct) +
                             " is not exactly one of the letters " + AnswerLetterChoices());
        } else if (const auto& answer = text[static_cast<std::size_t>(box) + 1];
                   answer && answer->empty()) {
            Add(path[5], "names answer " + *correct + ", which is empty");
        }
    }

    void CheckReferences(const std::string& set, int bankNo) {
        for (const char* file : {"Area.txt", "Comments.txt"}) {
            const std::string path = paths::RefsFile(set, bankNo, file);
            const auto value = ReadFirstField(path);
            if (value && value->empty()) {
                Add(path, "the first field is empty");
            }
        }
        CheckFigureIndex(paths::RefsFile(set, bankNo, "FigArray.txt"));
        CheckFigureIndex(paths::RefsFile(set, bankNo, "AnsFigArray.txt"));
    }

    void CheckFigureIndex(const std::string& path) {
        auto reader = OpenFields(path);
        if (!reader) {
            return;
        }
        // Reads up to kFigureIndexFields names, one per figure slot reported as Fig.1 onward; an
        // empty name is an unused slot.
        for (int entry = 0; entry < kFigureIndexFields; ++entry) {
            if (reader->AtEnd()) {
                Add(path, "holds " + std::to_string(entry) + " of the eleven fields");
                break;
            }
            const std::string name = reader->ReadText();
            // FigureResolves caches by name, so a figure named by many index files is read once.
            if (!name.empty() && !FigureResolves(name)) {
                Add(path, "Fig." + std::to_string(entry + 1) + " names " + Quoted(name) +
                              ", which is not in FigFiles");
            }
        }
        ReportUnclosedQuote(*reader);
    }

    // Checks the figure file once; false when there is none.
    bool FigureResolves(const std::string& name) {
        // figures_ keeps whether the file read; a repeated name returns that without adding
        // problems again.
        const auto [known, fresh] = figures_.emplace(name, false);
        if (!fresh) {
            return known->second;
        }
        const std::string path = paths::FigureFile(name);
        std::string bytes;
        try {
            bytes = ReadWholeFile(root_, path);
        } catch (const BankError& e) {
            // A missing figure is reported only by the caller, as not in FigFiles; a file that
            // exists but fails to read is also reported here.
            if (std::filesystem::exists(root_.Native(path))) {
                Add(path, Reason(e));
            }
            return false;
        }
        // A file that reads resolves and is counted, even if it fails the masking or JPEG checks
        // below.
        known->second = true;
        ++counts_.figures;
        if (bytes.substr(0, kMaskedStart.size()) != AsText(kMaskedStart)) {
            Add(path, "not masked: a stored figure begins with \"aaaa\"");
        }
        // What the program shows: the file with the JPEG start bytes put back.
        bytes.replace(0, std::min(bytes.size(), kJpegStart.size()), AsText(kJpegStart));
        QImage picture;
        // The "JPG" format hint makes QImage decode only as JPEG.
        if (!picture.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                                  static_cast<int>(bytes.size()), "JPG")) {
            Add(path, "not a JPEG picture once unmasked");
        }
        return true;
    }

    void CheckDisabled() {
        const std::string path = paths::DisabledList();
        std::error_code error;
        // No disabled list means nothing is disabled and is no problem; an error from exists is
        // treated the same way.
        if (!std::filesystem::exists(root_.Native(path), error)) {
            return; // no question is disabled
        }
        auto reader = OpenFields(path);
        if (!reader) {
            return;
        }
        std::size_t record = 0;
        std::size_t endOfList = 0;
        try {
            while (!reader->AtEnd()) {
                ++record;
                // Each record is a bank number, then a set name; the bank number kDisabledListEnd
                // marks the end of the list.
                const int bankNo = reader->ReadInt16();
                const std::string setName = reader->ReadText();
                if (bankNo == kDisabledListEnd && endOfList == 0) {
                    endOfList = record;
                } else if (endOfList == 0 && !QuestionExists(setName, bankNo)) {
                    Add(path, "record " + std::to_string(record) + " names question " +
                                  std::to_string(bankNo) + " of set " + Quoted(setName) +
                                  ", which is not in the bank");
                }
            }
        } catch (const BankError& e) {
            // Reading stops at the failing record, so none from it on is checked.
            Add(path, "record " + std::to_string(record) + ": " + Reason(e) +
                          "; the records from it on disable nothing");
        }
        ReportUnclosedQuote(*reader);
        if (endOfList != 0 && endOfList < record) {
            Add(path, "record " + std::to_string(endOfList) + " has bank number " +
                          std::to_string(kDisabledListEnd) +
                          ": the records after it disable nothing");
        }
        // record counts every record read, including those after the end marker.
        if (record > kConsultedDisabled) {
            Add(path, "holds " + std::to_string(record) +
                          " records, the composer consults only the first " +
                          std::to_string(kConsultedDisabled));
        }
    }

    // A question exists when its level file is a regular file; a bank number below kFirstBankNo
    // never exists, and a filesystem error counts as absent.
    bool QuestionExists(const std::string& set, int bankNo) const {
        std::error_code error;
        return bankNo >= kFirstBankNo &&
               std::filesystem::is_regular_file(
                   root_.Native(paths::QuestionFilePath(QuestionFile::Level, set, bankNo)), error);
    }

    const DataRoot& root_;
    Problems& problems_;
    CheckCounts counts_;
    // (set, bank number) to whether its level and points read; the entry is added before the
    // question's files are checked.
    std::map<std::pair<std::string, int>, bool> questions_;
    // Figure name to whether its file read.
    std::map<std::string, bool> figures_;
};

} // namespace

CheckCounts CheckBank(const DataRoot& root, Problems& problems) {
    // A fresh BankChecker per call, so the caches and counts start empty.
    return BankChecker(root, problems).Run();
}

int CheckCommand(const QStringList& arguments, ToolOutput& output) {
    CommandLine line(
        QStringLiteral("check"),
        QStringLiteral(
            "Checks a bank on disk along every path the program reads: the area and test\n"
            "lists, each test's TestData.txt and QuestionLink.txt, each linked question's\n"
            "level, points, texts and reference files, and the figures they name.\n\n"
            "Every problem is printed on its own line as \"FILE: what is wrong\", FILE relative\n"
            "to ROOT. Exit code 0 and a one-line summary when there is none, 1 otherwise."));
    line.Argument(QStringLiteral("ROOT"), QStringLiteral("The bank's root folder."));
    int exitCode = kSuccess;
    // When Parse returns false, exitCode holds the value the command returns.
    if (!line.Parse(arguments, output, exitCode)) {
        return exitCode;
    }
    const std::filesystem::path root = NativePath(line.Value(0));
    std::error_code error;
    // An error from is_directory also counts as not a folder.
    if (!std::filesystem::is_directory(root, error)) {
        output.err << "corvane-bank check: " << ShownPath(root) << " is not a folder\n";
        return kBadUsage;
    }
    Problems problems;
    const CheckCounts counts = CheckBank(DataRoot(root), problems);
    for (const std::string& problem : problems.lines()) {
        output.out << problem << "\n";
    }
    // Notes follow the problems and never change the exit code.
    for (const std::string& note : problems.notes()) {
        output.out << note << "\n";
    }
    // Any problem gives a failure, so the count goes to stderr and no summary is printed.
    if (!problems.empty()) {
        output.err << "corvane-bank check: " << Count(problems.size(), "problem", "problems")
                   << "\n";
        return kFailure;
    }
    // Every count printed was gathered by the walk, each question and figure counted once.
    output.out << "ok: " << Count(counts.areas, "area", "areas") << ", "
               << Count(counts.tests, "test", "tests") << ", "
               << Count(counts.questions, "question", "questions") << ", "
               << Count(counts.figures, "figure", "figures") << ", no problems\n";
    return kSuccess;
}

} // namespace corvane::tool
