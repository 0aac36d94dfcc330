/*
 * Provides the fixture bank source and runs corvane-bank in-process. ToolWorkspace's constructor
 * writes bank.yaml, three set files and two SVG figures under source/ in a temporary folder. Build
 * runs the tool's build command from that source into another folder of the same workspace.
 * RunTool collects the tool's standard output and error in string streams and returns them with
 * the exit code. ReadTree reads a built tree back so it can be compared byte for byte.
 */
#include "tool_fixture.h"

#include "tools/corvane-bank/commands/corvane_bank.h"
#include "tools/corvane-bank/commands/tool_output.h"
#include "tools/corvane-bank/common/tool_text.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace corvane::test {

namespace {

namespace fs = std::filesystem;

// Durations appear both quoted and bare. Met is linked once by the numbers 3 and 1, in that order,
// and once whole. Every test links Drill last, and question 3 of AirLaw is disabled.
constexpr const char* kBankYaml = R"(# two areas, three tests
areas:
  - name: PPL Aeroplane
    tests:
      - name: Air Law Paper
        label: AL1
        percent: {high: 40, medium: 40, low: 20}
        duration: "4"
        pass_mark: 75
        links:
          - set: AirLaw
          - set: Met
            numbers: [3, 1]
          - set: Drill
      - name: Met Paper
        label: MT1
        percent: {high: 30, medium: 50, low: 20}
        duration: 1
        pass_mark: 70
        links:
          - set: Met
          - set: Drill
  - name: Night Rating
    tests:
      - name: Night Set
        label: "N, 1"
        percent: {high: 0, medium: 100, low: 0}
        duration: "6"
        pass_mark: 60
        links:
          - set: AirLaw
            numbers: [2]
          - set: Drill
disabled:
  - {set: AirLaw, number: 3}
)";

// The literal block keeps the question's line break, while the folded comment joins its two lines
// with a space. These are the kDegreeQuestion and kDegreeComment texts that tests compare with.
// Questions 2 and 3 have three answers, and the figure names match the two SVG files.
constexpr const char* kAirLawYaml = R"(set: AirLaw
questions:
  - number: 1
    level: Medium
    points: 2
    area: Rules of the air, right of way
    question: |-
      Two aircraft converge at 15 °C.
      Which one gives way?
    answers:
      a: The one that has the other on its right
      b: The one that has the other on its left
      c: The faster one
      d: Neither
    correct: a
    comment: >-
      An aircraft that has another on its right gives way.
      It keeps its distance, passing behind.
    figures: [wind]
  - number: 2
    level: High
    points: 3
    area: Airspace
    question: Which flights may enter class A airspace?
    answers: {a: IFR flights only, b: VFR flights only, c: "IFR and VFR, both"}
    correct: a
    comment: Class A admits IFR flights only.
    answer_figures: [gauge, wind]
  - number: 3
    level: Low
    points: 1
    area: Altimetry
    question: What does "QNH" stand for?
    answers: {a: A Q-code for the sea-level pressure, b: Nothing, c: A runway}
    correct: a
    comment: QNH is the altimeter setting that shows elevation on the ground.
)";

// The questions are listed as 3 before 1, out of numeric order.
constexpr const char* kMetYaml = R"(set: Met
questions:
  - number: 3
    level: High
    points: 2
    area: Temperature
    question: What is the ISA temperature lapse rate?
    answers: {a: 1.98 °C per 1000 ft, b: 3 °C per 1000 ft, c: 1 °C per 1000 ft}
    correct: a
    comment: "It is 1.98 °C per 1000 ft, up to the tropopause."
  - number: 1
    level: Low
    points: 1
    area: Pressure – sea level
    question: What is the ISA pressure at mean sea level?
    answers: {a: 1013.25 hPa, b: 1000 hPa, c: 29.92 hPa, d: 950 hPa}
    correct: b
    comment: The ISA pressure at mean sea level is 1013.25 hPa, not € 1000.
)";

