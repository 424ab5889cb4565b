/*
 * Turns node trees into one flat byte stream and back. `Writer::add` sends a tree through
 * `writeNode`, which recurses into children and masks; the body of a timeline frame goes to the
 * shared `Frames` store, and the tree keeps just its offset there. `read` takes the same fields in
 * the same order, and turns each frame into a function that parses its bytes when it is called.
 * The write and read functions are mirror pairs without field tags, so a change of order or type
 * in one needs the same change in the other.
 */
#include "platform/vector/Prepared.h"

#include "platform/vector/Caption.h"
#include "platform/vector/Picture.h"
#include "platform/vector/Timeline.h"
#include "platform/vector/svg/Drawing.h"

#include <QHash>
#include <QIODevice>

#include <stdexcept>

namespace vec::prepared {

namespace {

// These numbers are stored, so renumbering makes written data unreadable. They begin at 1 so that
// the 0 which a failed read leaves matches no case in `readContent`.
enum class Kind : quint8 { Group = 1, Timeline, Caption, Picture };

// Set on each stream of this file, the nested ones for frames too, because the encoding of Qt
// types such as pens and colours depends on it.
constexpr QDataStream::Version VERSION = QDataStream::Qt_6_4;

using DataPtr = std::shared_ptr<const Data>;

/// The frames' contents written so far, each once, by where it lies.
struct Frames {
    QByteArray bytes;
    QHash<QByteArray, qint64> offsets;

