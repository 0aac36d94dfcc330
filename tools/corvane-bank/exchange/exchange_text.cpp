#include "tools/corvane-bank/exchange/exchange_text.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

namespace corvane::tool {

namespace {

const QString kEmbeddedPrefix = QStringLiteral("@@PLUGINFILE@@/");

// A document that loads no resource: a style sheet, picture or other file that a text names
// (<link href>, <img src>, a background, @import) is never opened, whatever it is (a device, a
// pipe, a file elsewhere on the machine). Pictures come from the exchange file's own embedded
// files, by the names the text gives.
class ClosedDocument : public QTextDocument {
protected:
    QVariant loadResource(int /*type*/, const QUrl& /*name*/) override { return {}; }
};

// One document for every text a thread reads: building a QTextDocument costs more than reading
// a short text into it.
QTextDocument& SharedDocument() {
    thread_local ClosedDocument document;
    return document;
}

// Helpers are woken when this many texts have come since the last time, not for each one.
constexpr std::size_t kWakeEvery = 32;

int LineOf(std::string_view bytes, std::size_t offset) {
    int line = 1;
    for (std::size_t i = 0; i < offset && i < bytes.size(); ++i) {
        line += bytes[i] == '\n' ? 1 : 0;
    }
    return line;
}

// Invalid sequences decode to U+FFFD and do not come back as the same bytes.
bool HasInvalidUtf8(std::string_view bytes) {
    const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return QString::fromUtf8(view).toUtf8() != view;
}

// The mark an item of a list begins with: its number or letter, or a bullet. The HTML reader
// gives nested lists a disc too, where a browser shows a circle and then a square.
QString ItemMark(const QTextList& list, const QTextBlock& item, int level) {
    static const QString kBullets[] = {QStringLiteral("\u2022"), QStringLiteral("\u2013"),
                                       QStringLiteral("\u00B7")};
    switch (list.format().style()) {
    case QTextListFormat::ListDecimal:
    case QTextListFormat::ListLowerAlpha:
    case QTextListFormat::ListUpperAlpha:
    case QTextListFormat::ListLowerRoman:
    case QTextListFormat::ListUpperRoman:
        return list.itemText(item);
    case QTextListFormat::ListCircle:
        return kBullets[1];
    case QTextListFormat::ListSquare:
        return kBullets[2];
    default:
        return kBullets[std::min(level, 3) - 1];
    }
}

// The plain text of a document, block by block: a line for each block (a line break inside a
// block stays one), list items with their marks, tables a line a row.
class PlainTextWriter {
public:
    HtmlText Write(const QTextDocument& document) {
        Frame(document.rootFrame()->begin());
        result_.text = lines_.join(QLatin1Char('\n'));
        return std::move(result_);
    }

private:
    void Frame(QTextFrame::iterator it) {
        bool afterTable = false;
        for (; !it.atEnd(); ++it) {
            if (QTextFrame* frame = it.currentFrame()) {
                if (auto* table = qobject_cast<QTextTable*>(frame)) {
                    Table(*table);
                    afterTable = true;
                    continue;
                }
                Frame(frame->begin());
            } else {
                QString line = Block(it.currentBlock());
                // The reader puts an empty block after a table that a paragraph follows.
                if (!afterTable || !line.isEmpty()) {
                    lines_.push_back(std::move(line));
                }
            }
            afterTable = false;
        }
    }

    QString Block(const QTextBlock& block) {
        QString text;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (format.isImageFormat()) {
                result_.pictures.push_back(format.toImageFormat().name());
                continue; // a picture's fragment is its object replacement character
            }
            text += fragment.text();
        }
        for (QChar& c : text) {
            if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
                c = QLatin1Char('\n');
            } else if (c == QChar::Nbsp) {
                c = QLatin1Char(' ');
            }
        }
        text.remove(QChar::ObjectReplacementCharacter);
        const QTextList* list = block.textList();
        if (list == nullptr) {
            return text;
        }
        const int level = std::max(list->format().indent(), 1);
        QString mark = ItemMark(*list, block, level);
        const QTextBlockFormat::MarkerType marker = block.blockFormat().marker();
        if (marker != QTextBlockFormat::MarkerType::NoMarker) {
            mark += marker == QTextBlockFormat::MarkerType::Checked ? QStringLiteral(" [x]")
                                                                    : QStringLiteral(" [ ]");
        }
        return QString((level - 1) * kNestedListIndent, QLatin1Char(' ')) + mark +
               QLatin1Char(' ') + text;
    }

