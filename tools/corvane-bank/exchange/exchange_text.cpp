#include "tools/corvane-bank/exchange/exchange_text.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>

namespace corvane::tool {

namespace {

const QString kEmbeddedPrefix = QStringLiteral("@@PLUGINFILE@@/");

// One document for every text a thread reads: building a QTextDocument costs more than reading
// a short text into it.
QTextDocument& SharedDocument() {
    thread_local QTextDocument document;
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

} // namespace

HtmlText ReadHtml(const QString& html) {
    QTextDocument& document = SharedDocument();
    document.setHtml(html);
    HtmlText result;
    result.text = document.toPlainText();
    if (result.text.contains(QChar::ObjectReplacementCharacter)) {
        result.text.remove(QChar::ObjectReplacementCharacter);
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                if (format.isImageFormat()) {
                    result.pictures.push_back(format.toImageFormat().name());
                }
            }
        }
    }
    result.text = result.text.trimmed();
    return result;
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
        next_ = htmls_.size();
    }
    added_.notify_all();
    for (std::thread& helper : helpers_) {
        helper.join();
    }
}

std::size_t HtmlReadingQueue::Add(QString html) {
    std::size_t index = 0;
    {
        const std::lock_guard lock(mutex_);
        index = htmls_.size();
        htmls_.push_back(std::move(html));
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
            added_.wait(lock, [this] { return next_ < htmls_.size() || finishing_; });
        }
        if (next_ == htmls_.size()) {
            return;
        }
        const std::size_t index = next_++;
        const QString& html = htmls_[index];
        HtmlText& read = read_[index];
        lock.unlock();
        read = ReadHtml(html);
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
