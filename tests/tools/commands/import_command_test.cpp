// corvane-bank import, run in-process on the fixtures: what is refused, what is written, and
// that the bank built from an import passes check.
#include "tests/tools/exchange_fixture.h"

#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <tuple>

namespace corvane::test {
namespace {

namespace fs = std::filesystem;

// Binary mode writes the bytes unchanged. The temporary stream truncates any existing file and
// closes it at the end of the statement, so the file is complete before the next line runs.
void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Matches may overlap because each search resumes one byte past the last hit. For example, "aa" in
// "aaaa" is found at 0, 1 and 2, so the count is 3.
int CountOf(const std::string& text, const std::string& what) {
    int count = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++count;
    }
    return count;
}

// Each format's file of 20 questions with one that cannot come in: refused by its number and
// name with nothing written; with --skip-refused the other 19 come in, and the bank built with
// them passes check.
TEST(ImportCommand, RefusesByPlaceWritesNothingThenImportsTheRestThatCheckPasses) {
    ToolWorkspace workspace;
    const fs::path source = workspace.source();
    std::string links;
    for (const FormatCase& c : kFormats) {
        SCOPED_TRACE(c.format);
        const QString set = QStringLiteral("Imported-") + QString::fromLatin1(c.format);
        // A snapshot of the whole source tree, taken so the refused run can be shown to have
        // written nothing at all.
        const auto before = ReadTree(source);
        const ToolRun refused = Import(c, source, set);
        EXPECT_EQ(refused.exitCode, 1);
        // The refusal line is the fixture's path followed by the case's refused text, which gives
        // the question's place and name, then a newline.
        EXPECT_NE(refused.err.find(ExchangeFixture(c.fixture).string() + c.refused + "\n"),
                  std::string::npos)
            << refused.err;
        EXPECT_NE(refused.err.find("1 question refused (--skip-refused imports the others), "
                                   "nothing written"),
                  std::string::npos);
        EXPECT_EQ(ReadTree(source), before);

        // The same import again, with --skip-refused, so that the other 19 questions come in.
        const ToolRun run = Import(c, source, set, {QStringLiteral("--skip-refused")});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // Even with --skip-refused, the refused question is still reported on stderr.
        EXPECT_NE(run.err.find(c.refused), std::string::npos);
        EXPECT_NE(run.out.find("imported 19 questions into set " + set.toStdString() + " of " +
                               source.string() + " as numbers 1 to 19"),
                  std::string::npos)
            << run.out;
        const std::string written = Bytes(source / "sets" / (set.toStdString() + ".yaml"));
        // Each question entry starts with this indented key, so the count equals the number of
        // questions written.
        EXPECT_EQ(CountOf(written, "\n  - number: "), 19);
        // c.figures is the number of imported questions that carry a figure list.
        EXPECT_EQ(CountOf(written, "\n    figures: ["), c.figures);
        // Collects list entries with the same indentation as the "- set: AirLaw" line of
        // bank.yaml, so they can be spliced in next to it.
        links += "          - set: " + set.toStdString() + "\n";
    }
    // One test links the three sets; check reads every question it links.
    workspace.EditSource("bank.yaml", "          - set: AirLaw\n",
                         links + "          - set: AirLaw\n");
    const ToolRun build = workspace.Build();
    ASSERT_EQ(build.exitCode, 0) << build.err;
    // The imports add 3 × 19 = 57 questions, so the workspace's own three sets make up the
    // remaining 80 of the 137.
    EXPECT_NE(build.out.find("137 questions in 6 sets and 3 figures"), std::string::npos)
        << build.out;
    // Check runs on the built output folder, not on the source.
    const ToolRun check = RunTool({QStringLiteral("check"), Arg(workspace.Folder("out"))});
    EXPECT_EQ(check.exitCode, 0) << check.out;
    EXPECT_NE(check.out.find("137 questions, 3 figures, no problems\n"), std::string::npos)
        << check.out;
}

// A second import goes on after the set's highest number; a picture already there is not
// copied again.
TEST(ImportCommand, ASecondImportIsNumberedAfterTheSetsHighestNumber) {
    QTemporaryDir dir;
    // This folder does not exist yet, and its name contains a space. The first import has to
    // create it.
    const fs::path source = fs::path(dir.path().toStdString()) / "new source";
    const QStringList skip{QStringLiteral("--skip-refused")};
    ASSERT_EQ(Import(kFormats[0], source, QStringLiteral("Imported"), skip).exitCode, 0);
    const ToolRun again = Import(kFormats[0], source, QStringLiteral("Imported"), skip);
    ASSERT_EQ(again.exitCode, 0) << again.err;
    // Numbering continues from 19, so the second 19 questions become 20 to 38. The chart figure is
    // already in the source, so no figure is added.
    EXPECT_NE(again.out.find("as numbers 20 to 38, with 0 new figures"), std::string::npos)
        << again.out;
    const std::string set = Bytes(source / "sets" / "Imported.yaml");
    EXPECT_EQ(CountOf(set, "\n  - number: "), 38);
    // One question from each import refers to the chart, yet the figures folder ends up with a
    // single file.
    EXPECT_EQ(CountOf(set, "figures: [chart extract]"), 2);
    EXPECT_EQ(std::distance(fs::directory_iterator(source / "figures"), fs::directory_iterator()),
              1);
}

// Questions added to a set written by hand go at the end of its file, which keeps its comments;
// a file whose questions do not come last is written anew.
TEST(ImportCommand, AddsToAHandWrittenSetFileAtItsEnd) {
    ToolWorkspace workspace;
    const fs::path set = workspace.source() / "sets" / "AirLaw.yaml";
    // A comment line is added at the top so the test can show that the head of the file survives
    // the import byte for byte.
    workspace.EditSource("sets/AirLaw.yaml", "set: AirLaw\n", "# Air law, by hand\nset: AirLaw\n");
    const std::string before = Bytes(set);
    const QStringList skip{QStringLiteral("--skip-refused")};
    const ToolRun run = Import(kFormats[0], workspace.source(), QStringLiteral("AirLaw"), skip);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The hand-written set already holds three questions, so the new ones are numbered from 4.
    EXPECT_NE(run.out.find("as numbers 4 to 22"), std::string::npos) << run.out;
    const std::string after = Bytes(set);
    // The old content must be an exact prefix of the new file, which proves the questions were
    // appended and not rewritten.
    EXPECT_EQ(after.substr(0, before.size()), before);
    EXPECT_EQ(CountOf(after, "\n  - number: "), 3 + 19);

    // Builds a file in which the questions block comes before the "set:" key. Everything from the
    // first question on is moved in front of the set line.
    const std::string questionsFirst =
        "questions:\n" + after.substr(after.find("  - number: 1")) + "set: AirLaw\n";
    WriteFile(set, questionsFirst);
    ASSERT_EQ(Import(kFormats[0], workspace.source(), QStringLiteral("AirLaw"), skip).exitCode, 0);
    const std::string anew = Bytes(set);
    // Because the questions do not come last, the import rewrites the whole file, with the set key
    // first. No question is lost: 3 + 19 + 19.
    EXPECT_TRUE(anew.starts_with("set: AirLaw\nquestions:\n")) << anew.substr(0, 80);
    EXPECT_EQ(CountOf(anew, "\n  - number: "), 3 + 19 + 19);
    EXPECT_EQ(workspace.Build().exitCode, 0);
}

// A question hidden in the platform is left out with a line, or imported with --include-hidden;
// a grade that is no number of points is noted with the points used; lists and tables keep
// their meaning in the source.
TEST(ImportCommand, LeavesOutHiddenQuestionsAndNotesWhatItMends) {
    QTemporaryDir dir;
    const fs::path source = fs::path(dir.path().toStdString()) / "source";
    const std::string fixture = ExchangeFixture("moodle_statements.xml").string();
    // Imports the statements fixture into the same source, into a given set, with any extra flags.
    const auto import = [&](const QString& set, const QStringList& more) {
        return RunTool(QStringList{QStringLiteral("import"), QStringLiteral("moodle-xml"),
                                   QString::fromStdString(fixture), Arg(source),
                                   QStringLiteral("--set"), set} +
                       more);
    };
    const ToolRun run = import(QStringLiteral("Clouds"), {});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The hidden question and the mended grade are notes, not refusals, so they go to stdout and
    // stderr stays empty.
    EXPECT_EQ(run.err, "");
    // Each note gives the fixture path, the line in that file, and the question's number and name.
    EXPECT_NE(run.out.find(fixture +
                           ":156: question 5 (Old cloud question): left out: hidden in the "
                           "platform (--include-hidden imports it)\n"),
              std::string::npos)
        << run.out;
    // The note names the points actually given and the option that sets them.
    EXPECT_NE(run.out.find(fixture + ":88: question 3 (Icing checks): default grade \"3.5\" is "
                                     "not a whole number from 1 to 5; imported with 1 point "
                                     "(--points)\n"),
              std::string::npos)
        << run.out;
    // Four of the fixture's five questions come in. The summary line also counts the hidden one
    // that was left out.
    EXPECT_NE(run.out.find("imported 4 questions into set Clouds of " + source.string() +
                           " as numbers 1 to 4, with 0 new figures; 1 hidden question left out\n"),
              std::string::npos)
        << run.out;
    const std::string set = Bytes(source / "sets" / "Clouds.yaml");
    // A numbered list keeps its numbers as indented block text in the YAML.
    EXPECT_NE(set.find("      1. Radiation fog forms on clear nights with light wind.\n"
                       "      2. Advection fog needs a calm wind.\n"),
              std::string::npos)
        << set;
    // Table rows are kept as cells separated by " | ".
    EXPECT_NE(set.find("      Station | Cloud | Base (ft)\n      A | BKN | 800\n"),
              std::string::npos);
    // The hidden question's text does not appear in the set.
    EXPECT_EQ(set.find("hail"), std::string::npos);

    // A separate set is used so these five questions do not add to Clouds.
    const ToolRun hidden = import(QStringLiteral("All"), {QStringLiteral("--include-hidden")});
    ASSERT_EQ(hidden.exitCode, 0) << hidden.err;
    EXPECT_NE(hidden.out.find("imported 5 questions into set All"), std::string::npos);
    EXPECT_NE(Bytes(source / "sets" / "All.yaml").find("Which cloud gives hail?"),
              std::string::npos);
}

// A set is added to in the file that holds it, whatever that file's name; a new set whose
// name another set's file has gets a file of its own.
TEST(ImportCommand, AddsToTheFileThatHoldsTheSetWhateverItsName) {
    ToolWorkspace workspace;
    const fs::path sets = workspace.source() / "sets";
    // After the renames, set AirLaw lives in a file with an unrelated name, and the file named
    // Clouds.yaml holds set Met.
    fs::rename(sets / "AirLaw.yaml", sets / "air law, by hand.yaml");
    fs::rename(sets / "Met.yaml", sets / "Clouds.yaml");
    const QStringList skip{QStringLiteral("--skip-refused")};
    const ToolRun run = Import(kFormats[0], workspace.source(), QStringLiteral("AirLaw"), skip);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("as numbers 4 to 22"), std::string::npos) << run.out;
    // The set is found by the content of the file that holds it, so no AirLaw.yaml is created.
    EXPECT_FALSE(fs::exists(sets / "AirLaw.yaml"));
    EXPECT_EQ(CountOf(Bytes(sets / "air law, by hand.yaml"), "\n  - number: "), 3 + 19);

