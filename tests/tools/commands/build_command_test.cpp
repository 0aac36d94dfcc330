/*
 * Checks the tool's build command end to end. A ToolWorkspace holds a source bank of YAML sets,
 * bank.yaml and figure drawings, and Build runs the tool into a named folder, giving back the exit
 * code, standard output and standard error. The tests read the written tree back through DataRoot
 * and ReadWholeFile, descrambling text fields and comparing exact bytes. They also check that two
 * builds give identical trees and that a rebuild removes stale bank files but keeps foreign ones.
 * Parameterised suites edit the source to break it and expect an error report with nothing
 * written.
 */
#include "authoring/bank_writer.h"
#include "core/bank/bank_paths.h"
#include "core/bank/descramble_text.h"
#include "core/bank/read_whole_file.h"
#include "core/figures/figure_masking.h"
#include "tests/support/case_name.h"
#include "tests/tools/tool_fixture.h"

#include <QBuffer>
#include <QImage>
#include <fstream>
#include <gtest/gtest.h>

namespace corvane::test {
namespace {

namespace fs = std::filesystem;
namespace paths = bank_paths;
using paths::QuestionFile;

// Reads the file whole and undoes the scrambling in place. Only text fields (question, answers,
// correct letter) go through this; Level, Points and the Refs files are compared raw.
std::string Descrambled(const DataRoot& root, const std::string& path) {
    std::string text = ReadWholeFile(root, path);
    DescrambleText(text);
    return text;
}

// Gives count empty CRLF lines, so 10 gives twenty bytes. It pads a figure index: one name plus
// EmptyFields(10) makes the eleven fields the check command expects.
std::string EmptyFields(int count) {
    std::string lines;
    for (int i = 0; i < count; ++i) {
        lines += "\r\n";
    }
    return lines;
}

// Build with no name writes into the "out" folder, which is why the tree is read back from
// Folder("out").
TEST(BuildCommand, WritesEveryFileAsTheProgramReadsIt) {
    ToolWorkspace workspace;
    const ToolRun run = workspace.Build();
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // rfind with start position 0 can only match at offset 0, so this is a starts-with test and
    // allows more output after the summary.
    EXPECT_EQ(run.out.rfind("built 2 areas, 3 tests, 80 questions in 3 sets and 2 figures", 0), 0u)
        << run.out;
    const DataRoot root(workspace.Folder("out"));
    // Reads raw bytes with no descrambling, for the files stored as plain CRLF lines.
    auto file = [&](const std::string& path) { return ReadWholeFile(root, path); };

    EXPECT_EQ(file(paths::PrimaryList()), "PPL Aeroplane\r\nNight Rating\r\n");
    EXPECT_EQ(file(paths::CategoryFile("PPL Aeroplane")), "Air Law Paper\r\nMet Paper\r\n");
    // A test definition has six lines: label, three percentages, duration code, pass mark. Night
    // Set gives 0+100+0 with code 6 and pass mark 60. Its label holds a comma and comes back
    // quoted.
    EXPECT_EQ(file(paths::TestDataFile("Night Rating", "Night Set")),
              "\"N, 1\"\r\n0\r\n100\r\n0\r\n6\r\n60\r\n");
    // The three percentages 40+40+20 add up to 100, which the build demands; changing low to 30
    // gives the "add up to 110" error below.
    EXPECT_EQ(file(paths::TestDataFile("PPL Aeroplane", "Air Law Paper")),
              "AL1\r\n40\r\n40\r\n20\r\n4\r\n75\r\n");
    // A whole set in bank-number order, then the chosen numbers in the order given; the drill
    // set comes last.
    EXPECT_EQ(
        file(paths::QuestionLinkFile("PPL Aeroplane", "Air Law Paper"))
            .rfind("0,AirLaw,1,0\r\n0,AirLaw,2,0\r\n0,AirLaw,3,0\r\n0,Met,3,0\r\n0,Met,1,0\r\n"
                   "0,Drill,1,0\r\n0,Drill,2,0\r\n",
                   0),
        0u);
    // Met Paper links the whole Met set, numbers 1 and 3, in bank-number order. The prefix check
    // leaves room for the rest of the links.
    EXPECT_EQ(file(paths::QuestionLinkFile("PPL Aeroplane", "Met Paper"))
                  .rfind("0,Met,1,0\r\n0,Met,3,0\r\n0,Drill,1,0\r\n", 0),
              0u);
    // A disabled record is the bank number, then the set name.
    EXPECT_EQ(file(paths::DisabledList()), "3,AirLaw\r\n");

    // Level and Points are stored unscrambled, one CRLF line each.
    EXPECT_EQ(file(paths::QuestionFilePath(QuestionFile::Level, "AirLaw", 2)), "High\r\n");
    EXPECT_EQ(file(paths::QuestionFilePath(QuestionFile::Points, "AirLaw", 2)), "3\r\n");
    // The literal is split after \xB0 because otherwise the escape would also swallow the hex
    // digit C. Inside a question text the line break stays a bare \n.
    EXPECT_EQ(Descrambled(root, paths::QuestionFilePath(QuestionFile::Question, "AirLaw", 1)),
              "Two aircraft converge at 15 \xB0"
              "C.\nWhich one gives way?");
    EXPECT_EQ(Descrambled(root, paths::QuestionFilePath(QuestionFile::Question, "AirLaw", 3)),
              "What does \"QNH\" stand for?");
    EXPECT_EQ(Descrambled(root, paths::QuestionFilePath(QuestionFile::AnswerC, "AirLaw", 2)),
              "IFR and VFR, both");
    // Question 2 has no answer d, and that is stored as an empty file.
    EXPECT_EQ(file(paths::QuestionFilePath(QuestionFile::AnswerD, "AirLaw", 2)), "");
    EXPECT_EQ(Descrambled(root, paths::QuestionFilePath(QuestionFile::Correct, "Met", 1)), "b");

    // Area is a bare field and Comments a quoted one. Characters outside ASCII are stored as
    // single Windows-1252 bytes.
    EXPECT_EQ(file(paths::RefsFile("Met", 1, "Area.txt")), "Pressure \x96 sea level\r\n");
    EXPECT_EQ(file(paths::RefsFile("Met", 1, "Comments.txt")),
              "\"The ISA pressure at mean sea level is 1013.25 hPa, not \x80 1000.\"\r\n");
    EXPECT_EQ(file(paths::RefsFile("AirLaw", 1, "Comments.txt")),
              "\"" + std::string(kDegreeComment) + "\"\r\n");
    // Question 1 shows one figure, so its figure index is that name plus ten empty fields; its
    // answer-figure index is all eleven empty.
    EXPECT_EQ(file(paths::RefsFile("AirLaw", 1, "FigArray.txt")), "wind\r\n" + EmptyFields(10));
    EXPECT_EQ(file(paths::RefsFile("AirLaw", 1, "AnsFigArray.txt")), EmptyFields(11));
    // Answer figures keep the order of answer_figures in the source, gauge before wind.
    EXPECT_EQ(file(paths::RefsFile("AirLaw", 2, "AnsFigArray.txt")),
              "gauge\r\nwind\r\n" + EmptyFields(9));
}

// A stored figure is a JPEG whose first four bytes are replaced by "aaaa". The test swaps
// kJpegStart back in before decoding, then checks the drawing's pixel size and that it was drawn
// onto white.
TEST(BuildCommand, FiguresAreMaskedJpegsOfTheDrawingOnWhite) {
    ToolWorkspace workspace;
    ASSERT_EQ(workspace.Build().exitCode, 0);
    const DataRoot root(workspace.Folder("out"));
    // Each tuple holds a figure name and the pixel size its drawing must come out at.
    for (const auto& [name, width, height] : {std::tuple{"wind", 200, 120}, {"gauge", 90, 90}}) {
        std::string bytes = ReadWholeFile(root, paths::FigureFile(name));
        ASSERT_EQ(bytes.substr(0, 4), "aaaa") << name;
        bytes.replace(0, 4, AsText(kJpegStart));
        QImage picture;
        ASSERT_TRUE(picture.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                                         static_cast<int>(bytes.size()), "JPG"))
            << name;
        EXPECT_EQ(picture.size(), QSize(width, height)) << name;
        if (std::string(name) == "gauge") {
            EXPECT_GT(qGray(picture.pixel(2, 2)), 245);  // the background is white
            EXPECT_LT(qGray(picture.pixel(45, 6)), 100); // the dial's rim is drawn
        }
    }
}

// Checks that a build is deterministic: two fresh folders, and a rebuild over an existing output,
// all give the same tree.
TEST(BuildCommand, BuildingTwiceGivesByteIdenticalTrees) {
    ToolWorkspace workspace;
    ASSERT_EQ(workspace.Build("one").exitCode, 0);
    ASSERT_EQ(workspace.Build("two").exitCode, 0);
    const auto first = ReadTree(workspace.Folder("one"));
    // Primary and two category files, two files a test, the disabled list, twelve files a
    // question and the figures.
    EXPECT_EQ(first.size(), 1u + 2u + 3u * 2u + 1u + (5u + kDrillQuestions) * 12u + 2u);
    EXPECT_EQ(first, ReadTree(workspace.Folder("two")));
    // A build over its own output must not be affected by the files already there.
    ASSERT_EQ(workspace.Build("one").exitCode, 0); // over its own previous build
    EXPECT_EQ(first, ReadTree(workspace.Folder("one")));
}

// After a source change, a rebuild into the same folder must equal a fresh build, apart from files
// it never owns. notes.txt at the root stays, while QuestionSet/Old/stray.txt must disappear
// because it lies inside the bank's own folders.
TEST(BuildCommand, ARebuildLeavesNoStaleBankFileAndNothingElseIsTouched) {
    ToolWorkspace workspace;
    ASSERT_EQ(workspace.Build().exitCode, 0);
    const fs::path out = workspace.Folder("out");
    std::ofstream(out / "notes.txt") << "the author's own";
    fs::create_directories(out / "QuestionSet" / "Old");
    std::ofstream(out / "QuestionSet" / "Old" / "stray.txt") << "left over";

    // Met loses its question 3 and the answer figures are dropped with the gauge drawing.
    workspace.WriteSource("sets/Met.yaml", R"(set: Met
questions:
  - number: 1
    level: Low
    points: 1
    area: Pressure
    question: What is the ISA pressure at mean sea level?
    answers: {a: 1013.25 hPa, b: 1000 hPa, c: 29.92 hPa}
    correct: a
    comment: It is 1013.25 hPa.
)");
    // Met question 3 no longer exists, so the link to it is dropped too; otherwise the build would
    // fail with "set Met has no question 3".
    workspace.EditSource("bank.yaml", "numbers: [3, 1]", "numbers: [1]");
    // The answer figures that name gauge are removed before its drawing is deleted. A figure
    // without a drawing would stop the build.
    workspace.EditSource("sets/AirLaw.yaml", "    answer_figures: [gauge, wind]\n", "");
    fs::remove(workspace.source() / "figures" / "gauge.svg");
    const ToolRun run = workspace.Build();
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The fresh build from the changed source is the reference the rebuilt tree must match.
    ASSERT_EQ(workspace.Build("fresh").exitCode, 0);

    auto rebuilt = ReadTree(out);
    EXPECT_EQ(rebuilt["notes.txt"], "the author's own");
    rebuilt.erase("notes.txt");
    EXPECT_EQ(rebuilt, ReadTree(workspace.Folder("fresh")));
    // Met's question 3 was stored as Question2.txt, the bank number minus one, and must be gone.
    EXPECT_FALSE(rebuilt.contains("FigFiles/gauge.jpg"));
    EXPECT_FALSE(rebuilt.contains("QuestionSet/Met/Ques/Question2.txt"));
}

// One source edit: in file, replace the text from with to, then expect the fragment reported
// somewhere in standard error.
struct SourceMistake {
    const char* name;
    const char* file;
    const char* from;
    const char* to;
    const char* reported;
};

class SourceMistakes : public ::testing::TestWithParam<SourceMistake> {};

// A good build comes first so that there is an output to protect. After the edit, the failed build
// must leave that tree byte for byte unchanged, so every mistake must be found before anything is
// written.
TEST_P(SourceMistakes, AreReportedWithTheirPlaceAndNothingIsWritten) {
    const SourceMistake& mistake = GetParam();
    ToolWorkspace workspace;
    ASSERT_EQ(workspace.Build().exitCode, 0);
    const auto before = ReadTree(workspace.Folder("out"));
    workspace.EditSource(mistake.file, mistake.from, mistake.to);

    const ToolRun run = workspace.Build();
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find(mistake.reported), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("nothing written"), std::string::npos) << run.err;
    EXPECT_EQ(ReadTree(workspace.Folder("out")), before);
}