    // Each row on one line, in the order the text has them (a header row comes first there); a
    // cell that spans columns is written once, one that spans rows in its first row.
    void Table(const QTextTable& table) {
        for (int row = 0; row < table.rows(); ++row) {
            QStringList cells;
            for (int column = 0; column < table.columns(); ++column) {
                const QTextTableCell cell = table.cellAt(row, column);
                if (cell.column() != column) {
                    continue;
                }
                cells.push_back(cell.row() == row ? CellText(cell) : QString());
            }
            lines_.push_back(cells.join(QLatin1String(kTableCellSeparator)));
        }
    }

    // A cell's lines on one line.
    QString CellText(const QTextTableCell& cell) {
        PlainTextWriter inner;
        inner.Frame(cell.begin());
        for (QString& picture : inner.result_.pictures) {
            result_.pictures.push_back(std::move(picture));
        }
        QStringList parts;
        for (const QString& line : inner.lines_) {
            const QString part = line.simplified();
            if (!part.isEmpty()) {
                parts.push_back(part);
            }
        }
        return parts.join(QLatin1Char(' '));
    }

    QStringList lines_;
    HtmlText result_;
};

// Most texts are paragraphs and line breaks only: the document's own plain text is theirs, made
// faster than block by block. (Reading a text anew clears the formats of the last one.)
bool HasListOrTable(const QTextDocument& document) {
    const QList<QTextFormat> formats = document.allFormats();
    return std::any_of(formats.begin(), formats.end(), [](const QTextFormat& format) {
        return format.isListFormat() || format.isTableFormat();
    });
}

// Qt's HTML reader takes <link> for an element with content: without the </link> that HTML
// never writes, all that follows it would be lost. A link means nothing to a question's text.
QString WithoutLinks(const QString& html) {
    // Searching for each "<" is much faster than for "<link" in any case.
    bool link = false;
    for (qsizetype at = html.indexOf(QLatin1Char('<')); at >= 0 && !link;
         at = html.indexOf(QLatin1Char('<'), at + 1)) {
        link = QStringView(html).mid(at + 1, 4).compare(QLatin1String("link"),
                                                        Qt::CaseInsensitive) == 0;
    }
    if (!link) {
        return html;
    }
    static const QRegularExpression kLink(QStringLiteral("</?link\\b[^>]*>"),
                                          QRegularExpression::CaseInsensitiveOption);
    return QString(html).remove(kLink);
}

} // namespace

HtmlText ReadText(const QString& text, TextFormat format) {
    if (format == TextFormat::Plain) {
        return {text.trimmed(), {}};
    }
    QTextDocument& document = SharedDocument();
    if (format == TextFormat::Markdown) {
        document.setMarkdown(text);
    } else if (format == TextFormat::MoodleAuto) {
        document.setHtml(WithoutLinks(text).replace(QLatin1Char('\n'), QLatin1String("<br>")));
    } else {
        document.setHtml(WithoutLinks(text));
    }
    if (!HasListOrTable(document)) {
        const QString plain = document.toPlainText();
        if (!plain.contains(QChar::ObjectReplacementCharacter)) { // no picture either
            return {plain.trimmed(), {}};
        }
    }
    HtmlText read = PlainTextWriter().Write(document);
    read.text = read.text.trimmed();
    return read;
}

HtmlReadingQueue::HtmlReadingQueue() {
    const unsigned cores = std::thread::hardware_concurrency();
    for (unsigned helper = 1; helper < cores; ++helper) {
        helpers_.emplace_back(&HtmlReadingQueue::Work, this);
    }
}