    const ToolRun fresh = Import(kFormats[0], workspace.source(), QStringLiteral("Clouds"), skip);
    ASSERT_EQ(fresh.exitCode, 0) << fresh.err;
    // Clouds.yaml keeps set Met. The new set Clouds gets a suffixed file rather than overwriting
    // the existing one.
    EXPECT_TRUE(Bytes(sets / "Clouds.yaml").starts_with("set: Met\n"));
    EXPECT_TRUE(Bytes(sets / "Clouds-2.yaml").starts_with("set: Clouds\n"));
    const ToolRun build = workspace.Build();
    EXPECT_EQ(build.exitCode, 0) << build.err;
}

// An imported text that links a style sheet and a picture beside the input, /dev/zero and a
// named pipe imports and opens none of them (a picture not embedded refuses its question).
TEST(ImportCommand, OpensNothingButTheFileItImports) {
    QTemporaryDir dir;
    const fs::path root(dir.path().toStdString());
    // Detection relies on read access updating the files' access times. Where the file system does
    // not update them, the test cannot tell and is skipped.
    if (!AccessTraps::ReadsShow(root)) {
        GTEST_SKIP() << "this file system does not show reads in access times";
    }
    // The traps give paths to a style sheet, a picture and a named pipe. Read() at the end reports
    // whether any of them was touched.
    const AccessTraps traps(root);
    std::string links;
    // Each target is linked twice, once as a <link> and once as a CSS @import. Reading /dev/zero
    // would never end, and opening a named pipe for reading blocks until a writer appears.
    for (const std::string& file :
         {traps.sheet().string(), std::string("/dev/zero"), traps.pipe().string()}) {
        links += "<link rel=\"stylesheet\" href=\"" + file + "\"><style>@import url(\"" + file +
                 "\");</style>";
    }
    // The picture is referenced only from CSS, so it must not be opened.
    links += "<p style=\"background-image: url(" + traps.picture().string() + ")\">QNH?</p>";
    // An <img> whose file is not embedded in the input causes its question to be refused.
    const std::string picture = "<img src=\"" + traps.picture().string() + "\">";
    const std::string answers = "<answer fraction=\"100\"><text>a</text></answer><answer "
                                "fraction=\"0\"><text>b</text></answer><answer "
                                "fraction=\"0\"><text>c</text></answer>";
    // The XML file holds the linked question and the pictured one. The second is refused, and the
    // first still imports.
    WriteFile(root / "linked.xml",
              "<quiz><question type=\"multichoice\"><name><text>Linked</text></name>"
              "<questiontext format=\"html\"><text><![CDATA[" +
                  links + "]]></text></questiontext><generalfeedback><text>G</text>" +
                  "</generalfeedback>" + answers +
                  "</question><question type=\"multichoice\"><name><text>Pictured</text></name>"
                  "<questiontext format=\"html\"><text><![CDATA[" +
                  picture + "Q]]></text></questiontext>" + answers + "</question></quiz>");
    // The GIFT file holds only the linked question, so nothing in it is refused.
    WriteFile(root / "linked.gift", "::Linked::[html]" + links + " {=a ~b ~c ####G}\n");
    // The third field is the expected number of refusal lines: 1 for the XML file (the pictured
    // question) and 0 for GIFT.
    for (const auto& [format, file, refused] :
         {std::tuple{"moodle-xml", "linked.xml", 1}, std::tuple{"gift", "linked.gift", 0}}) {
        const ToolRun run =
            RunTool({QStringLiteral("import"), QString::fromLatin1(format), Arg(root / file),
                     Arg(root / "source"), QStringLiteral("--set"), QStringLiteral("S"),
                     QStringLiteral("--skip-refused")});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find("imported 1 question"), std::string::npos) << run.out;
        EXPECT_EQ(CountOf(run.err, ": refused: "), refused) << run.err;
    }
    // Neither import read any of the linked files.
    EXPECT_FALSE(traps.Read());
}

