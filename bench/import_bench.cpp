#include "floor_ratio.h"
#include "tools/corvane-bank/exchange/import_mapping.h"
#include "tools/corvane-bank/exchange/moodle_xml_reader.h"

#include <QXmlStreamReader>
#include <benchmark/benchmark.h>

namespace corvane::bench {
namespace {

constexpr int kQuestions = 2000;

// A Moodle XML file as a platform exports it: HTML in CDATA, feedback for the question and each
// answer, a level tag, and one embedded picture.
const std::string& MoodleFile() {
    static const std::string file = [] {
        const std::string png =
            "iVBORw0KGgoAAAANSUhEUgAAAAwAAAAICAIAAABChommAAAAMElEQVR4nIXCoREAIAADsZ8E/RqNRqPRDNu"
            "xGKG5kGFNtCbTmixrsq3JsSbXmjzrD4fpcmEAgAQOAAAAAElFTkSuQmCC";
        std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
        for (int n = 1; n <= kQuestions; ++n) {
            const std::string number = std::to_string(n);
            const bool picture = n == kQuestions / 2;
            xml +=
                "  <question type=\"multichoice\">\n    <name><text>Meteorology " + number +
                "</text></name>\n    <questiontext format=\"html\"><text><![CDATA[<p dir=\"ltr\" "
                "style=\"text-align: left;\">What is the standard sea-level pressure of "
                "question " +
                number + " in the ISA,&nbsp;in hectopascals?<br></p>" +
                (picture ? "<p><img src=\"@@PLUGINFILE@@/chart.png\"></p>" : "") + "]]></text>" +
                (picture
                     ? "<file name=\"chart.png\" path=\"/\" encoding=\"base64\">" + png + "</file>"
                     : "") +
                "</questiontext>\n    <generalfeedback format=\"html\"><text><![CDATA[<p>The "
                "ISA gives <strong>1013.25 hPa</strong> at mean sea level.</p>]]></text>"
                "</generalfeedback>\n    <defaultgrade>1.0000000</defaultgrade>\n    "
                "<penalty>0.3333333</penalty>\n    <hidden>0</hidden>\n    "
                "<single>true</single>\n";
            for (const std::string answer :
                 {"1013.25 hPa", "1012.25 hPa", "1015 hPa", "29.92 hPa"}) {
                const bool right = answer == "1013.25 hPa";
                xml += std::string("    <answer fraction=\"") + (right ? "100" : "0") +
                       "\" format=\"html\"><text><![CDATA[<p>" + answer +
                       "</p>]]></text><feedback format=\"html\"><text>" +
                       (right ? "Right." : "Not quite.") + "</text></feedback></answer>\n";
            }
            xml += "    <tags><tag><text>medium</text></tag></tags>\n  </question>\n";
        }
        return xml + "</quiz>\n";
    }();
    return file;
}

// What corvane-bank import does with the file before it writes: read it, turn every text into
// plain text, and map every question onto a bank question.
void ImportMoodleXml(benchmark::State& state) {
    const std::string& file = MoodleFile();
    tool::ImportChoices choices;
    for (auto _ : state) {
        const tool::ExchangeFile read = tool::ReadMoodleXml(file);
        int mapped = 0;
        for (const tool::ExchangeQuestion& question : read.questions) {
            mapped += tool::MapQuestion(question, choices).index() == 0 ? 1 : 0;
        }
        if (mapped != kQuestions) {
            state.SkipWithError("not every question was imported");
        }
        benchmark::DoNotOptimize(mapped);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(file.size()));
}

// The floor: QXmlStreamReader alone reading the same file through, every text taken out.
void ImportMoodleXmlFloor(benchmark::State& state) {
    const std::string& file = MoodleFile();
    const QByteArray bytes = QByteArray::fromStdString(file);
    for (auto _ : state) {
        QXmlStreamReader xml(bytes);
        qsizetype characters = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            characters += xml.text().size();
        }
        benchmark::DoNotOptimize(characters);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(file.size()));
}

// The import reads texts on every core: the median of several runs rides out another program's
// burst on a shared machine.
constexpr int kRuns = 5;
BENCHMARK(ImportMoodleXml)
    ->Name("ImportMoodleXml/2000")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRuns);
BENCHMARK(ImportMoodleXmlFloor)
    ->Name("ImportMoodleXml/2000/floor")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRuns);
const bool registered =
    (AddFloorRatio("ImportMoodleXml/2000", 3.0, "QXmlStreamReader reading the file through"), true);

} // namespace
} // namespace corvane::bench