// Where shown, reports begin with file:line (sets/AirLaw.yaml:21), then the set, question and
// field. Fragments are kept short where the rest of the message does not matter.
INSTANTIATE_TEST_SUITE_P(
    BuildCommand, SourceMistakes,
    ::testing::Values(
        SourceMistake{"LevelNotExact", "sets/AirLaw.yaml", "level: High", "level: high",
                      "sets/AirLaw.yaml:21: set AirLaw, question 2, level: \"high\" is not "
                      "exactly High, Medium or Low"},
        SourceMistake{"CharacterOutsideTheCodePage", "sets/AirLaw.yaml", "IFR flights only.",
                      "IFR flights only \xE2\x86\x92 always.",
                      "set AirLaw, question 2, comment: character \xE2\x86\x92 (U+2192) is not "
                      "in Windows-1252"},
        SourceMistake{"AnswerOutsideTheCodePage", "sets/Met.yaml", "b: 3 \xC2\xB0",
                      "b: 3 \xE2\x84\x83", "set Met, question 3, answer b: character"},
        SourceMistake{"QuoteInAField", "sets/AirLaw.yaml", "area: Airspace",
                      "area: The \"A\" airspace",
                      "set AirLaw, question 2, area: a field cannot hold a double quote"},
        SourceMistake{"PointsAboveFive", "sets/AirLaw.yaml", "points: 3", "points: 6",
                      "question 2, points: \"6\" is not a whole number from 1 to 5"},
        SourceMistake{"CorrectNamesAnEmptyAnswer", "sets/AirLaw.yaml",
                      "correct: a\n    comment: Class", "correct: d\n    comment: Class",
                      "question 2, correct: names answer d, which is empty"},
        SourceMistake{"CorrectNotALetter", "sets/Met.yaml", "correct: b", "correct: B",
                      "set Met, question 1, correct: \"B\" is not one of the letters"},
        SourceMistake{"AnswerAMissing", "sets/AirLaw.yaml", "{a: IFR flights only, ", "{",
                      "set AirLaw, question 2, answer a: missing"},
        SourceMistake{"FigureWithoutDrawing", "sets/AirLaw.yaml", "figures: [wind]",
                      "figures: [windy]",
                      "figure windy has no file figures/windy.jpg, .jpeg, .png or .svg"},
        SourceMistake{"UnknownKey", "sets/AirLaw.yaml", "comment: Class", "coment: Class",
                      "question 2, coment: unknown key"},
        SourceMistake{"TwoQuestionsWithOneNumber", "sets/Met.yaml", "number: 3", "number: 1",
                      "another question of the set has this number"},
        SourceMistake{"LinkToAMissingSet", "bank.yaml", "- set: Met\n", "- set: Meteo\n",
                      "no question set is named Meteo"},
        SourceMistake{"LinkToAMissingQuestion", "bank.yaml", "numbers: [3, 1]", "numbers: [3, 2]",
                      "set Met has no question 2"},
        SourceMistake{"DisabledQuestionMissing", "bank.yaml", "number: 3}", "number: 4}",
                      "there is no question 4 in a set named AirLaw"},
        SourceMistake{"PercentagesNotAHundred", "bank.yaml", "low: 20}", "low: 30}",
                      "test Air Law Paper, percent: the three percentages add up to 110"},
        SourceMistake{"DurationCodeUnknown", "bank.yaml", "duration: \"4\"", "duration: \"7\"",
                      "duration: \"7\" is not one of the codes 1 to 6"},
        SourceMistake{"NameWithASlash", "bank.yaml", "name: Met Paper", "name: Met/Paper",
                      "a name cannot hold the character /"},
        SourceMistake{"YamlSyntax", "bank.yaml", "label: AL1", "label: [AL1", "bank.yaml:"},
        SourceMistake{"UnreadableDrawing", "figures/gauge.svg", "<svg", "<sv g",
                      "figures/gauge.svg: not a readable SVG drawing"}),
    test::CaseName{});