// Files that are no file of their format end in one line with the file, the line and the
// reason, and nothing is written.
TEST(ImportCommand, MalformedFilesEndInAMessageWithTheirPlaceAndNothingWritten) {
    const std::string moodle = Bytes(ExchangeFixture("moodle_20.xml"));
    // A path-level error ends the run even with --skip-refused, and the output is always file
    // path, message, then ", nothing written". For the binary XML case, the explicit length 10
    // keeps the two trailing NUL bytes, which a char* constructor would stop at.
    const struct {
        const char* name;
        const char* format;
        std::string bytes;
        const char* message; // after the file's name
    } cases[] = {
        {"xml not well-formed", "moodle-xml", "<quiz>\n<question type=\"multichoice\">\n</quiz>",
         ":3: not well-formed XML: Opening and ending tag mismatch."},
        {"xml truncated", "moodle-xml", moodle.substr(0, 20000),
         ":567: not well-formed XML: Premature end of document."},
        {"xml other root", "moodle-xml", "<?xml version=\"1.0\"?>\n<html/>",
         ":2: the file's element is <html>, not the <quiz> of a Moodle XML file"},
        {"xml binary", "moodle-xml", std::string("\x89PNG\r\n\x1a\n\0\0", 10),
         ":1: not well-formed XML: Encountered incorrectly encoded content."},
        {"xml no question", "moodle-xml", "<quiz>\n</quiz>\n", ": the file holds no question"},
        {"gift unclosed brace", "gift", "// c\n\n::T::Q? {\n~a\n=b\n",
         ":3: the answers opened with { are not closed with }"},
        {"gift unclosed title", "gift", "\n::T: Q? {~a =b ~c}",
         ":2: the title opened with :: is not closed"},
        {"gift binary", "gift", std::string("Q {~a =b ~c}\n\x01\x02", 16),
         ":2: a control character (byte 1): this is no text file"},
        {"gift latin-1", "gift", "Q {~a =b ~c}\n\nQ2 {~\xE9 =b ~c}", ":3: not UTF-8 text"},
        {"aiken truncated", "aiken", "Q?\nA) a\nB) b\nC) c\n",
         ":5: the file ends before the ANSWER line of the question on line 1"},
        {"aiken answer out of place", "aiken", "Q?\nA) a\nB) b\nno answer line\n",
         ":4: expected another answer (\"C) text\") or the line \"ANSWER: letter\" of the "
         "question on line 1"},
        {"aiken five answers", "aiken", "Q?\nA) a\nB) b\nC) c\nD) d\nno answer line\n",
         ":6: expected another answer (\"E) text\") or the line \"ANSWER: letter\" of the "
         "question on line 1"},
        {"aiken answer line first", "aiken", "ANSWER: A\n",
         ":1: an ANSWER line with no answers before it"},
        {"empty", "aiken", "", ": the file is empty"},
        {"blank", "gift", "\n  \n", ": the file is empty"},
        {"oversized", "moodle-xml", std::string(20 * 1024 * 1024, ' '), ": file is too large"},
    };
    // Every case writes into the same root but names a source folder that must never come into
    // being.
    QTemporaryDir dir;
    const fs::path root(dir.path().toStdString());
    for (const auto& c : cases) {
        const fs::path file = root / c.name;
        WriteFile(file, c.bytes);
        const ToolRun run = RunTool({QStringLiteral("import"), QString::fromLatin1(c.format),
                                     Arg(file), Arg(root / "source"), QStringLiteral("--set"),
                                     QStringLiteral("S"), QStringLiteral("--skip-refused")});
        EXPECT_EQ(run.exitCode, 1) << c.name;
        // The whole of stderr must be exactly this one line.
        EXPECT_EQ(run.err, file.string() + c.message + ", nothing written\n") << c.name;
        // The destination folder is not even created when the input is rejected.
        EXPECT_FALSE(fs::exists(root / "source")) << c.name;
        fs::remove(file);
    }
}

