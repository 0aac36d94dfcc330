/*
 * Reads a Moodle XML quiz in two passes. The first streams through <quiz>, turning each <question>
 * into a RawQuestion and handing every question, general feedback and answer text to an
 * HtmlReadingQueue as it is met, so texts are read while parsing goes on; categories are gathered
 * on the way. The second pass, ReadTexts, takes the read texts by their queue index, matches the
 * pictures they show to the files embedded beside them and fills the ExchangeQuestions in document
 * order. Questions of other types are kept with a refusal rather than skipped, so each gets a
 * place and a reason.
 */
#include "tools/corvane-bank/exchange/moodle_xml_reader.h"

#include "tools/corvane-bank/exchange/exchange_text.h"

#include <QXmlStreamReader>
#include <map>
#include <optional>

namespace corvane::tool {

namespace {

// Why a question of another type is refused.
const std::map<QString, std::string>& OtherTypes() {
    // Keyed by the type attribute of <question>; a type not listed still gets a refusal that names
    // the type.
    static const std::map<QString, std::string> types = {
        {QStringLiteral("truefalse"), "a true/false question"},
        {QStringLiteral("shortanswer"), "a short-answer question"},
        {QStringLiteral("matching"), "a matching question"},
        {QStringLiteral("essay"), "an essay question"},
        {QStringLiteral("numerical"), "a numerical question"},
        {QStringLiteral("description"), "a description, not a question"},
        {QStringLiteral("multianswer"), "an embedded-answers (cloze) question"},
        {QStringLiteral("calculated"), "a calculated question"},
        {QStringLiteral("calculatedsimple"), "a calculated question"},
        {QStringLiteral("calculatedmulti"), "a calculated question"},
        {QStringLiteral("randomsamatch"), "a random short-answer matching question"},
        {QStringLiteral("ddwtos"), "a drag-and-drop question"},
        {QStringLiteral("ddimageortext"), "a drag-and-drop question"},
        {QStringLiteral("ddmarker"), "a drag-and-drop question"},
        {QStringLiteral("gapselect"), "a select-missing-words question"},
    };
    return types;
}

// A text element: <text> with its format, and the files embedded beside it.
struct FormattedText {
    QString format;
    QString text;
    // Index into the vector that HtmlReadingQueue::Finish returns; unset means no text was queued,
    // and Shown then falls back to the raw text.
    std::optional<std::size_t> read; // its place in the reading queue, once queued
    std::vector<EmbeddedFile> files;
    // Set by ReadFile when base64 decoding fails; a later bad file replaces the message, and the
    // failing file is left out of files.
    std::string problem; // an embedded file that does not decode
};

struct ShownText {
    QString text;
    std::vector<EmbeddedFile> pictures;
};

// The format attribute's format; HTML without one, and for one Moodle does not name.
TextFormat FormatOf(const FormattedText& formatted) {
    // Any other value, an empty or missing attribute included, reads as HTML.
    if (formatted.format == QLatin1String("moodle_auto_format")) {
        return TextFormat::MoodleAuto;
    }
    if (formatted.format == QLatin1String("plain_text")) {
        return TextFormat::Plain;
    }
    if (formatted.format == QLatin1String("markdown")) {
        return TextFormat::Markdown;
    }
    return TextFormat::Html;
}

// A question as the XML holds it, its texts not yet read.
struct RawQuestion {
    ExchangeQuestion question;
    FormattedText text;
    FormattedText feedback;
    // One entry per <answer>, in the same order as question.answers and answerFeedback, so index i
    // names the same answer in all three.
    std::vector<FormattedText> answers;
    std::vector<FormattedText> answerFeedback; // kept for the right answers only
};

class MoodleXmlReader {
public:
    // fromRawData does not copy, so the bytes must stay alive as long as the reader.
    explicit MoodleXmlReader(std::string_view bytes)
        : xml_(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()))) {}