// A picture as Qt writes it (JPEG from Qt is JFIF).
std::string Picture(int width, int height, const char* format) {
    // Fills the picture with a half-transparent colour, encodes it in format into memory through a
    // QBuffer, and returns the encoded bytes.
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(QColor(20, 120, 200, 128));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.toStdString();
}

// A JPEG source is copied as is apart from the four masked bytes. A PNG, here with an upper-case
// extension, is turned into a JPEG of the same size, and two builds must give the same bytes for
// it.
TEST(BuildCommand, StoresAJpegAsItIsAndAPngAsJpeg) {
    ToolWorkspace workspace;
    const std::string photo = Picture(300, 200, "JPG");
    workspace.WriteSource("figures/photo.jpg", photo);
    workspace.WriteSource("figures/scan.PNG", Picture(120, 90, "PNG"));
    workspace.EditSource("sets/AirLaw.yaml", "figures: [wind]", "figures: [wind, photo, scan]");
    ASSERT_EQ(workspace.Build().exitCode, 0);
    ASSERT_EQ(workspace.Build("again").exitCode, 0);
    const DataRoot root(workspace.Folder("out"));
    // Only the first four bytes differ from the source photo: they are replaced by "aaaa".
    EXPECT_EQ(ReadWholeFile(root, paths::FigureFile("photo")), "aaaa" + photo.substr(4));
    const std::string scan = ReadWholeFile(root, paths::FigureFile("scan"));
    EXPECT_EQ(scan, ReadWholeFile(DataRoot(workspace.Folder("again")), paths::FigureFile("scan")));
    QImage shown;
    ASSERT_TRUE(shown.loadFromData(
        QByteArray::fromStdString(std::string(AsText(kJpegStart)) + scan.substr(4)), "JPG"));
    EXPECT_EQ(shown.size(), QSize(120, 90));
}

