/*
 * Turns the questions of bank source sets into Moodle XML and GIFT text. Both writers go set by
 * set, writing a category before that set's questions. They share AnswersOf, LevelTag and
 * CategoryOf, so the two formats name answers, tags and categories alike. MoodleXmlWriter streams
 * into a caller's byte array and asks the figure lookup for each figure's bytes as it writes.
 * WriteGift builds one string and lists every figure it leaves out, since GIFT has no room for
 * them.
 */
#include "tools/corvane-bank/exchange/exchange_writers.h"

#include "core/bank/bank_rules.h"
#include "core/bank/code_page.h"
#include "tools/corvane-bank/exchange/exchange_text.h"

#include <QXmlStreamWriter>
#include <array>

namespace corvane::tool {

namespace {

// Bank texts go through BankTextToUtf8 before becoming a QString; names, questions, answers and
// comments all take this path, while points and levels are read as they stand.
QString Shown(const std::string& bankText) {
    return QString::fromStdString(BankTextToUtf8(bankText));
}

// Empty answer slots are left out and the others keep the order A, B, C, D; both writers mark the
// right answer by comparing AnswerLetter of its index here with texts.correct.
std::vector<QString> AnswersOf(const QuestionSource& texts) {
    std::vector<QString> answers;
    for (const std::string* answer :
         {&texts.answerA, &texts.answerB, &texts.answerC, &texts.answerD}) {
        if (!answer->empty()) {
            answers.push_back(Shown(*answer));
        }
    }
    return answers;
}

// A level LevelNamed recognises is written as its lower-case name; any other level string goes out
// unchanged, so an unknown level still becomes a tag.
QString LevelTag(const QuestionSource& texts) {
    const auto level = LevelNamed(texts.level);
    return QString::fromStdString(level ? LowerCaseLevelName(*level) : texts.level);
}

// Every set becomes a child of the course's top category: a set named AirLaw gives
// "$course$/top/AirLaw".
QString CategoryOf(const SourceSet& set) {
    return QStringLiteral("$course$/top/") + Shown(set.name);
}

class MoodleXmlWriter {
public:
    // The stream writer appends straight into out, which must outlive it; figure_ is held by
    // reference, so the lookup must also live until Write returns. Nested elements are indented by
    // two blanks.
    MoodleXmlWriter(QByteArray& out, const FigureLookup& figure) : xml_(&out), figure_(figure) {
        xml_.setAutoFormatting(true);
        xml_.setAutoFormattingIndent(2);
    }

    // Each set opens with a question of type category holding its path, so the questions that
    // follow are imported into that category; the questions then come in the set's order.
    void Write(const std::vector<const SourceSet*>& sets) {
        xml_.writeStartDocument();
        xml_.writeStartElement(QStringLiteral("quiz"));
        for (const SourceSet* set : sets) {
            xml_.writeStartElement(QStringLiteral("question"));
            xml_.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
            xml_.writeStartElement(QStringLiteral("category"));
            xml_.writeTextElement(QStringLiteral("text"), CategoryOf(*set));
            xml_.writeEndElement();
            xml_.writeEndElement();
            for (const SourceQuestion& question : set->questions) {
                WriteQuestion(question);
            }
        }
        xml_.writeEndElement();
        xml_.writeEndDocument();
    }

private:
    // Every question is written as single-answer multiple choice with no penalty and shuffled
    // answers numbered a, b, c; only the answer whose letter matches texts.correct gets fraction
    // 100, the others 0, and the level becomes the one tag.
    void WriteQuestion(const SourceQuestion& question) {
        const QuestionSource& texts = question.texts;
        xml_.writeStartElement(QStringLiteral("question"));
        xml_.writeAttribute(QStringLiteral("type"), QStringLiteral("multichoice"));
        xml_.writeStartElement(QStringLiteral("name"));
        xml_.writeTextElement(QStringLiteral("text"), Shown(question.refs.area));
        xml_.writeEndElement();
        WriteHtml(QStringLiteral("questiontext"), Shown(texts.question), question.refs.figures);
        WriteHtml(QStringLiteral("generalfeedback"), Shown(question.refs.comments),
                  question.refs.answerFigures);
        xml_.writeTextElement(QStringLiteral("defaultgrade"), QString::fromStdString(texts.points));
        xml_.writeTextElement(QStringLiteral("penalty"), QStringLiteral("0"));
        xml_.writeTextElement(QStringLiteral("hidden"), QStringLiteral("0"));
        xml_.writeTextElement(QStringLiteral("single"), QStringLiteral("true"));
        xml_.writeTextElement(QStringLiteral("shuffleanswers"), QStringLiteral("true"));
        xml_.writeTextElement(QStringLiteral("answernumbering"), QStringLiteral("abc"));
        const std::vector<QString> answers = AnswersOf(texts);
        for (std::size_t i = 0; i < answers.size(); ++i) {
            xml_.writeStartElement(QStringLiteral("answer"));
            const bool right = AnswerLetter(i) == texts.correct;
            xml_.writeAttribute(QStringLiteral("fraction"),
                                right ? QStringLiteral("100") : QStringLiteral("0"));
            xml_.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
            xml_.writeStartElement(QStringLiteral("text"));
            // Answers are plain text, so PlainTextToHtml escapes them and keeps their line breaks
            // and runs of blanks, letting the HTML reading of an import give back the same text.
            xml_.writeCDATA(PlainTextToHtml(answers[i]));
            xml_.writeEndElement();
            xml_.writeEndElement();
        }
        xml_.writeStartElement(QStringLiteral("tags"));
        xml_.writeStartElement(QStringLiteral("tag"));
        xml_.writeTextElement(QStringLiteral("text"), LevelTag(texts));
        xml_.writeEndElement();
        xml_.writeEndElement();
        xml_.writeEndElement();
    }

