/*
 * Reads an Aiken file line by line into exchange questions. Blank lines are skipped. Other lines
 * gather as a question's text until an answer line follows them. Answers then gather with their
 * letters, and an ANSWER line closes the question, marks the answer it names as right and starts
 * the next one. Any other order throws ExchangeFormatError with the line number.
 */
#include "tools/corvane-bank/exchange/aiken_reader.h"

#include "tools/corvane-bank/exchange/exchange_text.h"

#include <QRegularExpression>
#include <QStringList>

namespace corvane::tool {

ExchangeFile ReadAiken(std::string_view bytes) {
    // An answer line needs one capital letter, then "." or ")", then at least one blank before its
    // text.
    static const QRegularExpression kAnswer(QStringLiteral("^([A-Z])[.)]\\s+(.*)$"));
    static const QRegularExpression kRight(QStringLiteral("^ANSWER:\\s*(\\S*)\\s*$"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QStringList lines = DecodeTextFile(bytes).split(QLatin1Char('\n'));
    ExchangeFile file;
    ExchangeQuestion question;
    QStringList textLines;
    QString letters; // of the answers read so far
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int line = static_cast<int>(i) + 1;
        const QString trimmed = lines[i].trimmed();
        if (trimmed.isEmpty()) {
            continue;
        }
        if (const auto right = kRight.match(trimmed); right.hasMatch()) {
            if (question.answers.empty()) {
                throw ExchangeFormatError(line, "an ANSWER line with no answers before it");
            }
            const QString letter = right.captured(1).toUpper();
            // Only a single letter that an answer had counts. The capture is uppercased, so "b"
            // finds "B". "AB", or a letter no answer had, gives -1.
            const qsizetype index = letter.size() == 1 ? letters.indexOf(letter) : -1;
            if (index < 0) {
                // The question is still kept with its refusal, so one bad ANSWER line does not
                // fail the whole file.
                question.refusal = "the ANSWER line names \"" + right.captured(1).toStdString() +
                                   "\", which is none of the answers' letters";
            } else {
                question.answers[static_cast<std::size_t>(index)].credit = Credit::Right;
            }
            question.text = textLines.join(QLatin1Char('\n'));
            file.questions.push_back(std::move(question));
            // Resetting also clears place, which the next question's first text line sets again.
            question = {};
            textLines.clear();
            letters.clear();
            continue;
        }
        const auto answer = kAnswer.match(trimmed);
        // An answer-shaped line with no question text before it is read as text, so a question may
        // begin with "A. ".
        if (answer.hasMatch() && !textLines.isEmpty()) {
            letters += answer.captured(1);
            ExchangeAnswer read;
            read.text = answer.captured(2).trimmed();
            question.answers.push_back(std::move(read));
            continue;
        }
        if (!question.answers.empty()) {
            // The answer that would come next has the letter after the last one's.
            const QChar last = letters.back();
            const std::string next =
                last < QLatin1Char('Z')
                    ? "another answer (\"" +
                          QString(QChar(static_cast<char16_t>(last.unicode() + 1))).toStdString() +
                          ") text\") or "
                    : "";
            throw ExchangeFormatError(line, "expected " + next +
                                                "the line \"ANSWER: letter\" of the question on "
                                                "line " +
                                                std::to_string(question.place.line));
        }
        if (textLines.isEmpty()) {
            // number is the count of questions closed so far plus one.
            question.place = {line, static_cast<int>(file.questions.size()) + 1, {}};
        }
        textLines.push_back(trimmed);
    }
    // Answers are only taken after text, so any unclosed question still has text lines here.
    if (!textLines.isEmpty()) {
        throw ExchangeFormatError(static_cast<int>(lines.size()),
                                  "the file ends before the ANSWER line of the question on line " +
                                      std::to_string(question.place.line));
    }
    return file;
}

} // namespace corvane::tool