// A figure file: a picture made when the test runs (Qt's image plugins need the application),
// cut to its first `cut` bytes when that is not 0, or other bytes.
struct FigureMistake {
    const char* name;
    const char* file;
    QSize size;
    const char* format;
    std::size_t cut;
    const char* otherBytes;
    const char* reported;

    // otherBytes takes priority. Otherwise a picture is made, and a nonzero cut keeps only its
    // start: for example 30 bytes of a 40 by 40 JPEG, which no longer decodes.
    std::string Bytes() const {
        if (otherBytes) {
            return otherBytes;
        }
        const std::string picture = Picture(size.width(), size.height(), format);
        return cut ? picture.substr(0, cut) : picture;
    }
};

class FigureMistakes : public ::testing::TestWithParam<FigureMistake> {};

// No build runs first, so "nothing written" here means the output folder must not even be created.
TEST_P(FigureMistakes, AreNamedAndNothingIsWritten) {
    const FigureMistake& mistake = GetParam();
    ToolWorkspace workspace;
    workspace.WriteSource(mistake.file, mistake.Bytes());
    const ToolRun run = workspace.Build();
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find(mistake.reported), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("nothing written"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(workspace.Folder("out")));
}

// The first two cases show that one figure name may have only one source file, and that names are
// compared without regard to case (Gauge.png clashes with gauge.svg). The last shows that 4097
// pixels on a side is refused while the limit is 4096.
INSTANTIATE_TEST_SUITE_P(
    BuildCommand, FigureMistakes,
    ::testing::Values(
        FigureMistake{"Doubled",
                      "figures/wind.jpg",
                      {10, 10},
                      "JPG",
                      0,
                      nullptr,
                      "figures/wind.svg: figure wind has another file, figures/wind.jpg"},
        FigureMistake{"DoubledInAnotherCase",
                      "figures/Gauge.png",
                      {10, 10},
                      "PNG",
                      0,
                      nullptr,
                      "figures/gauge.svg: figure gauge has another file, figures/Gauge.png"},
        FigureMistake{"JpegCutShort",
                      "figures/photo.jpg",
                      {40, 40},
                      "JPG",
                      30,
                      nullptr,
                      "figures/photo.jpg: not a readable JPEG picture"},
        FigureMistake{"NotAJpeg",
                      "figures/photo.jpeg",
                      {},
                      nullptr,
                      0,
                      "GIF89a",
                      "figures/photo.jpeg: not a readable JPEG picture"},
        FigureMistake{"NotAPng",
                      "figures/scan.png",
                      {},
                      nullptr,
                      0,
                      "\x89PNG\r\n",
                      "figures/scan.png: not a readable PNG picture"},
        FigureMistake{"TooWide",
                      "figures/strip.png",
                      {4097, 2},
                      "PNG",
                      0,
                      nullptr,
                      "figures/strip.png: too large to show: 4097 x 2 pixels, the figure window "
                      "shows at most 4096 a side"}),
    test::CaseName{});

// The output path exists as a plain file, and the build must fail rather than write over it.
TEST(BuildCommand, RefusesAnOutputThatIsAFile) {
    ToolWorkspace workspace;
    std::ofstream(workspace.Folder("plain")) << "x";
    const ToolRun run = workspace.Build("plain");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("is not a folder"), std::string::npos) << run.err;
}

} // namespace
} // namespace corvane::test
