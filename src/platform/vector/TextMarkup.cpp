/*
 * Splits a small HTML-like markup into runs of text that each carry a complete format. One pass
 * over the tags and entities drives a parser with a stack of open elements, and text takes the
 * format on top of the stack at the moment it is met. Plain text skips the parser and becomes a
 * single run, so callers of runsOf can treat both kinds alike.
 */
#include "platform/vector/TextMarkup.h"

#include <QColor>
#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace vec {

namespace {

constexpr double LARGEST_SIZE = 512;

QString decodeEntity(const QString& entity)
{
    // Qt's plain-text conversion would turn this one into an ordinary space.
    if (entity == "&nbsp;" || entity == "&#160;")
        return QChar(QChar::Nbsp);
    const QString decoded = QTextDocumentFragment::fromHtml(entity).toPlainText();
    // An entity whose conversion comes back empty is read as a space, so it does not vanish from
    // the text.
    return decoded.isEmpty() ? " " : decoded;
}

// A size or colour that does not parse, or a size of 0 or less, leaves the inherited setting
// alone. A size of 900 becomes 512.
void applyFontAttributes(const QString& attributes, TextFormat& format)
{
    // The branch reset numbers the value as group 2 whether it stands in double quotes, in single
    // quotes or bare.
    static const QRegularExpression attribute(R"re((\w+)\s*=\s*(?|"([^"]*)"|'([^']*)'|([^\s"']+)))re");
    for (const auto& match : attribute.globalMatch(attributes)) {
        const QString name = match.captured(1).toLower();
        const QString value = match.captured(2);
        if (name == "face")
            format.font = value;
        else if (const double size = value.toDouble(); name == "size" && size > 0)
            format.size = std::min(size, LARGEST_SIZE);
        else if (name == "color" && QColor::isValidColorName(value))
            format.color = QColor::fromString(value).rgb() & 0xFFFFFF;
    }
}

class MarkupParser {
public:
    // The bottom element has an empty name, which no closing tag can match, so open_ always has a
    // back().
    explicit MarkupParser(const TextFormat& format)
        : open_{{{}, format}}
    {
    }

    std::vector<TextRun> parse(const QString& text)
    {
        static const QRegularExpression token(R"(<(/?)([a-zA-Z]+\d?)((?:\s[^<>]*)?)/?>|&#?\w{1,8};)");
        qsizetype done = 0;
        for (const auto& match : token.globalMatch(text)) {
            append(text.sliced(done, match.capturedStart() - done));
            done = match.capturedEnd();
            // Only the tag half of the pattern fills group 2, so without it the match is an
            // entity.
            if (!match.hasCaptured(2))
                append(decodeEntity(match.captured()));
            else if (match.capturedLength(1) > 0)
                close(match.captured(2).toLower());
            else
                open(match.captured(2).toLower(), match.captured(3));
        }
        append(text.sliced(done));
        return std::move(runs_);
    }

private:
    struct Element {
        QString name;
        TextFormat format;
    };

    void append(const QString& text)
    {
        if (!text.isEmpty())
            runs_.push_back({text, open_.back().format});
    }

    void open(const QString& name, const QString& attributes)
    {
        // A break pushes no element, so it needs no closing tag. A p before any run adds no
        // newline and is pushed like other tags.
        if (name == "br" || (name == "p" && !runs_.empty()))
            return append("\n");
        TextFormat format = open_.back().format;
        format.bold |= name == "b";
        format.italic |= name == "i";
        format.underline |= name == "u";
        if (name == "font")
            applyFontAttributes(attributes, format);
        open_.push_back({name, format});
    }

    void close(const QString& name)
    {
        // Drops the innermost element of that name and whatever was opened inside it: closing b
        // while an inner i is open ends both. Without a match nothing happens. base() points one
        // past the element found, hence std::prev.
        const auto element = std::ranges::find(open_.rbegin(), open_.rend(), name, &Element::name);
        if (element != open_.rend())
            open_.erase(std::prev(element.base()), open_.end());
    }

    std::vector<Element> open_;
    std::vector<TextRun> runs_;
};

} // namespace

std::vector<TextRun> parseMarkup(const Markup& markup, const TextFormat& format)
{
    return MarkupParser(format).parse(markup.source());
}

std::vector<TextRun> runsOf(const Text& text, const TextFormat& format)
{
    if (const auto* markup = std::get_if<Markup>(&text))
        return parseMarkup(*markup, format);
    return {TextRun{std::get<QString>(text), format}};
}

QString plainText(const Text& text, const TextFormat& format)
{
    QString plain;
    for (const auto& run : runsOf(text, format))
        plain += run.text;
    return plain;
}

// Parsing decodes these entities again, so the text is drawn as it was given.
Markup Markup::escape(const QString& plain)
{
    return Markup(plain.toHtmlEscaped());
}

} // namespace vec
