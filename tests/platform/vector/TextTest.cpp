/*
 * Checks text from markup to pixels: parsing and escaping, measuring and line breaking, then
 * rendering with effects. Markup and plain strings are different types, and many of the parsing
 * checks turn on which of the two is passed. The layout tests take their widths from measured text
 * instead of fixed numbers, so they follow the metrics of the font in use.
 */
#include "platform/vector/TextBlock.h"
#include "platform/vector/TextMarkup.h"
#include "support/HostileTexts.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

using namespace vec;

namespace {

const TextFormat PLAIN{.font = "Lato", .size = 30};
const TextFormat HTML{.font = "Lato", .size = 30, .html = true};

TEST(TextTest, AnyMarkupGivesReadableText)
{
    // Unknown entities, lone angle brackets and an unfinished tag stay as text, closing tags
    // without a partner vanish, and an image or link leaves no more than its inner text.
    const std::pair<Markup, QString> cases[] = {
        {"a<br>b<BR/>c"_markup, "a\nb\nc"},
        {"a&nbsp;&lt;&amp;&#233;&eacute;&#x41;"_markup, "a\u00A0<&ééA"},
        {"1 < 2 & 3 > 2 &bogus; <3"_markup, "1 < 2 & 3 > 2 &bogus; <3"},
        {"</b></font><b>open <font size="_markup, "open <font size="},
        {"<img src='file:///etc/passwd'><a href=\"x\">link</a>"_markup, "link"},
        {Markup::escape("<font size=\"400\">&amp;"), "<font size=\"400\">&amp;"},
    };
    for (const auto& [markup, text] : cases)
        EXPECT_EQ(plainText(markup, HTML), text);
    // Reading tags takes both a Markup value and a format with html set. This check lacks the
    // second and the next one the first, so both show the tags as text.
    EXPECT_EQ(plainText("<b>&amp;"_markup, PLAIN), "<b>&amp;");
    EXPECT_EQ(plainText("<b>&amp;", HTML), "<b>&amp;") << "Plain text is never read as markup";
}

TEST(TextTest, TextEscapedIntoMarkupReadsAsWritten)
{
    for (const auto& [kind, text] : hostileTexts()) {
        EXPECT_EQ(plainText(Markup::escape(text), HTML), text) << kind;
        // format() escapes the plain string but takes the Markup argument as it is, so the tags
        // around x disappear while those inside the hostile text stay readable.
        const Markup line = Markup::format("<b>{0}</b> {1} {2}"_markup, text, "<i>x</i>"_markup, 7);
        EXPECT_EQ(plainText(line, HTML), text + " x 7") << kind;
    }
}

TEST(TextTest, TagsNestAndBadAttributesAreIgnored)
{
    const auto runs = parseMarkup(
        R"(<font face="Gill" size="32.8125" color='#354e59'>a<u><font size="-1" color="no">b</font></u></font>c)"_markup,
        HTML);
    ASSERT_EQ(runs.size(), 3);
    // The inner font tag has a size and a colour that are not accepted, so b keeps those of the
    // outer tag and gains only the underline. After the closing tags, c is back to the base
    // format.
    TextFormat expected{.font = "Gill", .size = 32.8125, .color = 0x354E59, .html = true};
    EXPECT_EQ(runs[0].format, expected);
    expected.underline = true;
    EXPECT_EQ(runs[1].format, expected);
    EXPECT_EQ(runs[2].format, HTML);
}

TEST(TextTest, MeasuresLinesFractionalSizesAndNothing)
{
    const QString sentence = "Which planet has the shortest day?";
    const QSizeF line = TextBlock(sentence, PLAIN).size();
    // At 0.6 of its own width the sentence needs two lines; at its full width, checked below, it
    // must not wrap.
    const TextBlock wrapped(sentence, PLAIN, line.width() * 0.6);
    EXPECT_EQ(wrapped.lineCount(), 2);
    EXPECT_LE(wrapped.size().width(), line.width() * 0.6 + 1);
    EXPECT_EQ(TextBlock(sentence, PLAIN, line.width()).lineCount(), 1);
    // Lines holding only a space count as well: three breaks make four lines.
    EXPECT_EQ(TextBlock(" \n \n \n ", PLAIN).lineCount(), 4);
    // The width must grow with the fraction: a size rounded to 30 would miss the expected factor
    // of 30.4 / 30.
    EXPECT_NEAR(TextBlock(sentence, {.font = "Lato", .size = 30.4}).size().width(), line.width() * 30.4 / 30, 1);
    EXPECT_EQ(TextBlock(sentence, {.size = 0}).size(), QSizeF(0, 0));
}

TEST(TextTest, LinesBreakBetweenWordsNotAfterTheHyphenOfAShortCompound)
{
    const QString sentence = "Viktor is now your friend. Challenge them to a heads-up!";
    const double full = TextBlock(sentence, PLAIN).size().width();
    // Every width from a third of the line to the whole line: one of them once ended a line on "heads-".
    for (double width = full / 3; width < full; width += 2) {
        for (const TextAlign align : {TextAlign::Left, TextAlign::Center}) {
            TextFormat format = PLAIN;
            format.align = align;
            const QStringList lines = TextBlock(sentence, format, width).lines();
            // Lines keep the spaces they break at, so joining them must give the sentence back
            // with nothing lost or doubled.
            EXPECT_EQ(lines.join(""), sentence);
            for (const QString& line : lines)
                EXPECT_FALSE(line.endsWith("heads-")) << width << " " << lines.join("|").toStdString();
        }
    }
    // Without a space on the line, the compound still breaks rather than overflows.
    EXPECT_EQ(TextBlock("well-known-words", PLAIN, TextBlock("well-known-", PLAIN).size().width() + 1).lines(),
              QStringList({"well-known-", "words"}));
}

TEST(TextTest, ACentredTextLeavesNoWordAloneOnItsLastLine)
{
    TextFormat centred = PLAIN;
    centred.align = TextAlign::Center;
    for (const QString sentence : {"Type your username to sign in.", "The two passwords you typed don't match.",
                                   "Questions written by our quiz masters and pictures drawn by our artists."}) {
        SCOPED_TRACE(sentence.toStdString());
        const double full = TextBlock(sentence, PLAIN).size().width();
        // The widest wrap that leaves the last word alone, as plain left-aligned breaking does.
        const double lastWord = TextBlock(sentence.section(' ', -1), PLAIN).size().width();
        // Everything before the last word just fits in this width, and the last word does not fit
        // beside it.
        const double width = full - lastWord;
        const QStringList plain = TextBlock(sentence, PLAIN, width).lines();
        // Confirms the premise: if plain breaking did not strand a word here, the checks on the
        // balanced text would prove nothing.
        ASSERT_FALSE(plain.last().trimmed().contains(' ')) << plain.join("|").toStdString();

        const TextBlock balanced(sentence, centred, width);
        // Balancing moves words down but may not cost an extra line or exceed the width.
        EXPECT_EQ(balanced.lineCount(), plain.size());
        EXPECT_TRUE(balanced.lines().last().trimmed().contains(' ')) << balanced.lines().join("|").toStdString();
        EXPECT_LE(balanced.size().width(), width + 1);
    }
    // A line that the writer broke stays as written, and one line stays one line; each paragraph is balanced.
    EXPECT_EQ(TextBlock("All rights\nreserved.", centred, 1000).lines().last(), "reserved.");
    const QString paragraphs = "Type your username to sign in.\nAll rights reserved.";
    const double width = TextBlock("Type your username to sign", PLAIN).size().width() + 1;
    // The width has room for the first paragraph up to "sign", so index 1 is the end of that
    // paragraph, not of the whole text.
    ASSERT_EQ(TextBlock(paragraphs, PLAIN, width).lines().at(1).trimmed(), "in.");
    EXPECT_TRUE(TextBlock(paragraphs, centred, width).lines().at(1).trimmed().contains(' '));
    EXPECT_EQ(TextBlock("Type your username to sign in.", centred, 1000).lineCount(), 1);
}

TEST(TextTest, EffectsAreNeitherMeasuredNorCut)
{
    TextFormat outlined = PLAIN;
    outlined.filters = {Filter::glow(0xFF0000, 1, 16, 15), Filter::dropShadow(12, 90, 0, 1, 0)};
    const TextBlock block("jÉf", outlined);
    EXPECT_EQ(block.size(), TextBlock("jÉf", PLAIN).size());

    const QImage image = block.render().image;
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        // An empty rectangle leaves the union unchanged, so blank pixels do not count.
        for (int x = 0; x < image.width(); ++x)
            ink |= qAlpha(image.pixel(x, y)) > 0 ? QRect(x, y, 1, 1) : QRect();
    }
    // The glow and the shadow, 12 pixels down, must appear outside the measured height.
    EXPECT_GT(ink.height(), block.size().height());
    // The second argument asks for strict containment: ink that touches the image border could
    // have been cut there, so it fails.
    EXPECT_TRUE(image.rect().contains(ink, true));
}

} // namespace
