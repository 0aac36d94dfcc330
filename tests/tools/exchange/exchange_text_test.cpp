#include "tools/corvane-bank/exchange/exchange_text.h"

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

} // namespace
} // namespace corvane::test
