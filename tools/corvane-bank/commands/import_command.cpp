/*
 * Implements "import": reads a learning platform's file with one of three format readers, maps
 * each question into a source question, and appends the accepted ones to a named set of a bank
 * source. ImportCommand checks every option into an ImportRequest. Import::Run then reads and
 * parses the file and sorts each question into hidden, refused or imported through Take. It prints
 * all findings through Report, and calls Write only when nothing blocks. Write reads the current
 * source, numbers the new questions after the set's last one, names their pictures as figures, and
 * writes the set file and new figures in one FileTransaction.
 */
#include "tools/corvane-bank/commands/import_command.h"

#include "core/bank/bank_error.h"
#include "core/bank/code_page.h"
#include "core/bank/read_whole_file.h"
#include "tools/corvane-bank/commands/command_line.h"
#include "tools/corvane-bank/common/file_transaction.h"
#include "tools/corvane-bank/common/tool_text.h"
#include "tools/corvane-bank/exchange/aiken_reader.h"
#include "tools/corvane-bank/exchange/exchange_source.h"
#include "tools/corvane-bank/exchange/gift_reader.h"
#include "tools/corvane-bank/exchange/import_mapping.h"
#include "tools/corvane-bank/exchange/imported_figures.h"
#include "tools/corvane-bank/exchange/moodle_xml_reader.h"
#include "tools/corvane-bank/source/source_validation.h"

#include <algorithm>

namespace corvane::tool {

namespace {

namespace fs = std::filesystem;

using Reader = ExchangeFile (*)(std::string_view);

// Each reader takes the whole file text and returns its questions, or throws ExchangeFormatError
// carrying a line number.
constexpr std::pair<const char*, Reader> kFormats[] = {
    {"moodle-xml", &ReadMoodleXml},
    {"gift", &ReadGift},
    {"aiken", &ReadAiken},
};

// What the command line asks for, checked.
struct ImportRequest {
    // Stays null until the FORMAT argument matches a name in kFormats; ImportCommand refuses the
    // request while it is null.
    Reader read = nullptr;
    fs::path file;
    // The file path as shown in messages; it prefixes every line reported about the file.
    std::string shownFile;
    fs::path source;
    // Already converted to bank text and checked by NameProblem before the request is built.
    std::string set; // bank text
    ImportChoices choices;
    // The two switches: skipRefused lets the others be written despite refusals, and includeHidden
    // maps hidden questions instead of setting them aside.
    bool skipRefused = false;
    bool includeHidden = false;
};

// A question that can come in, with its pictures as they will be figures.
struct Accepted {
    // The mapped question still holds its pictures as embedded files. figures and answerFigures
    // hold the same pictures as source figures, index for index, which Name relies on.
    ImportedQuestion question;
    std::vector<SourceFigure> figures;
    std::vector<SourceFigure> answerFigures;
};

class Import {
public:
    // Keeps the request and the output by reference, so both must outlive Run.
    Import(const ImportRequest& request, ToolOutput& output) : request_(request), output_(output) {}

    int Run() {
        ExchangeFile file;
        try {
            const std::string bytes = ReadWholeNativeFile(request_.file, request_.shownFile);
            // A file of only spaces, tabs and line breaks is reported as empty before any reader
            // sees it, so every format gives the same message for it.
            if (bytes.find_first_not_of(" \t\r\n") == std::string::npos) {
                return Fail(request_.shownFile + ": the file is empty");
            }
            file = request_.read(bytes);
        } catch (const BankError& e) {
            return Fail(request_.shownFile + ": " + Reason(e));
        } catch (const ExchangeFormatError& e) {
            // Format errors carry their line, giving messages such as "quiz.gift:12: ...".
            return Fail(request_.shownFile + ":" + std::to_string(e.line()) + ": " + e.what());
        }
        // A file that parses but yields no question fails here, before any question is mapped.
        if (file.questions.empty()) {
            return Fail(request_.shownFile + ": the file holds no question");
        }
        for (const ExchangeQuestion& question : file.questions) {
            Take(question);
        }
        Report(file);
        // Report runs before this check, so refusals, notes and other findings are printed even
        // when the import then fails. A single refusal fails the whole import unless
        // --skip-refused is given.
        if (!refusals_.empty() && !request_.skipRefused) {
            return Fail("corvane-bank import: " + Count(refusals_.size(), "question", "questions") +
                        " refused (--skip-refused imports the others)");
        }
        // This is reached when every question was refused with --skip-refused, or left out as
        // hidden. The message points at hidden ones so the user can think of --include-hidden.
        if (imported_.empty()) {
            return Fail("corvane-bank import: no question to import" +
                        std::string(hidden_.empty() ? "" : " but hidden ones"));
        }
        return Write();
    }

private:
    // Every failure line ends in ", nothing written" and gives kFailure.
    int Fail(const std::string& line) {
        output_.err << line << ", nothing written\n";
        return kFailure;
    }