// Bad arguments exit with 2, which is distinct from the 1 used for refused or malformed input. The
// files "f" and "s" do not exist, so each of these messages must come from the argument checks
// that run before any file is opened. --level is case-sensitive, so "high" is refused.
TEST(ImportCommand, WrongArgumentsAreUsageErrors) {
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{QStringLiteral("csv"), QStringLiteral("f"), QStringLiteral("s"), QStringLiteral("--set"),
          QStringLiteral("S")},
         "unknown format \"csv\": moodle-xml, gift or aiken"},
        {{QStringLiteral("gift"), QStringLiteral("f"), QStringLiteral("s")},
         "--set NAME is required"},
        {{QStringLiteral("gift"), QStringLiteral("f"), QStringLiteral("s"), QStringLiteral("--set"),
          QStringLiteral("a/b")},
         "--set: a name cannot hold the character /"},
        {{QStringLiteral("gift"), QStringLiteral("f"), QStringLiteral("s"), QStringLiteral("--set"),
          QStringLiteral("S"), QStringLiteral("--level"), QStringLiteral("high")},
         "--level: \"high\" is not exactly High, Medium or Low"},
        {{QStringLiteral("gift"), QStringLiteral("f"), QStringLiteral("s"), QStringLiteral("--set"),
          QStringLiteral("S"), QStringLiteral("--points"), QStringLiteral("6")},
         "--points: \"6\" is not a whole number from 1 to 5"},
    };
    for (const auto& c : cases) {
        const ToolRun run = RunTool(QStringList{QStringLiteral("import")} + c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.message;
        // Every usage error has the command's name in front and points to --help.
        EXPECT_EQ(run.err, std::string("corvane-bank import: ") + c.message +
                               " (see corvane-bank import --help)\n");
    }
}

} // namespace
} // namespace corvane::test