    ExchangeFile Read() {
        // readNextStartElement also returns false on a parse error, so Fail reports that error
        // before the plainer "no XML element".
        if (!xml_.readNextStartElement()) {
            Fail();
            throw ExchangeFormatError(static_cast<int>(xml_.lineNumber()), "no XML element");
        }
        if (xml_.name() != QLatin1String("quiz")) {
            throw ExchangeFormatError(static_cast<int>(xml_.lineNumber()),
                                      "the file's element is <" +
                                          xml_.name().toString().toStdString() +
                                          ">, not the <quiz> of a Moodle XML file");
        }
        // Only <question> children of <quiz> are read; any other element is skipped whole.
        while (xml_.readNextStartElement()) {
            if (xml_.name() == QLatin1String("question")) {
                ReadQuestion();
            } else {
                xml_.skipCurrentElement();
            }
        }
        // The loop ends on the closing </quiz> or on an error, and only an error throws here;
        // texts are gathered only after all the XML, since ReadTexts needs every queued text
        // finished.
        Fail();
        ReadTexts();
        NoteDroppedAnswerFeedback(file_);
        return std::move(file_);
    }

private:
    void Fail() {
        if (xml_.hasError()) {
            throw ExchangeFormatError(static_cast<int>(xml_.lineNumber()),
                                      "not well-formed XML: " + xml_.errorString().toStdString());
        }
    }

    void ReadQuestion() {
        const QString type = xml_.attributes().value(QLatin1String("type")).toString();
        const int line = static_cast<int>(xml_.lineNumber());
        if (type == QLatin1String("category")) {
            ReadCategory();
            return;
        }
        RawQuestion raw;
        ExchangeQuestion& question = raw.question;
        // The number counts the non-category questions so far, from 1; a category returns above
        // and is never numbered, and the name is filled in if <name> comes.
        question.place = {line, static_cast<int>(raw_.size()) + 1, {}};
        bool single = true;
        while (xml_.readNextStartElement()) {
            const auto name = xml_.name();
            if (name == QLatin1String("name")) {
                question.place.name = ReadFormatted().text.simplified();
            } else if (name == QLatin1String("questiontext")) {
                raw.text = Queued(ReadFormatted());
            } else if (name == QLatin1String("generalfeedback")) {
                raw.feedback = Queued(ReadFormatted());
            } else if (name == QLatin1String("defaultgrade")) {
                bool ok = false;
                // A grade that does not parse leaves question.grade unset, so MapQuestion falls
                // back to --points without a note.
                const double grade = xml_.readElementText().trimmed().toDouble(&ok);
                if (ok) {
                    question.grade = grade;
                }
            } else if (name == QLatin1String("hidden")) {
                const QString value = xml_.readElementText().trimmed().toLower();
                question.hidden = value == QLatin1String("1") || value == QLatin1String("true");
            } else if (name == QLatin1String("single")) {
                const QString value = xml_.readElementText().trimmed().toLower();
                // Without a <single> element, or with any value but "false" or "0", the question
                // counts as single-answer.
                single = value != QLatin1String("false") && value != QLatin1String("0");
            } else if (name == QLatin1String("answer")) {
                ReadAnswer(raw);
            } else if (name == QLatin1String("tags")) {
                ReadTags(question.tags);
            } else {
                xml_.skipCurrentElement();
            }
        }
        Fail();
        // The type is judged after the whole element is read, so a refused question is still
        // consumed and kept in raw_ with its texts queued.
        if (type != QLatin1String("multichoice")) {
            const auto known = OtherTypes().find(type);
            question.refusal = known != OtherTypes().end()
                                   ? known->second
                                   : "a question of the type \"" + type.toStdString() + "\"";
        } else if (!single && question.refusal.empty()) {
            question.refusal = "a multiple-answer question (more than one answer may be chosen)";
        }
        raw_.push_back(std::move(raw));
    }

    void ReadCategory() {
        while (xml_.readNextStartElement()) {
            if (xml_.name() == QLatin1String("category")) {
                const QString category = ReadFormatted().text.trimmed();
                // Empty category texts are dropped, and each category is listed once, in order of
                // first appearance.
                if (!category.isEmpty() &&
                    std::find(file_.categories.begin(), file_.categories.end(), category) ==
                        file_.categories.end()) {
                    file_.categories.push_back(category);
                }
            } else {
                xml_.skipCurrentElement();
            }
        }
    }

