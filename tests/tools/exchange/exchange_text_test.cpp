#include "tests/tools/exchange_fixture.h"
#include "tools/corvane-bank/exchange/exchange_text.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace corvane::test {
namespace {

using namespace corvane::tool;

TEST(ExchangeText, HtmlBecomesTheTextThePlatformShows) {
    const std::pair<const char*, const char*> cases[] = {
        {"<p>One</p><p>Two</p>", "One\nTwo"},
        {"<p dir=\"ltr\">line<br>break</p>", "line\nbreak"},
        {"a&nbsp;&nbsp;b &amp; c &lt;d&gt; &quot;e&quot; &eacute;", "a  b & c <d> \"e\" \xC3\xA9"},
        {"  spaced\n   out  ", "spaced out"},
        {"<strong>bold</strong> <em>and</em> <span style=\"x\">plain</span>", "bold and plain"},
        {"text<img src=\"@@PLUGINFILE@@/a.png\">", "text"},
        // Qt's reader would take all after a <link> for its content.
        {"<link rel=\"stylesheet\" href=\"a.css\"><p>kept</p><link href=\"b.css\"></link>", "kept"},
    };
    for (const auto& [html, text] : cases) {
        EXPECT_EQ(ReadHtml(QString::fromUtf8(html)).text.toStdString(), text) << html;
    }
    const HtmlText pictures = ReadHtml(QStringLiteral(
        "<p>x<img src=\"@@PLUGINFILE@@/chart%201.png\"><img src=\"http://x/y.jpg\"></p>"));
    ASSERT_EQ(pictures.pictures.size(), 2u);
    EXPECT_EQ(EmbeddedFileName(pictures.pictures[0]), QStringLiteral("chart 1.png"));
    EXPECT_EQ(EmbeddedFileName(pictures.pictures[1]), QString());
}

TEST(ExchangeText, PlainTextSurvivesTheWayThroughHtml) {
    for (const char* text : {"two  blanks", " leading and trailing ", "lines\nand\r\nmore",
                             "<b>not bold</b> & \"quoted\"", "a\n\nblank line"}) {
        const QString plain = QString::fromUtf8(text);
        QString expected = plain;
        expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        EXPECT_EQ(ReadHtml(PlainTextToHtml(plain)).text, expected.trimmed()) << text;
    }
}

// Lists keep their numbers, letters or bullets and nested lists their indentation; a table is a
// line a row, its cells in order between visible separators.
TEST(ExchangeText, ListsAndTablesKeepTheirMeaning) {
    const std::pair<const char*, const char*> cases[] = {
        {"<p>Which statements are correct?</p><ol><li>One</li><li>Two</li><li>Three</li></ol>",
         "Which statements are correct?\n1. One\n2. Two\n3. Three"},
        {"<ol type=\"a\"><li>x</li><li>y</li></ol><ol type=\"A\"><li>x</li></ol>"
         "<ol type=\"i\"><li>x</li><li>y</li></ol><ol type=\"I\"><li>x</li></ol>",
         "a. x\nb. y\nA. x\ni. x\nii. y\nI. x"},
        // Bullets of Windows-1252: a disc, then for nested lists an en dash and a middle dot.
        {"<ul><li>a<ul><li>b<ul><li>c</li></ul></li></ul></li><li>d</li></ul>after",
         "\u2022 a\n    \u2013 b\n        \u00B7 c\n\u2022 d\nafter"},
        {"<ul type=\"circle\"><li>c</li></ul><ul style=\"list-style-type: square\"><li>s</li></ul>",
         "\u2013 c\n\u00B7 s"},
        {"<ol><li>a<ol type=\"a\"><li>b</li><li>c</li></ol></li><li>d</li></ol>",
         "1. a\n    a. b\n    b. c\n2. d"},
        {"<p>Reports:</p><table><thead><tr><th>Station</th><th>Cloud</th><th>Base (ft)</th></tr>"
         "</thead><tbody><tr><td>A</td><td>BKN</td><td>800</td></tr><tr><td>B</td><td>OVC</td>"
         "<td>400</td></tr></tbody></table><p>Which is lower?</p>",
         "Reports:\nStation | Cloud | Base (ft)\nA | BKN | 800\nB | OVC | 400\nWhich is lower?"},
        // A cell's lines on one line; a spanning cell once, in its first row.
        {"<table><caption>QNH</caption><tr><td colspan=\"2\">wide</td></tr><tr>"
         "<td rowspan=\"2\">tall</td><td><p>two</p><p>lines</p></td></tr><tr><td>a<br>b</td>"
         "</tr></table>",
         "QNH\nwide\ntall | two lines\n | a b"},
    };
    for (const auto& [html, text] : cases) {
        EXPECT_EQ(ReadHtml(QString::fromUtf8(html)).text.toStdString(), text) << html;
    }
}

// Each format is read as its own: Markdown with Qt's Markdown reader (lists and tables as in
// HTML), plain text as written, Moodle's auto-format as HTML with its line ends kept.
TEST(ExchangeText, EachFormatIsReadAsItsOwn) {
    const struct {
        TextFormat format;
        const char* text;
        const char* shown;
    } cases[] = {
        {TextFormat::Markdown, "A **warm** front:\n\n1. cirrus\n2. altostratus\n",
         "A warm front:\n1. cirrus\n2. altostratus"},
        {TextFormat::Markdown, "- a\n  - b\n\n| A | B |\n|---|---|\n| 1 | 2 |\n",
         "\u2022 a\n    \u2013 b\nA | B\n1 | 2"},
        {TextFormat::Markdown, "- [x] done\n- [ ] open", "\u2022 [x] done\n\u2022 [ ] open"},
        {TextFormat::Plain, " <b>QNH</b> & **QFE** ", "<b>QNH</b> & **QFE**"},
        {TextFormat::Html, "<b>QNH</b>\nand&nbsp;QFE", "QNH and QFE"},
        {TextFormat::MoodleAuto, "<b>QNH</b>\nand QFE", "QNH\nand QFE"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadText(QString::fromUtf8(c.text), c.format).text.toStdString(), c.shown)
            << c.text;
    }
    const HtmlText picture =
        ReadText(QStringLiteral("![chart](@@PLUGINFILE@@/chart.png) text"), TextFormat::Markdown);
    EXPECT_EQ(picture.text, QStringLiteral("text"));
    EXPECT_EQ(picture.pictures, std::vector<QString>{QStringLiteral("@@PLUGINFILE@@/chart.png")});
}

// A style sheet, picture, background or import that a text names is never opened: neither a
// file beside it, nor /dev/zero, nor a named pipe.
TEST(ExchangeText, NothingATextNamesIsOpened) {
    QTemporaryDir dir;
    const std::filesystem::path folder(dir.path().toStdString());
    if (!AccessTraps::ReadsShow(folder)) {
        GTEST_SKIP() << "this file system does not show reads in access times";
    }
    const AccessTraps traps(folder);
    const QString sheet = Arg(traps.sheet());
    const QString picture = Arg(traps.picture());
    const QString pipe = Arg(traps.pipe());
    const QString html =
        QStringLiteral("<html><head><link rel=\"stylesheet\" href=\"%1\">"
                       "<link rel=\"stylesheet\" href=\"/dev/zero\">"
                       "<link rel=\"stylesheet\" href=\"%3\">"
                       "<style>@import url(\"%1\"); @import url(\"/dev/zero\");</style></head>"
                       "<body background=\"%2\"><p style=\"background-image: url(%2)\">Text"
                       "<img src=\"%2\"><img src=\"file://%2\"><img src=\"/dev/zero\"></p>"
                       "<table background=\"%3\"><tr><td background=\"/dev/zero\">cell</td>"
                       "</tr></table></body></html>")
            .arg(sheet, picture, pipe);
    const HtmlText read = ReadHtml(html);
    EXPECT_EQ(read.text, QStringLiteral("Text\ncell"));
    EXPECT_EQ(read.pictures.size(), 3u);
    const HtmlText markdown = ReadText(
        QStringLiteral("![a](%1) ![b](/dev/zero) [c](%2)\n\n<link rel=\"stylesheet\" href=\"%2\">")
            .arg(picture, sheet),
        TextFormat::Markdown);
    EXPECT_EQ(markdown.pictures.size(), 2u);
    EXPECT_FALSE(traps.Read());
}

} // namespace
} // namespace corvane::test