    // Finds a repeat by its bytes. With contents A of 40 bytes and B of 10, adding A, B, A returns
    // 0, 40, 0 and leaves 50 bytes.
    qint64 add(const QByteArray& content)
    {
        const auto known = offsets.constFind(content);
        if (known != offsets.constEnd())
            return *known;
        const qint64 offset = bytes.size();
        bytes += content;
        offsets.insert(content, offset);
        return offset;
    }
};

void writeNode(QDataStream& out, Node& node, Frames& frames);
NodePtr readNode(QDataStream& in, const DataPtr& data);

// The enum and the quality are widened to a fixed 32 bits, so that the stream does not depend on
// the types of the fields.
QDataStream& operator<<(QDataStream& out, const Filter& filter)
{
    return out << static_cast<qint32>(filter.kind) << filter.color << filter.alpha << filter.blurX << filter.blurY
               << filter.strength << static_cast<qint32>(filter.quality) << filter.distance << filter.angle;
}

QDataStream& operator>>(QDataStream& in, Filter& filter)
{
    qint32 kind = 0;
    qint32 quality = 0;
    in >> kind >> filter.color >> filter.alpha >> filter.blurX >> filter.blurY >> filter.strength >> quality
        >> filter.distance >> filter.angle;
    // Marks the stream instead of throwing: the loop in `readNode` stops on the status and its
    // last check throws. `Blur` is taken as the highest kind, so one added after it is refused
    // until this test is changed.
    if (kind < 0 || kind > static_cast<qint32>(Filter::Kind::Blur))
        in.setStatus(QDataStream::ReadCorruptData);
    filter.kind = static_cast<Filter::Kind>(kind);
    filter.quality = quality;
    return in;
}

// A flag goes before the value, so an absent one costs a single byte.
template<class T>
void writeOptional(QDataStream& out, const std::optional<T>& value)
{
    out << value.has_value();
    if (value)
        out << *value;
}

template<class T>
std::optional<T> readOptional(QDataStream& in)
{
    // Stays false when the stream has run out, so a failed read gives an empty optional and leaves
    // the fault in the status.
    bool has = false;
    in >> has;
    if (!has)
        return std::nullopt;
    T value;
    in >> value;
    return value;
}

// Takes a plain pointer so that `writeNode` can pass null for a mask that is stored elsewhere.
void writeMask(QDataStream& out, Node* mask, Frames& frames)
{
    out << static_cast<bool>(mask);
    if (mask)
        writeNode(out, *mask, frames);
}

NodePtr readMask(QDataStream& in, const DataPtr& data)
{
    bool hasMask = false;
    in >> hasMask;
    return hasMask ? readNode(in, data) : nullptr;
}

void writeChildren(QDataStream& out, const Container& container, Frames& frames)
{
    out << static_cast<quint32>(container.children().size());
    for (const NodePtr& child : container.children())
        writeNode(out, *child, frames);
}

void readChildren(QDataStream& in, Container& container, const DataPtr& data)
{
    quint32 count = 0;
    in >> count;
    for (quint32 index = 0; index < count && in.status() == QDataStream::Ok; ++index)
        container.addChild(readNode(in, data));
}

/// A frame refers to its content, which is read only when the frame is shown.
void writeFrames(QDataStream& out, Timeline& timeline, Frames& frames)
{
    // The walk below moves the timeline itself, so its present frame is kept and shown again at
    // the end.
    const int shown = timeline.currentFrame();
    out << static_cast<quint32>(timeline.totalFrames());
    for (int frame = 1; frame <= timeline.totalFrames(); ++frame) {
        // Showing a frame puts its children and mask into the timeline, where the two writers
        // below find them. Frames count from 1.
        timeline.gotoAndStop(frame);
        QByteArray content;
        QDataStream frameOut(&content, QIODevice::WriteOnly);
        frameOut.setVersion(VERSION);
        // A timeline nested in this frame stores its own frames during this call, so `content`
        // holds their offsets alone. Equal frames therefore still give equal bytes, and
        // `Frames::add` recognises them.
        writeChildren(frameOut, timeline, frames);
        // A frame brings its own mask, if it has one.
        writeMask(frameOut, timeline.mask.get(), frames);
        out << timeline.labelOf(frame) << frames.add(content);
    }
    timeline.gotoAndStop(shown);
}

std::vector<Timeline::Frame> readFrames(QDataStream& in, const DataPtr& data)
{
    quint32 count = 0;
    in >> count;
    std::vector<Timeline::Frame> frames;
    // The status ends the loop when a damaged count is larger than the data.
    for (quint32 index = 0; index < count && in.status() == QDataStream::Ok; ++index) {
        QString label;
        qint64 content = 0;
        in >> label >> content;
        // Stored offsets count from the first frame, not from the start of the block: with
        // `framesAt` 5000, a stored 120 lies at 5120.
        const qint64 offset = data->framesAt + content;
        if (content < 0 || offset >= data->bytes.size()) {
            // Frames read so far are still returned; the check after `readContent` in `readNode`
            // then throws.
            in.setStatus(QDataStream::ReadCorruptData);
            break;
        }
        // The function may run long after `in` is gone, so it holds a share of the data, which
        // keeps the block alive, and opens a stream of its own.
        frames.push_back({label, [data, offset](Container& timeline) {
                              QDataStream frameIn(data->bytes);
                              frameIn.setVersion(VERSION);
                              frameIn.device()->seek(offset);
                              readChildren(frameIn, timeline, data);
                              // Assigned even when null, so that a frame without a mask removes
                              // the mask of the frame shown before.
                              timeline.mask = readMask(frameIn, data);
                              // Damage inside a frame comes to light here, when the frame is
                              // shown, and not while the tree is read.
                              check(frameIn);
                          }});
    }
    return frames;
}

void writeStyle(QDataStream& out, const Caption::Style& style)
{
    out << style.family << style.size << static_cast<qint32>(style.anchor) << style.fill << style.outline
        << style.outlineWidth << style.maxWidth;
}

Caption::Style readStyle(QDataStream& in)
{
    Caption::Style style;
    qint32 anchor = 0;
    in >> style.family >> style.size >> anchor >> style.fill >> style.outline >> style.outlineWidth >> style.maxWidth;
    // A number out of range becomes the nearest anchor, as 7 becomes 2, and does not count as
    // damage, unlike a filter's kind.
    style.anchor = static_cast<Caption::Anchor>(std::clamp(anchor, 0, 2));
    return style;
}

void writeContent(QDataStream& out, Node& node, Frames& frames)
{
    // Has to come before the test for `Container`: a timeline is one too, and would be written as
    // a plain group with its present children alone.
    if (auto* timeline = dynamic_cast<Timeline*>(&node)) {
        out << static_cast<quint8>(Kind::Timeline);
        writeOptional(out, timeline->fixedBounds);
        return writeFrames(out, *timeline, frames);
    }
    if (const auto* group = dynamic_cast<const Container*>(&node)) {
        out << static_cast<quint8>(Kind::Group);
        writeOptional(out, group->fixedBounds);
        return writeChildren(out, *group, frames);
    }
    if (const auto* caption = dynamic_cast<const Caption*>(&node)) {
        out << static_cast<quint8>(Kind::Caption) << caption->text();
        writeStyle(out, caption->style());
        out << caption->glyphs();
        return;
    }
    // A drawing is stored as its recording, in the same layout as a picture, and so comes back as
    // a `Picture`.
    if (const auto* drawing = dynamic_cast<const svg::Drawing*>(&node)) {
        out << static_cast<quint8>(Kind::Picture) << drawing->bounds() << drawing->record();
        return;
    }
    if (const auto* picture = dynamic_cast<const Picture*>(&node)) {
        out << static_cast<quint8>(Kind::Picture) << picture->bounds() << picture->recording();
        return;
    }
    // A `Shape` ends here, for one. The tree is walked recursively, so one such node at any depth
    // stops the whole write.
    throw std::invalid_argument("A node of this kind cannot be prepared: " + node.name.toStdString());
}

NodePtr readContent(QDataStream& in, const DataPtr& data)
{
    quint8 kind = 0;
    in >> kind;
    switch (static_cast<Kind>(kind)) {
    case Kind::Group: {
        auto group = std::make_shared<Container>();
        group->fixedBounds = readOptional<QRectF>(in);
        readChildren(in, *group, data);
        return group;
    }
    case Kind::Timeline: {
        const std::optional<QRectF> fixedBounds = readOptional<QRectF>(in);
        std::vector<Timeline::Frame> frames = readFrames(in, data);
        // A timeline needs at least one frame; without any, the data counts as damaged.
        if (frames.empty())
            break;
        auto timeline = std::make_shared<Timeline>(std::move(frames));
        timeline->fixedBounds = fixedBounds;
        return timeline;
    }
    case Kind::Caption: {
        QString text;
        in >> text;
        Caption::Style style = readStyle(in);
        QPainterPath glyphs;
        in >> glyphs;
        return std::make_shared<Caption>(text, std::move(style), std::move(glyphs));
    }
    case Kind::Picture: {
        QRectF bounds;
        Recording recording;
        in >> bounds >> recording;
        return std::make_shared<Picture>(std::move(recording), bounds);
    }
    }
    // Reached by an unknown kind or a timeline without frames. The status is now bad, so `check`
    // throws and the return below is never reached: callers can rely on a node.
    in.setStatus(QDataStream::ReadCorruptData);
    check(in);
    return nullptr;
}

/// The content first, so that the reader has the node to read its properties into.
void writeNode(QDataStream& out, Node& node, Frames& frames)
{
    writeContent(out, node, frames);
    out << node.name << node.x << node.y << node.scaleX << node.scaleY << node.rotation << node.alpha << node.visible
        << static_cast<quint8>(node.blend);
    writeOptional(out, node.tint);
    out << static_cast<quint32>(node.filters.size());
    for (const Filter& filter : node.filters)
        out << filter;
    // A timeline's mask comes with its frames.
    writeMask(out, dynamic_cast<const Timeline*>(&node) ? nullptr : node.mask.get(), frames);
}

NodePtr readNode(QDataStream& in, const DataPtr& data)
{
    NodePtr node = readContent(in, data);
    check(in);
    quint8 blend = 0;
    in >> node->name >> node->x >> node->y >> node->scaleX >> node->scaleY >> node->rotation >> node->alpha
        >> node->visible >> blend;
    // Any number but 0 reads as `Multiply`, so a third blend mode needs a change here.
    node->blend = blend == 0 ? Blend::Normal : Blend::Multiply;
    node->tint = readOptional<QColor>(in);
    quint32 filterCount = 0;
    in >> filterCount;
    for (quint32 index = 0; index < filterCount && in.status() == QDataStream::Ok; ++index)
        in >> node->filters.emplace_back();
    // Assigned only when there is one. `writeNode` stores no mask for a timeline here, and a plain
    // assignment would clear one that its frame has set.
    if (NodePtr mask = readMask(in, data))
        node->mask = std::move(mask);
    check(in);
    return node;
}

} // namespace

// `out` writes into `trees`, so `trees` has to be declared, and thereby constructed, first.
struct Writer::State {
    QByteArray trees;
    QDataStream out{&trees, QIODevice::WriteOnly};
    Frames frames;
};

Writer::Writer()
    : state_(std::make_unique<State>())
{
    state_->out.setVersion(VERSION);
}

// Defined here because `unique_ptr` needs the complete `State` to delete it.
Writer::~Writer() = default;

qint64 Writer::add(Node& tree)
{
    // Taken before writing: the size so far is where the new tree begins.
    const qint64 offset = state_->trees.size();
    writeNode(state_->out, tree, state_->frames);
    return offset;
}

const QByteArray& Writer::trees() const
{
    return state_->trees;
}

const QByteArray& Writer::frames() const
{
    return state_->frames.bytes;
}

// The offset counts from the start of the whole block, so whoever puts something before the trees
// has to add its size.
NodePtr read(const DataPtr& data, qint64 offset)
{
    QDataStream in(data->bytes);
    in.setVersion(VERSION);
    if (offset < 0 || offset >= data->bytes.size() || !in.device()->seek(offset))
        throw std::runtime_error("No prepared picture lies there");
    return readNode(in, data);
}

// A `QDataStream` never throws on bad data: it sets its status and yields zeros. Readers therefore
// have to call this before they trust what they read.
void check(const QDataStream& stream)
{
    if (stream.status() != QDataStream::Ok)
        throw std::runtime_error("The prepared pictures are damaged");
}

} // namespace vec::prepared