    void ReadAnswer(RawQuestion& raw) {
        ExchangeAnswer answer;
        // A missing or unreadable fraction parses as 0 and counts as wrong; from 100 less 1e-6 up
        // is right, so "100" is right, "50" partial and "-25" wrong.
        const double fraction =
            xml_.attributes().value(QLatin1String("fraction")).toString().trimmed().toDouble();
        answer.credit = fraction >= 100.0 - 1e-6 ? Credit::Right
                        : fraction <= 0.0        ? Credit::Wrong
                                                 : Credit::Partial;
        FormattedText formatted;
        formatted.format = xml_.attributes().value(QLatin1String("format")).toString();
        FormattedText feedback;
        while (xml_.readNextStartElement()) {
            if (xml_.name() == QLatin1String("text")) {
                formatted.text = xml_.readElementText();
            } else if (xml_.name() == QLatin1String("file")) {
                ReadFile(formatted);
            } else if (xml_.name() == QLatin1String("feedback")) {
                feedback = ReadFormatted();
                // hasFeedback records non-blank feedback for any answer; the feedback text itself
                // is kept only for a right one.
                answer.hasFeedback = !feedback.text.trimmed().isEmpty();
            } else {
                xml_.skipCurrentElement();
            }
        }
        // The empty FormattedText pushed for other answers keeps answerFeedback parallel to
        // answers, and its empty text makes ReadTexts skip it.
        const bool right = answer.credit == Credit::Right && answer.hasFeedback;
        raw.question.answers.push_back(std::move(answer));
        raw.answers.push_back(Queued(std::move(formatted)));
        raw.answerFeedback.push_back(right ? std::move(feedback) : FormattedText{});
    }

    void ReadTags(std::vector<QString>& tags) {
        while (xml_.readNextStartElement()) {
            if (xml_.name() == QLatin1String("tag")) {
                tags.push_back(ReadFormatted().text.trimmed());
            } else {
                xml_.skipCurrentElement();
            }
        }
    }

    FormattedText ReadFormatted() {
        FormattedText formatted;
        formatted.format = xml_.attributes().value(QLatin1String("format")).toString();
        while (xml_.readNextStartElement()) {
            if (xml_.name() == QLatin1String("text")) {
                formatted.text = xml_.readElementText();
            } else if (xml_.name() == QLatin1String("file")) {
                ReadFile(formatted);
            } else {
                xml_.skipCurrentElement();
            }
        }
        return formatted;
    }

    void ReadFile(FormattedText& into) {
        EmbeddedFile file;
        file.name = xml_.attributes().value(QLatin1String("name")).toString();
        // Some exporters wrap the base64 in lines; the blanks are no part of it.
        const auto decoded = QByteArray::fromBase64Encoding(
            xml_.readElementText().simplified().remove(QLatin1Char(' ')).toLatin1(),
            QByteArray::AbortOnBase64DecodingErrors);
        // The text was stripped of line breaks and spaces before decoding, and
        // AbortOnBase64DecodingErrors makes any stray character a failure; a failed file is not
        // added, so a picture naming it finds no match in Shown.
        if (!decoded) {
            into.problem = "the embedded file " + file.name.toStdString() + " is not base64";
            return;
        }
        file.bytes = decoded.decoded.toStdString();
        into.files.push_back(std::move(file));
    }

    // A text of a question, given to the helpers to read while the XML is read on.
    FormattedText Queued(FormattedText formatted) {
        // The index Add returns is the text's place in what Finish later hands back.
        formatted.read = texts_.Add(formatted.text, FormatOf(formatted));
        return formatted;
    }

