/*
 * Reads a GIFT file into exchange questions. The decoded text is cut into blocks at blank lines,
 * with comment lines set aside; a block starting with $CATEGORY records its category, and every
 * block with question lines left goes to GiftQuestionReader. That reader turns the block into
 * GiftChars so escaped markers lose their meaning, then takes the title, the format marker, the
 * text around the braces and the answers inside them. Kinds of questions that are not kept come
 * back with a refusal saying why, while an unclosed title or brace throws ExchangeFormatError with
 * its file line.
 */
#include "tools/corvane-bank/exchange/gift_reader.h"

#include "tools/corvane-bank/exchange/exchange_text.h"

#include <QRegularExpression>
#include <QStringList>

namespace corvane::tool {

namespace {

// A character of a question block, and whether a backslash took its special meaning away.
struct GiftChar {
    QChar c;
    bool escaped = false;
};
using GiftText = std::vector<GiftChar>;

// Only an unescaped character counts as a marker, so "\=" never starts a right answer.
bool Is(const GiftChar& g, char c) {
    return !g.escaped && g.c == QLatin1Char(c);
}

// A backslash before one of the GIFT specials yields that character marked escaped, and "\n"
// yields a line break marked escaped, which LineAt does not count as a file line; a backslash
// before anything else, or last in the text, stays a plain backslash. "a\{b" gives a, an escaped
// {, b.
GiftText Unescape(const QString& text) {
    static const QString kEscapable = QStringLiteral("~=#{}:\\");
    GiftText chars;
    chars.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\') && i + 1 < text.size()) {
            const QChar next = text.at(i + 1);
            if (kEscapable.contains(next)) {
                chars.push_back({next, true});
                ++i;
                continue;
            }
            if (next == QLatin1Char('n')) {
                chars.push_back({QLatin1Char('\n'), true});
                ++i;
                continue;
            }
        }
        chars.push_back({c, false});
    }
    return chars;
}

// The escape marks are dropped; to may lie past the end and is clamped.
QString Plain(const GiftText& text, std::size_t from, std::size_t to) {
    QString result;
    for (std::size_t i = from; i < to && i < text.size(); ++i) {
        result += text[i].c;
    }
    return result;
}

// The first unescaped c at or after from; text.size() when there is none.
std::size_t Find(const GiftText& text, char c, std::size_t from) {
    while (from < text.size() && !Is(text[from], c)) {
        ++from;
    }
    return from;
}

// The index of the first unescaped pair of c at or after from, or text.size() when there is none:
// for "::Title:: x" searched from 2 it returns 7.
std::size_t FindPair(const GiftText& text, char c, std::size_t from) {
    while (from + 1 < text.size() && !(Is(text[from], c) && Is(text[from + 1], c))) {
        ++from;
    }
    return from + 1 < text.size() ? from : text.size();
}

std::size_t SkipBlanks(const GiftText& text, std::size_t from) {
    // Escaped characters are never blanks here, so a line break written as \n stays part of the
    // text.
    while (from < text.size() && !text[from].escaped && text[from].c.isSpace()) {
        ++from;
    }
    return from;
}

// One question block: its lines without the comments, the file line of each, and the comments.
struct Block {
    QStringList lines;
    // The 1-based file line of each entry of lines, so the two lists keep the same length.
    std::vector<int> lineNumbers;
    QStringList comments;
};

// The formats a part of a question may name before its text.
constexpr std::pair<const char*, TextFormat> kFormats[] = {{"[html]", TextFormat::Html},
                                                           {"[moodle]", TextFormat::MoodleAuto},
                                                           {"[plain]", TextFormat::Plain},
                                                           {"[markdown]", TextFormat::Markdown}};

// A part's text without the format named before it, and that format; without one, the fallback
// (the question text's format, [moodle] for the question text itself).
std::pair<QString, TextFormat> WithoutFormat(const QString& part, TextFormat fallback) {
    // The marker is looked for after leading blanks; without one the part is returned untrimmed,
    // since ReadText drops the blanks at the ends anyway.
    const QString text = part.trimmed();
    for (const auto& [marker, format] : kFormats) {
        if (text.startsWith(QLatin1String(marker))) {
            return {text.mid(static_cast<qsizetype>(std::strlen(marker))), format};
        }
    }
    return {part, fallback};
}

class GiftQuestionReader {
public:
    // The block must hold a line, which ReadGift ensures; its lines are joined with line breaks so
    // LineAt can count them back to file lines. The place starts with the first line, the
    // question's number and an empty name.
    GiftQuestionReader(const Block& block, int number) : block_(block) {
        question_.place = {block.lineNumbers.front(), number, {}};
        text_ = Unescape(block.lines.join(QLatin1Char('\n')));
    }