    // Hidden questions are set aside before mapping, so they are never refused. A picture that
    // AsSourceFigure rejects turns the whole question into a refusal at the question's place, with
    // the error's text as the reason.
    void Take(const ExchangeQuestion& question) {
        if (question.hidden && !request_.includeHidden) {
            hidden_.push_back(question.place);
            return;
        }
        auto mapped = MapQuestion(question, request_.choices);
        if (auto* refusal = std::get_if<Refusal>(&mapped)) {
            refusals_.push_back(std::move(*refusal));
            return;
        }
        Accepted accepted{std::move(std::get<ImportedQuestion>(mapped)), {}, {}};
        try {
            for (const EmbeddedFile& picture : accepted.question.figures) {
                accepted.figures.push_back(AsSourceFigure(picture));
            }
            for (const EmbeddedFile& picture : accepted.question.answerFigures) {
                accepted.answerFigures.push_back(AsSourceFigure(picture));
            }
        } catch (const std::runtime_error& e) {
            refusals_.push_back({question.place, e.what()});
            return;
        }
        imported_.push_back(std::move(accepted));
    }

    // Refusals go to standard error. Hidden questions, mapping notes, categories and dropped parts
    // go to standard output, since they do not block the import.
    void Report(const ExchangeFile& file) {
        for (const Refusal& refusal : refusals_) {
            output_.err << RefusalLine(request_.shownFile, refusal) << "\n";
        }
        for (const ExchangePlace& place : hidden_) {
            output_.out << Described(request_.shownFile, place)
                        << ": left out: hidden in the platform (--include-hidden imports it)\n";
        }
        for (const Accepted& accepted : imported_) {
            for (const std::string& note : accepted.question.notes) {
                output_.out << Described(request_.shownFile, accepted.question.place) << ": "
                            << note << "\n";
            }
        }
        // Categories of the file do not choose sets; every question goes into the set named by
        // --set.
        for (const QString& category : file.categories) {
            output_.out << request_.shownFile << ": the file's category \""
                        << category.toStdString() << "\" has no place in a set; its questions go "
                        << "into set " << BankTextToUtf8(request_.set) << "\n";
        }
        for (const std::string& dropped : file.dropped) {
            output_.out << request_.shownFile
                        << ": not imported, a bank has no place for it: " << dropped << "\n";
        }
    }