    // The texts of all questions as the platform shows them, and the embedded files their
    // pictures show.
    void ReadTexts() {
        // Every queued text comes back, indexed as Add numbered it.
        std::vector<HtmlText> read = texts_.Finish();
        const auto shown = [&](const FormattedText& text, std::string& refusal) {
            // A text the question does not have was never queued: it stays empty.
            ShownText result = Shown(text, text.read ? &read[*text.read] : nullptr, refusal);
            unshownFiles_ += Unshown(text, result);
            return result;
        };
        const auto append = [](std::vector<EmbeddedFile>& to, std::vector<EmbeddedFile>& from) {
            std::move(from.begin(), from.end(), std::back_inserter(to));
        };
        for (RawQuestion& raw : raw_) {
            ExchangeQuestion& question = raw.question;
            // Texts are shown in the order question, general feedback, answers; since refusal
            // keeps only its first reason, a problem in the question text is reported ahead of one
            // in an answer.
            ShownText text = shown(raw.text, question.refusal);
            question.text = std::move(text.text);
            append(question.figures, text.pictures);
            ShownText feedback = shown(raw.feedback, question.refusal);
            question.feedback = std::move(feedback.text);
            append(question.feedbackFigures, feedback.pictures);
            for (std::size_t i = 0; i < raw.answers.size(); ++i) {
                ExchangeAnswer& answer = question.answers[i];
                ShownText answerText = shown(raw.answers[i], question.refusal);
                answer.text = std::move(answerText.text);
                // Answer pictures join the question's figures, and the flag lets MapQuestion
                // explain an answer that was a picture only.
                answer.picture = !answerText.pictures.empty();
                append(question.figures, answerText.pictures);
                // Read here, where it can become the comment only: most questions have general
                // feedback.
                if (question.feedback.isEmpty() && !raw.answerFeedback[i].text.isEmpty()) {
                    FormattedText& feedbackText = raw.answerFeedback[i];
                    // ReadText reads this text at once, outside the queue; its refusal goes to
                    // answer.feedbackRefusal, not to the question, so it counts only if that
                    // feedback becomes the comment.
                    HtmlText feedbackRead = ReadText(feedbackText.text, FormatOf(feedbackText));
                    ShownText answerFeedback =
                        Shown(feedbackText, &feedbackRead, answer.feedbackRefusal);
                    unshownFiles_ += Unshown(feedbackText, answerFeedback);
                    answer.feedback = std::move(answerFeedback.text);
                    answer.feedbackFigures = std::move(answerFeedback.pictures);
                }
            }
            file_.questions.push_back(std::move(question));
        }
        // The count covers every text of the file, so 2 gives "2 embedded files that no text
        // shows".
        if (unshownFiles_ > 0) {
            file_.dropped.push_back(std::to_string(unshownFiles_) + " embedded file" +
                                    (unshownFiles_ == 1 ? "" : "s") + " that no text shows");
        }
    }

    // The text, and the embedded files its pictures show. A picture that is not among them (an
    // address elsewhere) cannot come along: the question is refused.
    ShownText Shown(const FormattedText& formatted, HtmlText* read, std::string& refusal) {
        ShownText shown;
        // Each check fills refusal only while it is empty, so the first reason stays.
        if (!formatted.problem.empty() && refusal.empty()) {
            refusal = formatted.problem;
        }
        // An unqueued text keeps its own trimmed text, which for an absent element is empty.
        if (read == nullptr) {
            shown.text = formatted.text.trimmed();
            return shown;
        }
        shown.text = std::move(read->text);
        for (const QString& source : read->pictures) {
            // The source's file name is matched exactly against the files of this same text
            // element only.
            const QString name = EmbeddedFileName(source);
            const auto file = std::find_if(formatted.files.begin(), formatted.files.end(),
                                           [&](const EmbeddedFile& f) { return f.name == name; });
            if (file == formatted.files.end()) {
                if (refusal.empty()) {
                    refusal = "a picture of the text (" + source.toStdString() +
                              ") is not embedded in the file";
                }
                // Matching goes on after a missing picture, so the embedded ones that do match are
                // still collected.
                continue;
            }
            shown.pictures.push_back(*file);
        }
        return shown;
    }

    // Embedded files that no picture of their text shows.
    static int Unshown(const FormattedText& formatted, const ShownText& shown) {
        // A file counts when no shown picture has its name; a file shown by several pictures
        // counts as shown.
        int unshown = 0;
        for (const EmbeddedFile& file : formatted.files) {
            unshown += std::none_of(shown.pictures.begin(), shown.pictures.end(),
                                    [&](const EmbeddedFile& p) { return p.name == file.name; })
                           ? 1
                           : 0;
        }
        return unshown;
    }

    QXmlStreamReader xml_;
    HtmlReadingQueue texts_;
    std::vector<RawQuestion> raw_;
    ExchangeFile file_;
    int unshownFiles_ = 0;
};

} // namespace

ExchangeFile ReadMoodleXml(std::string_view bytes) {
    return MoodleXmlReader(bytes).Read();
}

} // namespace corvane::tool
