#pragma once

#include "tools/corvane-bank/exchange/exchange_question.h"

#include <QString>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

// Texts between the exchange formats and the bank: HTML read with Qt's own HTML reader, plain
// text written as HTML that reads back the same, and the UTF-8 of the text formats.
namespace corvane::tool {

// What an HTML text shows: its plain text, with its line breaks (entities decoded, white space
// collapsed, paragraphs and <br> as line breaks, pictures left out, blanks at the ends gone),
// and the sources of its pictures in the order they appear.
struct HtmlText {
    QString text;
    std::vector<QString> pictures;
};
HtmlText ReadHtml(const QString& html);

// Reads many HTML texts as ReadHtml does, on helper threads (one for each core but the caller's)
// while the caller is still finding them; Finish reads what is left on the calling thread too.
class HtmlReadingQueue {
public:
    HtmlReadingQueue();
    ~HtmlReadingQueue();
    HtmlReadingQueue(const HtmlReadingQueue&) = delete;
    HtmlReadingQueue& operator=(const HtmlReadingQueue&) = delete;

    // The text's place among the results.
    std::size_t Add(QString html);
    // Every text read, in the order they were added.
    std::vector<HtmlText> Finish();

private:
    void Work();
    // Reads texts until there are none left and none to come.
    void ReadWhileAny(bool wait);

    std::mutex mutex_;
    std::condition_variable added_;
    std::deque<QString> htmls_; // a deque: a text keeps its place while others are added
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