constexpr const char* kWindSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="120">
  <rect x="0" y="0" width="200" height="120" fill="#e0f0ff"/>
  <line x1="10" y1="100" x2="180" y2="20" stroke="black" stroke-width="3"/>
  <polygon points="180,20 165,22 172,34" fill="black"/>
</svg>
)";

constexpr const char* kGaugeSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="90" height="90">
  <circle cx="45" cy="45" r="40" fill="none" stroke="black" stroke-width="4"/>
  <line x1="45" y1="45" x2="70" y2="25" stroke="red" stroke-width="3"/>
</svg>
)";

// Enough one-point questions at every level for each fixture test to compose a paper.
std::string DrillYaml() {
    std::string yaml = "set: Drill\nquestions:\n";
    // With 75 questions, (n - 1) * 3 / 75 gives 0 for n = 1..25, 1 for 26..50 and 2 for 51..75, so
    // each level gets 25 questions.
    const char* levels[] = {"High", "Medium", "Low"};
    for (int n = 1; n <= kDrillQuestions; ++n) {
        const std::string number = std::to_string(n);
        // Each question is one flow-mapping line with correct answer b.
        yaml += "  - {number: " + number + ", level: " + levels[(n - 1) * 3 / kDrillQuestions] +
                ", points: 1, area: Drill, question: Drill question " + number +
                ", answers: {a: One, b: Two, c: Three}, correct: b, comment: A drill.}\n";
    }
    return yaml;
}

} // namespace

ToolRun RunTool(const QStringList& arguments) {
    std::ostringstream out;
    std::ostringstream err;
    // The tool writes to the two string streams rather than to the process's own streams, so the
    // test can read what it printed.
    tool::ToolOutput output{out, err};
    ToolRun run;
    // The program name is put in front of the arguments, where argv[0] would be.
    run.exitCode =
        tool::RunCorvaneBank(QStringList{QStringLiteral("corvane-bank")} + arguments, output);
    run.out = out.str();
    run.err = err.str();
    return run;
}

QString Arg(const fs::path& path) {
    return QString::fromStdString(path.string());
}

std::map<std::string, std::string> ReadTree(const fs::path& root) {
    std::map<std::string, std::string> files;
    // Only regular files are kept. Keys are generic relative paths with forward slashes, and files
    // are read in binary, so line endings come through unchanged.
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            files[fs::relative(entry.path(), root).generic_string()] = bytes.str();
        }
    }
    return files;
}

ToolWorkspace::ToolWorkspace() {
    // A failure to create the folder is recorded, and construction goes on.
    EXPECT_TRUE(dir_.isValid());
    WriteSource("bank.yaml", kBankYaml);
    WriteSource("sets/AirLaw.yaml", kAirLawYaml);
    WriteSource("sets/Met.yaml", kMetYaml);
    WriteSource("sets/Drill.yaml", DrillYaml());
    WriteSource("figures/wind.svg", kWindSvg);
    WriteSource("figures/gauge.svg", kGaugeSvg);
}

// This only forms the path; the folder is not created here.
fs::path ToolWorkspace::Folder(const std::string& name) const {
    return tool::NativePath(dir_.path()) / name;
}

void ToolWorkspace::WriteSource(const std::string& relative, const std::string& content) const {
    const fs::path file = source() / relative;
    // The first write into sets/ or figures/ creates that folder.
    fs::create_directories(file.parent_path());
    // Truncation makes a second write replace the file rather than extend it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
}

void ToolWorkspace::EditSource(const std::string& relative, const std::string& from,
                               const std::string& to) const {
    std::ifstream in(source() / relative, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::string content = bytes.str();
    const auto at = content.find(from);
    // Because the assertion returns from this function, a missing text leaves the file unchanged.
    ASSERT_NE(at, std::string::npos) << from << " is not in " << relative;
    // Only the first occurrence is replaced; later ones stay.
    content.replace(at, from.size(), to);
    WriteSource(relative, content);
}

ToolRun ToolWorkspace::Build(const std::string& out) const {
    // The default output folder "out" is the same one BuiltBankTest reads as bank().
    return RunTool({QStringLiteral("build"), Arg(source()), Arg(Folder(out))});
}

} // namespace corvane::test