    ExchangeQuestion Read() {
        static const QRegularExpression kTag(QStringLiteral("\\[tag:([^\\]]+)\\]"));
        // Tags come from every comment of the block, several per comment: "// [tag:easy] [tag:air
        // law]" gives easy and air law.
        for (const QString& comment : block_.comments) {
            for (const auto& match : kTag.globalMatch(comment)) {
                question_.tags.push_back(match.captured(1).trimmed());
            }
        }
        std::size_t at = SkipBlanks(text_, 0);
        // A title is a leading "::" up to the next unescaped "::"; simplified collapses its
        // blanks.
        if (at + 1 < text_.size() && Is(text_[at], ':') && Is(text_[at + 1], ':')) {
            const std::size_t end = FindPair(text_, ':', at + 2);
            if (end == text_.size()) {
                throw ExchangeFormatError(LineAt(at), "the title opened with :: is not closed");
            }
            question_.place.name = Plain(text_, at + 2, end).simplified();
            at = SkipBlanks(text_, end + 2);
        }
        at = ReadFormat(at);
        // A block with no unescaped { is kept as a description and refused; otherwise the first
        // unescaped } after { closes the answers.
        const std::size_t open = Find(text_, '{', at);
        if (open == text_.size()) {
            question_.text = Shown(Plain(text_, at, text_.size()), format_);
            question_.refusal = "a description with no answers";
            return std::move(question_);
        }
        const std::size_t close = Find(text_, '}', open + 1);
        if (close == text_.size()) {
            throw ExchangeFormatError(LineAt(open),
                                      "the answers opened with { are not closed with }");
        }
        // The text after } is kept too, so answers set inside a sentence leave a gap there.
        question_.text =
            Shown(WithGap(Plain(text_, at, open), Plain(text_, close + 1, text_.size())), format_);
        ReadAnswers(open + 1, close);
        return std::move(question_);
    }

private:
    // Counts unescaped line breaks before index; the text has one line more than it has such
    // breaks, so the count always indexes lineNumbers.
    int LineAt(std::size_t index) const {
        int line = 0;
        for (std::size_t i = 0; i < index && i < text_.size(); ++i) {
            line += text_[i].c == QLatin1Char('\n') && !text_[i].escaped ? 1 : 0;
        }
        return block_.lineNumbers[static_cast<std::size_t>(line)];
    }

    std::size_t ReadFormat(std::size_t at) {
        // Ten characters cover the longest marker, "[markdown]". The format found becomes the
        // fallback for every answer and feedback that names none.
        const QString ahead = Plain(text_, at, at + 10);
        for (const auto& [marker, format] : kFormats) {
            if (ahead.startsWith(QLatin1String(marker))) {
                format_ = format;
                return at + std::strlen(marker);
            }
        }
        return at;
    }

    // The question text of a missing-word question: a gap where the answers stand inside the
    // sentence, with the sentence's own spacing on either side ("... is {...}." gives
    // "... is _____.").
    static QString WithGap(const QString& before, const QString& after) {
        // Answers at the end of the text leave no gap: the text before the braces is returned as
        // it is.
        if (after.trimmed().isEmpty()) {
            return before;
        }
        QString text = before.trimmed();
        if (!text.isEmpty() && before.back().isSpace()) {
            text += QLatin1Char(' ');
        }
        text += QStringLiteral("_____");
        if (after.front().isSpace()) {
            text += QLatin1Char(' ');
        }
        return text + after.trimmed();
    }

    // The text as shown; refusal says why it cannot come along when it has a picture.
    static QString Shown(const QString& text, TextFormat format, std::string& refusal) {
        HtmlText read = ReadText(text, format);
        // Only the first reason is kept, so a refusal set earlier, or else the first picture met,
        // names the cause.
        if (!read.pictures.empty() && refusal.empty()) {
            refusal = "a picture (" + read.pictures.front().toStdString() +
                      ") that GIFT cannot carry along";
        }
        return read.text;
    }
    QString Shown(const QString& text, TextFormat format) {
        return Shown(text, format, question_.refusal);
    }

    // A part that may name its own format.
    QString ShownPart(const QString& part, std::string& refusal) {
        const auto [text, format] = WithoutFormat(part, format_);
        return Shown(text, format, refusal);
    }
    QString ShownPart(const QString& part) { return ShownPart(part, question_.refusal); }

