/*
 * Implements "export": reads the sets of a bank source, optionally keeps only one set, renders
 * them as GIFT or Moodle XML text in memory, and only then replaces the output file. Mistakes in
 * the arguments return kBadUsage before anything is read. Failures in reading the source,
 * rendering or writing return kFailure and leave the output file as it was. For Moodle XML, each
 * figure a question names is looked up in the source's figure map and read from disk while
 * rendering, to be embedded.
 */
#include "tools/corvane-bank/commands/export_command.h"

#include "core/bank/bank_error.h"
#include "core/bank/code_page.h"
#include "core/bank/read_whole_file.h"
#include "tools/corvane-bank/commands/command_line.h"
#include "tools/corvane-bank/common/tool_text.h"
#include "tools/corvane-bank/exchange/exchange_source.h"
#include "tools/corvane-bank/exchange/exchange_writers.h"

namespace corvane::tool {

namespace fs = std::filesystem;

int ExportCommand(const QStringList& arguments, ToolOutput& output) {
    CommandLine line(
        QStringLiteral("export"),
        QStringLiteral(
            "Writes the questions of a bank source (or of one set) in a format learning\n"
            "platforms import. FORMAT is moodle-xml or gift.\n\n"
            "Each question becomes single-answer multiple choice: the area of knowledge its\n"
            "name, the comment its general feedback, the level a tag (high, medium, low).\n"
            "Moodle XML also carries the points as default grade and the figures, embedded;\n"
            "GIFT carries neither, and each figure left out is listed on standard error."));
    line.Argument(QStringLiteral("FORMAT"), QStringLiteral("moodle-xml or gift."));
    line.Argument(QStringLiteral("SOURCE"), QStringLiteral("The bank source's folder."));
    line.Argument(QStringLiteral("OUT"), QStringLiteral("The file to write (replaced)."));
    const QCommandLineOption setOption = line.ValueOption(
        QStringLiteral("set"), QStringLiteral("Only this question set."), QStringLiteral("NAME"));
    if (const std::optional<int> done = line.Parse(arguments, output)) {
        return *done;
    }
    const QString format = line.Value(0);
    // The format is checked before the folder, so a wrong format is reported even when the paths
    // are also wrong.
    if (format != QLatin1String("moodle-xml") && format != QLatin1String("gift")) {
        output.err << "corvane-bank export: unknown format \"" << format.toStdString()
                   << "\": moodle-xml or gift (see corvane-bank export --help)\n";
        return kBadUsage;
    }
    const auto folder = line.ExistingFolder(1, output);
    if (!folder) {
        return kBadUsage;
    }
    const fs::path& source = *folder;
    const QString out = line.Value(2);
    BankSource bank;
    try {
        bank = ReadSourceSets(source);
    } catch (const SourceErrors& e) {
        PrintSourceMistakes(e.lines(), "export", output);
        return kFailure;
    }
    std::vector<const SourceSet*> sets;
    std::size_t questions = 0;
    // The --set value is converted to bank text before comparing, because set names in the source
    // are held that way. The comparison is exact, unlike import's case-insensitive lookup. Without
    // --set every set passes and wanted is not consulted.
    const std::string wanted = Utf8ToBankText(line.OptionValue(setOption).toStdString()).text;
    for (const SourceSet& set : bank.sets) {
        if (!line.IsSet(setOption) || set.name == wanted) {
            sets.push_back(&set);
            questions += set.questions.size();
        }
    }
    // This happens when --set names no existing set, or when the source holds no set at all; the
    // message tells the two cases apart.
    if (sets.empty()) {
        output.err << "corvane-bank export: " << ShownPath(source)
                   << (line.IsSet(setOption)
                           ? " has no set " + line.OptionValue(setOption).toStdString()
                           : std::string(" has no question set"))
                   << ", nothing written\n";
        return kFailure;
    }

    // The whole content is built before ReplaceFile is called, so a BankError thrown by a writer
    // or by reading a figure leaves OUT untouched.
    std::string content;
    try {
        if (format == QLatin1String("gift")) {
            GiftExport gift = WriteGift(sets);
            for (const std::string& figure : gift.figuresLeftOut) {
                output.err << out.toStdString()
                           << ": GIFT carries no pictures, left out: " << figure << "\n";
            }
            content = std::move(gift.text);
        } else {
            // The embedded name is the figure name converted to UTF-8 plus the extension of its
            // file on disk. For example, figure "map" stored as figures/map.jpg is embedded as
            // "map.jpg" with that file's bytes.
            content = WriteMoodleXml(sets, [&](const std::string& name) {
                const fs::path& file = bank.figures.at(name);
                return EmbeddedFile{QString::fromStdString(BankTextToUtf8(name)) +
                                        QString::fromStdString(file.extension().string()),
                                    ReadWholeNativeFile(file, ShownPath(file))};
            });
        }
    } catch (const BankError& e) {
        output.err << "corvane-bank export: " << e.what() << ", nothing written\n";
        return kFailure;
    }
    if (!ReplaceFile(NativePath(out), content, "export", output)) {
        return kFailure;
    }
    // The counts cover only the sets that were selected, not the whole source.
    output.out << "exported " << Count(questions, "question", "questions") << " of "
               << Count(sets.size(), "set", "sets") << " to " << out.toStdString() << "\n";
    return kSuccess;
}

} // namespace corvane::tool