    // The source is read only here, after every question has been mapped, so a mapping failure
    // never touches the source.
    int Write() {
        BankSource bank;
        try {
            bank = ReadSourceSets(request_.source);
        } catch (const SourceErrors& e) {
            PrintSourceMistakes(e.lines(), "import", output_);
            return kFailure;
        }
        // The set lookup ignores ASCII case. For example, --set Algebra adds to an existing
        // "algebra", and the existing name is then used for numbering, fallback names and
        // messages.
        auto set = std::find_if(bank.sets.begin(), bank.sets.end(), [&](const SourceSet& s) {
            return AsciiLower(s.name) == AsciiLower(request_.set);
        });
        // A local stand-alone set used only when no set matches; the new set exists only in what
        // WriteImportedSet writes.
        SourceSet fresh{request_.set, {}};
        SourceSet& target = set == bank.sets.end() ? fresh : *set;
        // Numbering continues from the last question in file order. A set whose last question is
        // 40 gets 41, 42 and so on; an empty or new set starts at kFirstBankNo.
        const int first =
            target.questions.empty() ? kFirstBankNo : target.questions.back().number + 1;
        // With first 41 and three questions to import, the last number would be 43, and that is
        // compared with kLastBankNo. The whole import fails instead of writing only part of it.
        if (first + static_cast<int>(imported_.size()) - 1 > kLastBankNo) {
            return Fail("corvane-bank import: set " + BankTextToUtf8(target.name) +
                        " would pass bank number " + std::to_string(kLastBankNo));
        }
        // Index of the first appended question, so the writer can tell the set's existing
        // questions from the new ones.
        const std::size_t firstNew = target.questions.size();
        FigureNamer namer(bank.figures);
        std::vector<NamedFigure> figures;
        int number = first;
        for (Accepted& accepted : imported_) {
            SourceQuestion question = std::move(accepted.question.question);
            question.number = number++;
            // The set name, a dash and the question's number, for example "algebra-41", is handed
            // to the namer as the fallback for this question's pictures.
            const std::string fallback = target.name + "-" + std::to_string(question.number);
            Name(accepted.question.figures, accepted.figures, fallback, namer, figures,
                 question.refs.figures);
            Name(accepted.question.answerFigures, accepted.answerFigures, fallback, namer, figures,
                 question.refs.answerFigures);
            target.questions.push_back(std::move(question));
        }
        try {
            FileTransaction transaction;
            WriteImportedSet(request_.source, SetFileOf(request_.source, bank, target.name), target,
                             firstNew, figures, transaction);
            transaction.Commit();
        } catch (const std::exception& e) {
            return Fail(std::string("corvane-bank import: ") + e.what());
        }
        // number was advanced after each question, so number - 1 is the last number given.
        output_.out << "imported " << Count(imported_.size(), "question", "questions")
                    << " into set " << BankTextToUtf8(target.name) << " of "
                    << ShownPath(request_.source) << " as numbers " << first << " to " << number - 1
                    << ", with " << Count(figures.size(), "new figure", "new figures")
                    << (refusals_.empty()
                            ? ""
                            : "; " + Count(refusals_.size(), "question", "questions") + " refused")
                    << (hidden_.empty()
                            ? ""
                            : "; " + Count(hidden_.size(), "hidden question", "hidden questions") +
                                  " left out")
                    << "\n";
        return kSuccess;
    }

    // Walks pictures and asFigures in parallel; Take built them to the same length. Every name
    // goes into the question's references. Only a name the namer reports as new adds a figure to
    // write, and only then is the figure data moved out.
    static void Name(const std::vector<EmbeddedFile>& pictures,
                     std::vector<SourceFigure>& asFigures, const std::string& fallback,
                     FigureNamer& namer, std::vector<NamedFigure>& figures,
                     std::vector<std::string>& names) {
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            bool isNew = false;
            const std::string name = namer.Name(pictures[i], asFigures[i], fallback, isNew);
            if (isNew) {
                figures.push_back({name, std::move(asFigures[i])});
            }
            names.push_back(name);
        }
    }

    const ImportRequest& request_;
    ToolOutput& output_;
    // The three outcomes of Take: questions to write, refusals with their reasons, and the places
    // of hidden questions left out.
    std::vector<Accepted> imported_;
    std::vector<Refusal> refusals_;
    std::vector<ExchangePlace> hidden_; // left out
};

} // namespace

