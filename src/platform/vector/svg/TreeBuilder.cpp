/*
 * Builds the display tree of a symbol by walking its elements. fill() gathers runs of plain shapes
 * into drawings and passes the other elements to buildNode(), which makes a caption, group or
 * drawing and then sets its name, transform, opacity and filters. Groups call fill() again for
 * their children. A Context travels down by value, so a style set in one group does not reach its
 * siblings.
 */
#include "platform/vector/svg/TreeBuilder.h"

#include "platform/vector/Caption.h"
#include "platform/vector/Timeline.h"
#include "platform/vector/svg/Drawing.h"
#include "platform/vector/svg/Notation.h"

#include <algorithm>

namespace vec::svg {

namespace {

// The transform, opacity and filter of a group are not passed down: buildNode() puts them on the
// group's node.
const QStringList INHERITED_ATTRIBUTES{
    "fill",        "fill-rule", "stroke",      "stroke-width", "stroke-linecap", "stroke-linejoin",
    "font-family", "font-size", "text-anchor", "fit"};

/// What an element takes over from the groups around it.
struct Context {
    Attributes style{{"stroke-linecap", "round"}, {"stroke-linejoin", "round"}};
    /// Moves the children of a symbol so that its reference point becomes the origin.
    QPointF shift;

    // The shift falls back to zero unless given, so only the direct children of the symbol are
    // moved; deeper ones already move with their parent.
    [[nodiscard]] Context inside(const Element& element, QPointF childShift = {}) const
    {
        Context inner{style, childShift};
        for (const QString& name : INHERITED_ATTRIBUTES) {
            if (element.has(name))
                inner.style[name] = element[name];
        }
        return inner;
    }
};

// Declared early because fill() and buildNode() reach each other through buildGroup().
NodePtr buildNode(const Element& element, const Context& context);

// One descendant that needs a node makes each group above it a node too, since a drawing could not
// hold it.
bool needsNode(const Element& element)
{
    return element.tag == u"text" || element.tag == u"mask" || !element.frames.empty()
        || element.has(QStringLiteral("name")) || element.has(QStringLiteral("filter"))
        || std::ranges::any_of(element.children, needsNode);
}

void fill(Container& container, std::span<const Element> elements, const Context& context)
{
    // Keeps the order of the elements: path, path, text, path becomes a drawing of two, a caption
    // and a drawing of one.
    for (auto next = elements.begin(); next != elements.end();) {
        const auto shapesEnd = std::find_if(next, elements.end(), needsNode);
        const bool isDrawing = shapesEnd != next;
        const NodePtr node = isDrawing ? std::make_shared<Drawing>(std::span(next, shapesEnd), context.style)
                                       : buildNode(*next, context);
        // Adds to the position the node already has, because a caption arrives here with its own x
        // and y.
        node->setPosition(QPointF(node->x, node->y) + context.shift);
        // A mask always needs a node, so a run of shapes never starts with one and this test holds
        // for drawings too. Of several masks the last one stays.
        if (next->tag == u"mask")
            container.mask = node;
        else
            container.addChild(node);
        next = isDrawing ? shapesEnd : next + 1;
    }
}

ContainerPtr buildTimeline(const Element& element, const Context& context)
{
    std::vector<Timeline::Frame> frames;
    for (const Element::Frame& frame : element.frames)
        frames.push_back({frame.label, [content = frame.content, context](Container& timeline) {
                              fill(timeline, content(), context);
                          }});
    return std::make_shared<Timeline>(std::move(frames));
}

ContainerPtr buildGroup(const Element& element, const Context& context)
{
    ContainerPtr group = element.frames.empty() ? std::make_shared<Container>() : buildTimeline(element, context);
    // Children outside the frames are added to the timeline itself, besides what its frames fill
    // in.
    fill(*group, element.children, context);
    // The box moves by the same shift as the children, so the two stay aligned.
    if (element.has("viewBox"))
        group->fixedBounds = parseBox(element["viewBox"]).translated(context.shift);
    return group;
}

Caption::Anchor anchorOf(const QString& text)
{
    if (text == u"middle")
        return Caption::Anchor::Middle;
    return text == u"end" ? Caption::Anchor::End : Caption::Anchor::Start;
}

NodePtr buildCaption(const Element& element, const Attributes& style)
{
    const QBrush outline = parsePaint(style["stroke"]);
    auto caption = std::make_shared<Caption>(
        element.text,
        Caption::Style{.family = style["font-family"],
                       .size = style["font-size"].toDouble(),
                       .anchor = anchorOf(style["text-anchor"]),
                       .fill = parsePaint(style.value("fill", "#000")),
                       .outline = outline,
                       .outlineWidth = outline.style() == Qt::NoBrush ? 0 : style["stroke-width"].toDouble(),
                       .maxWidth = style["fit"].toDouble()});
    caption->setPosition({element["x"].toDouble(), element["y"].toDouble()});
    return caption;
}

NodePtr buildContent(const Element& element, const Context& context)
{
    if (element.tag == u"text")
        return buildCaption(element, context.style);
    if (element.tag == u"g" || element.tag == u"mask")
        return buildGroup(element, context);
    // Works on a copy without the attributes that buildNode() sets on the node; left in, they
    // could take effect twice.
    Element shape = element;
    for (const char* ofTheNode : {"transform", "opacity", "filter"})
        shape.attributes.remove(ofTheNode);
    return std::make_shared<Drawing>(std::span(&shape, 1), context.style);
}

NodePtr buildNode(const Element& element, const Context& context)
{
    // The content comes first because a caption or group brings its own state, to which the
    // element's transform is then added. In Qt the left factor of a product applies first.
    NodePtr node = buildContent(element, context.inside(element));
    node->name = element["name"];
    node->setTransform(node->transform() * parseTransform(element["transform"]));
    node->alpha = element.attributes.value("opacity", "1").toDouble();
    node->filters = parseFilters(element["filter"]);
    return node;
}

} // namespace

ContainerPtr buildTree(const Element& symbol)
{
    // The reference point defaults, for each axis by itself, to the corner of the viewBox. With
    // "10 20 100 50" and a refX of 60, the origin is (60, 20), the children move by (-60, -20) and
    // the fixed bounds start at (-50, 0).
    const QPointF corner = parseBox(symbol["viewBox"]).topLeft();
    const QPointF origin(symbol.has("refX") ? symbol["refX"].toDouble() : corner.x(),
                         symbol.has("refY") ? symbol["refY"].toDouble() : corner.y());
    return buildGroup(symbol, Context().inside(symbol, -origin));
}

} // namespace vec::svg