    // A text as HTML with its figures shown after it and embedded beside it.
    void WriteHtml(const QString& element, const QString& text,
                   const std::vector<std::string>& figures) {
        std::vector<EmbeddedFile> files;
        QString html = PlainTextToHtml(text);
        // Figures are looked up in order and numbered from one in their alt text, so the second
        // figure's image has alt="Fig.2"; each lookup's result is kept for the file elements
        // below.
        for (std::size_t i = 0; i < figures.size(); ++i) {
            files.push_back(figure_(figures[i]));
            html += QStringLiteral("<br><img src=\"") + EmbeddedFileSource(files.back().name) +
                    QStringLiteral("\" alt=\"") + QStringLiteral("Fig.") + QString::number(i + 1) +
                    QStringLiteral("\">");
        }
        xml_.writeStartElement(element);
        xml_.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
        xml_.writeStartElement(QStringLiteral("text"));
        xml_.writeCDATA(html);
        xml_.writeEndElement();
        // The embedded files go inside the same element after its text, at path "/", their bytes
        // base64-encoded; the img src built by EmbeddedFileSource names the same file name.
        for (const EmbeddedFile& file : files) {
            xml_.writeStartElement(QStringLiteral("file"));
            xml_.writeAttribute(QStringLiteral("name"), file.name);
            xml_.writeAttribute(QStringLiteral("path"), QStringLiteral("/"));
            xml_.writeAttribute(QStringLiteral("encoding"), QStringLiteral("base64"));
            xml_.writeCharacters(
                QString::fromLatin1(QByteArray::fromStdString(file.bytes).toBase64()));
            xml_.writeEndElement();
        }
        xml_.writeEndElement();
    }

    QXmlStreamWriter xml_;
    const FigureLookup& figure_;
};

// GIFT's special characters escaped, line breaks as \n, so that a text stays on one line.
QString GiftEscaped(const QString& text) {
    QString escaped;
    escaped.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Carriage returns are dropped so a CRLF line end becomes the single \n escape.
        if (c == QLatin1Char('\r')) {
            continue;
        }
        if (c == QLatin1Char('\n')) {
            escaped += QStringLiteral("\\n");
            continue;
        }
        // These are the characters the reader's Unescape gives back after a backslash: "a=b" is
        // written "a\=b" so the = is not taken for a right answer, and a backslash is doubled so a
        // literal "\n" stays two characters.
        if (QStringLiteral("~=#{}:\\").contains(c)) {
            escaped += QLatin1Char('\\');
        }
        escaped += c;
    }
    return escaped;
}

} // namespace

// The writer is a temporary that has finished writing into out before the bytes are copied into
// the returned string.
std::string WriteMoodleXml(const std::vector<const SourceSet*>& sets, const FigureLookup& figure) {
    QByteArray out;
    MoodleXmlWriter(out, figure).Write(sets);
    return out.toStdString();
}

// Each question becomes a block ended by a blank line, which the reader needs to split blocks; the
// points go only into a comment line, and the level into a "[tag:...]" comment that the reader
// collects from comment lines.
GiftExport WriteGift(const std::vector<const SourceSet*>& sets) {
    GiftExport result;
    QString gift;
    for (const SourceSet* set : sets) {
        gift += QStringLiteral("$CATEGORY: ") + CategoryOf(*set) + QStringLiteral("\n\n");
        for (const SourceQuestion& question : set->questions) {
            const QuestionSource& texts = question.texts;
            gift += QStringLiteral("// question ") + QString::number(question.number) +
                    QStringLiteral(" of set ") + Shown(set->name) + QStringLiteral(", ") +
                    QString::fromStdString(texts.points) + QStringLiteral(" points\n");
            gift += QStringLiteral("// [tag:") + LevelTag(texts) + QStringLiteral("]\n");
            // The title is the area and the question is marked [plain]; the reader makes that
            // format the fallback for the answers and the feedback, which are written without a
            // marker.
            gift += QStringLiteral("::") + GiftEscaped(Shown(question.refs.area)) +
                    QStringLiteral("::[plain]") + GiftEscaped(Shown(texts.question)) +
                    QStringLiteral(" {\n");
            const std::vector<QString> answers = AnswersOf(texts);
            for (std::size_t i = 0; i < answers.size(); ++i) {
                gift += (AnswerLetter(i) == texts.correct ? QLatin1Char('=') : QLatin1Char('~')) +
                        GiftEscaped(answers[i]) + QLatin1Char('\n');
            }
            // The comment goes after "####" as general feedback, even when it is empty.
            gift += QStringLiteral("####") + GiftEscaped(Shown(question.refs.comments)) +
                    QStringLiteral("\n}\n\n");
            // Question figures, then answer figures, are reported with one entry per figure, each
            // naming its set and question number.
            for (const auto* figures : {&question.refs.figures, &question.refs.answerFigures}) {
                for (const std::string& name : *figures) {
                    result.figuresLeftOut.push_back(
                        "set " + BankTextToUtf8(set->name) + ", question " +
                        std::to_string(question.number) + ": figure " + BankTextToUtf8(name));
                }
            }
        }
    }
    result.text = gift.toStdString();
    return result;
}

} // namespace corvane::tool
