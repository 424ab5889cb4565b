/*
 * Writes and reads the two kinds of XML document in the art cache: a master that names images,
 * animations and pages, and a region map for each page that says where its bitmaps lie. A small
 * writer and a small reader wrap Qt's stream classes, and the reader goes by element names in
 * document order, not by nesting. The master is read first, since its page list names the maps and
 * pictures to open next.
 */
#include "game/lumisk/CacheDocuments.h"

#include "platform/runtime/Guard.h"
#include "platform/runtime/Text.h"

#include <QXmlStreamReader>

namespace brivio {

namespace {

// Builds one document in memory. Attributes go to the element started last, so each set must
// follow its open or leaf before another element begins.
class XmlWriter {
public:
    XmlWriter() { xml_.setAutoFormatting(true); }

    void open(const char* element) { xml_.writeStartElement(element); }
    void close() { xml_.writeEndElement(); }
    void leaf(const char* element) { xml_.writeEmptyElement(element); }
    void set(const char* attribute, const auto& value) { xml_.writeAttribute(attribute, runtime::toText(value)); }

    void setNameAndPivot(const QString& name, QPointF pivot)
    {
        set("name", name);
        set("pivotX", pivot.x());
        set("pivotY", pivot.y());
    }

    void setRect(const std::array<const char*, 4>& attributes, const QRect& rect)
    {
        set(attributes[0], rect.x());
        set(attributes[1], rect.y());
        set(attributes[2], rect.width());
        set(attributes[3], rect.height());
    }

    QByteArray finish()
    {
        // Ends the elements that are still open, which is why toXml and writeRegionMap do not
        // close their last ones themselves.
        xml_.writeEndDocument();
        return bytes_;
    }

private:
    QByteArray bytes_;
    // Must stay declared after bytes_, since it is constructed with a pointer to it and has to be
    // destroyed first.
    QXmlStreamWriter xml_{&bytes_};
};

/// Walks over every element of a document, whatever its depth.
class XmlReader {
public:
    explicit XmlReader(const QByteArray& bytes)
        : xml_(bytes)
    {
    }

    bool next()
    {
        // The stream also counts as ended after an error, so the loop stops either way, and the
        // check below tells a malformed document from a finished one.
        while (!xml_.atEnd()) {
            if (xml_.readNext() == QXmlStreamReader::StartElement)
                return true;
        }
        if (xml_.hasError())
            throw runtime::Error(xml_.errorString());
        return false;
    }

    bool is(const char* element) const { return xml_.name() == QLatin1String(element); }
    bool has(const char* attribute) const { return xml_.attributes().hasAttribute(attribute); }
    QString text(const char* attribute) const { return xml_.attributes().value(attribute).toString(); }
    double real(const char* attribute) const { return text(attribute).toDouble(); }
    // Cuts the fraction off toward zero: 12.7 becomes 12 and -3.5 becomes -3.
    QPointF pivot() const { return {std::trunc(real("pivotX")), std::trunc(real("pivotY"))}; }

    QRectF rect(const std::array<const char*, 4>& attributes) const
    {
        return {real(attributes[0]), real(attributes[1]), real(attributes[2]), real(attributes[3])};
    }

private:
    QXmlStreamReader xml_;
};

// The order is what setRect and rect count on: x, y, width, height. Writer and reader share both
// arrays, so a renamed attribute changes on both sides at once.
constexpr std::array regionAttributes{"x", "y", "width", "height"};
constexpr std::array frameAttributes{"frameX", "frameY", "frameWidth", "frameHeight"};

void writeAnimation(XmlWriter& xml, const MasterDocument::Animation& animation)
{
    xml.open("MovieClip");
    xml.setNameAndPivot(animation.name, animation.pivot);
    xml.set("fps", animation.fps);
    // The frames are written in playing order and inside their clip; reading restores them in that
    // same order.
    for (const auto& frame : animation.frames) {
        xml.leaf("frame");
        xml.set("name", frame.name);
        xml.set("duration", frame.duration);
    }
    xml.close();
}

} // namespace

QByteArray MasterDocument::toXml() const
{
    XmlWriter xml;
    xml.open("TextureAtlasCollection");
    xml.open("assets");
    for (const Image& image : images) {
        xml.leaf("Image");
        xml.setNameAndPivot(image.name, image.pivot);
    }
    for (const Animation& animation : animations)
        writeAnimation(xml, animation);
    xml.close();

    xml.open("atlases");
    for (const Page& page : pages) {
        xml.leaf("map");
        xml.set("name", page.map);
        xml.set("image", page.image);
    }
    return xml.finish();
}

MasterDocument MasterDocument::fromXml(const QByteArray& bytes)
{
    MasterDocument master;
    // The reader reports no nesting, so a frame joins the clip that was read last, and a frame
    // ahead of the first clip is skipped. Elements with other names, such as the enclosing groups,
    // are passed over.
    for (XmlReader xml(bytes); xml.next();) {
        if (xml.is("Image"))
            master.images.push_back({xml.text("name"), xml.pivot()});
        else if (xml.is("MovieClip"))
            master.animations.push_back({xml.text("name"), xml.pivot(), xml.real("fps"), {}});
        else if (xml.is("frame") && !master.animations.empty())
            master.animations.back().frames.push_back({xml.text("name"), xml.real("duration")});
        else if (xml.is("map"))
            master.pages.push_back({xml.text("name"), xml.text("image")});
    }
    // Without a page there is no texture to cut anything from, so such a document counts as
    // unreadable.
    if (master.pages.empty())
        throw runtime::Error("The master document lists no page");
    return master;
}

QByteArray writeRegionMap(TextureAtlasItems items, const QString& imagePath)
{
    // The list is a copy, so sorting leaves the caller's order alone. Case is ignored, which puts
    // ant before Bird, and names that differ only in case keep their order.
    std::ranges::stable_sort(items, std::less(), [](const auto& item) { return item->name.toLower(); });
    XmlWriter xml;
    xml.open("TextureAtlas");
    xml.set("imagePath", imagePath);
    for (const auto& item : items) {
        xml.leaf("SubTexture");
        xml.set("name", item->name);
        xml.setRect(regionAttributes, item->region);
        // An item without a frame gets no frame attributes at all; readRegionMap looks for
        // frameWidth to tell the two apart.
        if (item->frame)
            xml.setRect(frameAttributes, *item->frame);
    }
    return xml.finish();
}

MultiAtlas readRegionMap(const QByteArray& bytes, const display::Texture& page)
{
    MultiAtlas atlas;
    for (XmlReader xml(bytes); xml.next();) {
        if (!xml.is("SubTexture"))
            continue;
        const auto frame = xml.has("frameWidth") ? std::optional(xml.rect(frameAttributes)) : std::nullopt;
        // Should a name occur twice in the map, emplace keeps the first region.
        atlas.emplace(xml.text("name"), page.subTexture(xml.rect(regionAttributes), frame));
    }
    return atlas;
}

} // namespace brivio