HtmlReadingQueue::~HtmlReadingQueue() {
    {
        // Without Finish (the file did not read to its end) nothing is left to read.
        const std::lock_guard lock(mutex_);
        finishing_ = true;
        next_ = texts_.size();
    }
    added_.notify_all();
    for (std::thread& helper : helpers_) {
        helper.join();
    }
}

std::size_t HtmlReadingQueue::Add(QString text, TextFormat format) {
    std::size_t index = 0;
    {
        const std::lock_guard lock(mutex_);
        index = texts_.size();
        texts_.push_back({std::move(text), format});
        read_.emplace_back();
    }
    if (index % kWakeEvery == 0) {
        added_.notify_all();
    }
    return index;
}

std::vector<HtmlText> HtmlReadingQueue::Finish() {
    {
        const std::lock_guard lock(mutex_);
        finishing_ = true;
    }
    added_.notify_all();
    ReadWhileAny(false);
    for (std::thread& helper : helpers_) {
        helper.join();
    }
    helpers_.clear();
    return {std::make_move_iterator(read_.begin()), std::make_move_iterator(read_.end())};
}

void HtmlReadingQueue::Work() {
    ReadWhileAny(true);
}

void HtmlReadingQueue::ReadWhileAny(bool wait) {
    for (;;) {
        std::unique_lock lock(mutex_);
        if (wait) {
            added_.wait(lock, [this] { return next_ < texts_.size() || finishing_; });
        }
        if (next_ == texts_.size()) {
            return;
        }
        const std::size_t index = next_++;
        const Queued& text = texts_[index];
        HtmlText& read = read_[index];
        lock.unlock();
        read = ReadText(text.text, text.format);
    }
}

QString EmbeddedFileName(const QString& source) {
    if (!source.startsWith(kEmbeddedPrefix)) {
        return {};
    }
    return QUrl::fromPercentEncoding(source.mid(kEmbeddedPrefix.size()).toUtf8());
}

QString EmbeddedFileSource(const QString& name) {
    return kEmbeddedPrefix + QString::fromUtf8(QUrl::toPercentEncoding(name));
}

QString PlainTextToHtml(const QString& text) {
    QString html;
    html.reserve(text.size() + text.size() / 8);
    bool afterBlank = true; // a blank at the start of a line would be collapsed too
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool lineEnd = c == QLatin1Char('\n') || c == QLatin1Char('\r');
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) {
            continue;
        }
        if (lineEnd) {
            html += QStringLiteral("<br>");
            afterBlank = true;
            continue;
        }
        if (c == QLatin1Char(' ')) {
            const bool last = i + 1 == text.size() || text.at(i + 1) == QLatin1Char('\n') ||
                              text.at(i + 1) == QLatin1Char('\r');
            html += afterBlank || last ? QStringLiteral("&nbsp;") : QStringLiteral(" ");
            afterBlank = true;
            continue;
        }
        afterBlank = false;
        if (c == QLatin1Char('<')) {
            html += QStringLiteral("&lt;");
        } else if (c == QLatin1Char('>')) {
            html += QStringLiteral("&gt;");
        } else if (c == QLatin1Char('&')) {
            html += QStringLiteral("&amp;");
        } else if (c == QLatin1Char('"')) {
            html += QStringLiteral("&quot;");
        } else {
            html += c;
        }
    }
    return html;
}

QString DecodeTextFile(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    }
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if ((byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') || byte == 0x7F) {
            throw ExchangeFormatError(LineOf(bytes, i), "a control character (byte " +
                                                            std::to_string(byte) +
                                                            "): this is no text file");
        }
    }
    if (HasInvalidUtf8(bytes)) {
        // The decoder does not say where: the first line that fails alone is the place.
        std::size_t start = 0;
        int line = 1;
        while (start < bytes.size()) {
            const std::size_t newline = bytes.find('\n', start);
            const std::size_t end = newline == std::string_view::npos ? bytes.size() : newline;
            if (HasInvalidUtf8(bytes.substr(start, end - start))) {
                break;
            }
            start = end + 1;
            ++line;
        }
        throw ExchangeFormatError(line, "not UTF-8 text");
    }
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

} // namespace corvane::tool