// All options are checked before any file is read. Each mistake returns kBadUsage, with a pointer
// to this command's help.
int ImportCommand(const QStringList& arguments, ToolOutput& output) {
    CommandLine line(
        QStringLiteral("import"),
        QStringLiteral(
            "Adds the questions of a learning platform's file to set NAME of a bank source,\n"
            "at the end of the file under sets/ that holds it, numbered after the set's\n"
            "highest bank number in the file's order. The set is created when it does not\n"
            "exist (sets/NAME.yaml), and the source too; pictures become figures under\n"
            "figures/.\n\n"
            "FORMAT is moodle-xml, gift or aiken. Only single-answer multiple choice with three\n"
            "or four answers comes in; every other question is refused with its line and the\n"
            "reason. With any refusal nothing is written, unless --skip-refused is given.\n"
            "A name or title becomes the area of knowledge, a tag high, medium or low the\n"
            "level, a default grade of 1 to 5 the points. The background comment is the\n"
            "general feedback; without it, the right answer's own feedback; without both,\n"
            "--comment. A question hidden in the platform is left out (listed), unless\n"
            "--include-hidden is given."));
    line.Argument(QStringLiteral("FORMAT"), QStringLiteral("moodle-xml, gift or aiken."));
    line.Argument(QStringLiteral("FILE"), QStringLiteral("The file to import."));
    line.Argument(QStringLiteral("SOURCE"), QStringLiteral("The bank source's folder."));
    const QCommandLineOption setOption = line.ValueOption(
        QStringLiteral("set"), QStringLiteral("The question set to add to (required)."),
        QStringLiteral("NAME"));
    const QCommandLineOption levelOption = line.ValueOption(
        QStringLiteral("level"),
        QStringLiteral("Level of questions without a level tag: High, Medium or Low (default "
                       "Medium)."),
        QStringLiteral("L"));
    const QCommandLineOption pointsOption = line.ValueOption(
        QStringLiteral("points"),
        QStringLiteral("Points of questions without a default grade of 1 to 5 (default 1)."),
        QStringLiteral("P"));
    const QCommandLineOption areaOption = line.ValueOption(
        QStringLiteral("area"),
        QStringLiteral("Area of knowledge of questions without a name or title (default: the "
                       "set's name)."),
        QStringLiteral("TEXT"));
    const QCommandLineOption commentOption = line.ValueOption(
        QStringLiteral("comment"),
        QStringLiteral("Background comment of questions with neither general feedback nor "
                       "feedback on the right answer (default: none, such a question is "
                       "refused)."),
        QStringLiteral("TEXT"));
    const QCommandLineOption skipOption = line.Option(
        QStringLiteral("skip-refused"),
        QStringLiteral("Write the questions that can come in; the refused ones are still listed."));
    const QCommandLineOption hiddenOption =
        line.Option(QStringLiteral("include-hidden"),
                    QStringLiteral("Import the questions the platform marks hidden too."));
    if (const std::optional<int> done = line.Parse(arguments, output)) {
        return *done;
    }
    const auto usage = [&](const std::string& mistake) {
        output.err << "corvane-bank import: " << mistake << " (see corvane-bank import --help)\n";
        return kBadUsage;
    };
    ImportRequest request;
    // After the loop, read holds the reader whose name matches exactly, or nullptr when none
    // matched.
    for (const auto& [name, read] : kFormats) {
        request.read = line.Value(0) == QLatin1String(name) ? read : request.read;
    }
    if (request.read == nullptr) {
        return usage("unknown format \"" + line.Value(0).toStdString() +
                     "\": moodle-xml, gift or aiken");
    }
    request.file = NativePath(line.Value(1));
    request.shownFile = ShownPath(request.file);
    request.source = NativePath(line.Value(2));
    if (!line.IsSet(setOption)) {
        return usage("--set NAME is required");
    }
    // --set is converted to bank text first. A conversion problem is reported in place of the name
    // check, because NameProblem only sees converted text.
    const BankTextConversion set = Utf8ToBankText(line.OptionValue(setOption).toStdString());
    const std::string setProblem = set.problem.empty() ? NameProblem(set.text) : set.problem;
    if (!setProblem.empty()) {
        return usage("--set: " + setProblem);
    }
    request.set = set.text;
    if (line.IsSet(levelOption)) {
        const std::string level = line.OptionValue(levelOption).toStdString();
        const std::string problem = LevelProblem(level);
        if (!problem.empty()) {
            return usage("--level: " + problem);
        }
        request.choices.level = level;
    }
    if (line.IsSet(pointsOption)) {
        const std::string points = line.OptionValue(pointsOption).toStdString();
        // --points must be a whole number from kFewestPoints to kMostPoints; anything else is bad
        // usage with the reason NotWholeInRange gives.
        const auto value = WholeInRange(points, kFewestPoints, kMostPoints);
        if (!value) {
            return usage("--points: " + NotWholeInRange(points, kFewestPoints, kMostPoints));
        }
        request.choices.points = *value;
    }
    // Without --area, the --set value as typed, before conversion to bank text, becomes the area
    // for questions that carry no name or title.
    request.choices.area =
        line.IsSet(areaOption) ? line.OptionValue(areaOption) : line.OptionValue(setOption);
    request.choices.comment = line.OptionValue(commentOption);
    request.skipRefused = line.IsSet(skipOption);
    request.includeHidden = line.IsSet(hiddenOption);
    // Import is a temporary holding request by reference; request stays alive until Run returns.
    return Import(request, output).Run();
}

} // namespace corvane::tool