    void ReadAnswers(std::size_t from, std::size_t to) {
        // The answers are the characters between the braces; a "####" among them starts general
        // feedback that runs to the closing brace and ends the answer list.
        std::size_t end = to;
        for (std::size_t i = from; i + 3 < to; ++i) {
            if (Is(text_[i], '#') && Is(text_[i + 1], '#') && Is(text_[i + 2], '#') &&
                Is(text_[i + 3], '#')) {
                question_.feedback = ShownPart(Plain(text_, i + 4, to));
                end = i;
                break;
            }
        }
        // The kind is decided in this order: nothing before the feedback makes an essay, a leading
        // # a numerical question, and a lone T, F, TRUE or FALSE, with or without # feedback, a
        // true/false question.
        const std::size_t first = SkipBlanks(text_, from);
        if (first >= end) {
            question_.refusal = "an essay question";
            return;
        }
        if (Is(text_[first], '#')) {
            question_.refusal = "a numerical question";
            return;
        }
        static const QRegularExpression kTrueFalse(QStringLiteral("^(T|F|TRUE|FALSE)\\s*(#|$)"),
                                                   QRegularExpression::CaseInsensitiveOption);
        if (kTrueFalse.match(Plain(text_, first, end).trimmed()).hasMatch()) {
            question_.refusal = "a true/false question";
            return;
        }
        bool wrongMarked = false;
        bool matching = false;
        std::size_t i = first;
        // Each answer runs from its = or ~ to the next unescaped one; its first unescaped # within
        // that span begins its own feedback.
        while (i < end) {
            if (!Is(text_[i], '=') && !Is(text_[i], '~')) {
                ++i; // text before the first answer has no meaning
                continue;
            }
            const bool right = Is(text_[i], '=');
            wrongMarked = wrongMarked || !right;
            std::size_t next = i + 1;
            while (next < end && !Is(text_[next], '=') && !Is(text_[next], '~')) {
                ++next;
            }
            const std::size_t hash = std::min(Find(text_, '#', i + 1), next);
            QString answer = Plain(text_, i + 1, hash);
            ExchangeAnswer read;
            read.credit = right ? Credit::Right : Credit::Wrong;
            // A weight such as "~%50%Half" gives Partial credit and the text Half; 100 or more
            // counts as right and 0 or less as wrong, whatever the marker.
            static const QRegularExpression kWeight(QStringLiteral("^\\s*%(-?[0-9.]+)%"));
            if (const auto weight = kWeight.match(answer); weight.hasMatch()) {
                const double percent = weight.captured(1).toDouble();
                read.credit = percent >= 100.0 ? Credit::Right
                              : percent <= 0.0 ? Credit::Wrong
                                               : Credit::Partial;
                answer = answer.mid(weight.capturedLength());
            }
            matching = matching || answer.contains(QLatin1String("->"));
            read.text = ShownPart(answer);
            const QString feedback = hash < next ? Plain(text_, hash + 1, next) : QString();
            read.hasFeedback = !feedback.trimmed().isEmpty();
            // Per-answer feedback is kept only for a right answer and only when there is no
            // general feedback, with its own refusal so a picture there does not refuse the
            // question; hasFeedback still records feedback that is dropped.
            if (read.hasFeedback && read.credit == Credit::Right && question_.feedback.isEmpty()) {
                read.feedback = ShownPart(feedback, read.feedbackRefusal);
            }
            question_.answers.push_back(std::move(read));
            i = next;
        }
        // Without any ~ answer the question is not multiple choice: matching when an answer holds
        // "->", short-answer otherwise. Only the markers count here, not the weights.
        if (matching && !wrongMarked) {
            question_.refusal = "a matching question";
        } else if (!wrongMarked) {
            question_.refusal = "a short-answer question";
        }
    }

    const Block& block_;
    GiftText text_;
    TextFormat format_ = TextFormat::MoodleAuto;
    ExchangeQuestion question_;
};

// Lines are split on \n with a trailing \r cut, and a line of only blanks ends the block; comment
// lines join the block in progress wherever they stand, and a block of only comments is dropped
// with them. Content lines keep their indentation and their 1-based line numbers.
std::vector<Block> SplitBlocks(const QString& text) {
    std::vector<Block> blocks;
    Block block;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty()) {
            if (!block.lines.isEmpty()) {
                blocks.push_back(std::move(block));
            }
            block = {};
            continue;
        }
        if (trimmed.startsWith(QLatin1String("//"))) {
            block.comments.push_back(trimmed);
            continue;
        }
        block.lines.push_back(line);
        block.lineNumbers.push_back(static_cast<int>(i) + 1);
    }
    if (!block.lines.isEmpty()) {
        blocks.push_back(std::move(block));
    }
    return blocks;
}

} // namespace

ExchangeFile ReadGift(std::string_view bytes) {
    const QString text = DecodeTextFile(bytes);
    ExchangeFile file;
    for (Block& block : SplitBlocks(text)) {
        // A block's first line may name a category after "$CATEGORY:"; each category is recorded
        // once, in order of first appearance, and the rest of the block, if any, is read as a
        // question.
        if (block.lines.front().trimmed().startsWith(QLatin1String("$CATEGORY:"))) {
            const QString category = block.lines.front().trimmed().mid(10).trimmed();
            if (std::find(file.categories.begin(), file.categories.end(), category) ==
                file.categories.end()) {
                file.categories.push_back(category);
            }
            block.lines.removeFirst();
            block.lineNumbers.erase(block.lineNumbers.begin());
            if (block.lines.isEmpty()) {
                continue;
            }
        }
        // Questions are numbered from one in file order; category lines are not counted.
        const int number = static_cast<int>(file.questions.size()) + 1;
        file.questions.push_back(GiftQuestionReader(block, number).Read());
    }
    // NoteDroppedAnswerFeedback gets the whole file only once every question has been read.
    NoteDroppedAnswerFeedback(file);
    return file;
}

} // namespace corvane::tool
