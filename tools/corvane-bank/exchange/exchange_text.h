#pragma once

#include "tools/corvane-bank/exchange/exchange_question.h"

#include <QString>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

// Texts between the exchange formats and the bank: HTML and Markdown read with Qt's own readers,
// plain text written as HTML that reads back the same, and the UTF-8 of the text formats.
namespace corvane::tool {

// How a text of an exchange file is written: Moodle's formats html, moodle_auto_format,
// plain_text and markdown, GIFT's [html], [moodle], [plain] and [markdown].
enum class TextFormat { Html, MoodleAuto, Plain, Markdown };

// What a text shows, as plain text with its line breaks, and the sources of its pictures in the
// order they appear. HTML and Markdown are read with Qt's readers, which open nothing: a style
// sheet, picture or other file the text names is not loaded. Entities are decoded, white space
// collapsed, paragraphs and <br> are line breaks, pictures are left out and blanks at the ends
// dropped. Lists and tables keep their meaning:
//   - an item of an ordered list begins with its number or letter as the list's type says
//     ("1.", "a.", "A.", "i.", "I."), one of an unordered list with a bullet Windows-1252 has:
//     U+2022 for a disc, U+2013 for a circle, U+00B7 for a square, and a list of discs nested
//     in another takes the next of these, as a browser shows it; a nested list is indented by
//     kNestedListIndent blanks a level;
//   - a table is one line a row, header rows first, its cells in order with " | " between them.
// A plain text is taken as written, without its blanks at the ends; moodle_auto_format is HTML
// whose line ends are line breaks.
struct HtmlText {
    QString text;
    std::vector<QString> pictures;
};
HtmlText ReadText(const QString& text, TextFormat format);
inline HtmlText ReadHtml(const QString& html) {
    return ReadText(html, TextFormat::Html);
}

inline constexpr int kNestedListIndent = 4;
// Between the cells of a table's row.
inline constexpr const char* kTableCellSeparator = " | ";

// Reads many texts as ReadText does, on helper threads (one for each core but the caller's)
// while the caller is still finding them; Finish reads what is left on the calling thread too.
class HtmlReadingQueue {
public:
    HtmlReadingQueue();
    ~HtmlReadingQueue();
    HtmlReadingQueue(const HtmlReadingQueue&) = delete;
    HtmlReadingQueue& operator=(const HtmlReadingQueue&) = delete;

    // The text's place among the results.
    std::size_t Add(QString text, TextFormat format = TextFormat::Html);
    // Every text read, in the order they were added.
    std::vector<HtmlText> Finish();

private:
    struct Queued {
        QString text;
        TextFormat format;
    };

    void Work();
    // Reads texts until there are none left and none to come.
    void ReadWhileAny(bool wait);

    std::mutex mutex_;
    std::condition_variable added_;
    std::deque<Queued> texts_; // a deque: a text keeps its place while others are added
    std::deque<HtmlText> read_;
    std::size_t next_ = 0;
    bool finishing_ = false;
    std::vector<std::thread> helpers_;
};

// A plain text as HTML that HtmlToPlainText gives back unchanged: special characters escaped,
// line breaks as <br>, runs of blanks kept with no-break spaces.
QString PlainTextToHtml(const QString& text);

// The text of a UTF-8 file (a byte-order mark is skipped). Invalid UTF-8 and control characters
// other than tab and line ends (binary data) throw ExchangeFormatError with their line.
QString DecodeTextFile(std::string_view bytes);

// The file name a picture's source names among the files embedded beside the text
// ("@@PLUGINFILE@@/chart%201.png" gives "chart 1.png"); empty for any other source.
QString EmbeddedFileName(const QString& source);
// The source that names an embedded file.
QString EmbeddedFileSource(const QString& name);

} // namespace corvane::tool
