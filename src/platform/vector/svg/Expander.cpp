/*
 * Turns source elements into literal ones by walking the tree with a set of named values. Each
 * element first takes in its classes, then has its references replaced, and only then are its
 * frames or children expanded. Groups add their attributes to the values, which are passed by
 * copy, so they reach descendants but not siblings. Frames stay unexpanded until their content
 * function is called.
 */
#include "platform/vector/svg/Expander.h"

namespace vec::svg {

namespace {

const QString TRANSFORM = "transform";

/// Replaces a group by `repeat` copies, each moved by `step` from the one before.
Element unrolled(Element element)
{
    // With step "translate(10 0)" and repeat 3 the copies carry the step 0, 1 and 2 times, so they
    // lie at 0, 10 and 20. The group's own transform moves to the outer group and acts once. A
    // missing or unreadable count gives an empty group.
    const int count = element.attributes.take("repeat").toInt();
    const QString step = element.attributes.take("step");
    Element copies{.tag = "g", .attributes = {{TRANSFORM, element.attributes.take(TRANSFORM)}}};
    for (int index = 0; index < count; ++index) {
        element.attributes[TRANSFORM] = step.repeated(index);
        copies.children.push_back(element);
    }
    return copies;
}

/// Removes the attributes that place a `use`, and returns them as one transform.
QString takePlacement(Attributes& use)
{
    // The rightmost step acts first on the shape: scale, then rotate, then the move. With x 5 and
    // rotate 90 the result is "translate(5 0)rotate(90)"; a missing x or y counts as 0.
    QString steps = use.take(TRANSFORM);
    if (use.contains("x") || use.contains("y"))
        steps += QString("translate(%1 %2)").arg(use.take("x").toDouble()).arg(use.take("y").toDouble());
    for (const QString step : {"rotate", "scale"}) {
        if (use.contains(step))
            steps += step + '(' + use.take(step) + ')';
    }
    return steps;
}

} // namespace

Expander::Expander(std::shared_ptr<const Sources> sources)
    : sources_(std::move(sources))
{
}

Element Expander::expand(const Sources::Definition& symbol) const
{
    return expand(*symbol.element, symbol.attributes, {});
}

Element Expander::expand(const Element& source, Attributes attributes, Attributes values) const
{
    const bool isGroup = source.tag == u"g" || source.tag == u"symbol";
    // Classes go first, since their attributes may hold references that resolve has to replace.
    attributes = withClasses(attributes, values);
    resolve(attributes, values, isGroup);
    Element element{isGroup ? QStringLiteral("g") : source.tag, attributes, substitute(source.text, values)};
    element.frames = framesOf(source, attributes.value(QStringLiteral("frames")), values);
    // A timeline gets no children here, because each frame's content function expands the shared
    // ones itself.
    if (element.frames.empty())
        element.children = expandChildren(source, values);
    return element.has(QStringLiteral("repeat")) ? unrolled(std::move(element)) : element;
}

// The attributes of a use act as arguments: they are resolved against the outer values, laid over
// the target's own, and become values inside it when the target is a group.
Element Expander::expandUse(const Element& use, const Attributes& outerValues) const
{
    Attributes attributes = withClasses(use.attributes, outerValues);
    Attributes values = outerValues;
    resolve(attributes, values, false);
    const Sources::Definition& target = sources_->at(attributes.take("href").mid(1));
    // The right side is evaluated first, so the old transform is taken out before the new one is
    // stored. The target's own transform comes last and so acts first on the shape.
    attributes[TRANSFORM] = takePlacement(attributes) + target.attributes[TRANSFORM];
    return expand(*target.element, merged(target.attributes, attributes), values);
}

std::vector<Element> Expander::expandChildren(const Element& parent, const Attributes& values) const
{
    std::vector<Element> children;
    for (const Element& child : parent.children) {
        if (child.tag == u"use")
            children.push_back(expandUse(child, values));
        else if (child.tag != u"variant" && child.tag != u"frame")
            children.push_back(expand(child, child.attributes, values));
    }
    return children;
}

// Labels listed in the attribute come first, then the frame children, one frame for each row of
// their table.
std::vector<Element::Frame> Expander::framesOf(const Element& source, const QString& labels,
                                               const Attributes& values) const
{
    std::vector<Element::Frame> frames;
    for (const QString& label : labels.split(' ', Qt::SkipEmptyParts))
        frames.push_back(frame(source, nullptr, {{"label", label}}, values));
    for (const Element& child : source.children) {
        if (child.tag == u"frame")
            for (const Attributes& row : tableRows(child.attributes))
                frames.push_back(frame(source, &child, row, values));
    }
    return frames;
}

Element::Frame Expander::frame(const Element& timeline, const Element* source, const Attributes& row,
                               Attributes values) const
{
    values.insert(row);
    // The function may run much later, so it owns copies of the values and of the expander, which
    // shares the Sources. The two elements are held by reference and must outlive it. Shared
    // children come before the frame's own.
    return {row["label"], [expander = *this, &timeline, source, values] {
                std::vector<Element> content = expander.expandChildren(timeline, values);
                if (source)
                    std::ranges::move(expander.expandChildren(*source, values), std::back_inserter(content));
                return content;
            }};
}

Attributes Expander::withClasses(const Attributes& attributes, const Attributes& values) const
{
    static const QString CLASS = "class";
    if (!attributes.contains(CLASS))
        return attributes;
    Attributes all;
    // Later classes override earlier ones, and the element's own attributes override them all.
    // With class "a b", b wins over a.
    for (const QString& name : substitute(attributes[CLASS], values).split(' ', Qt::SkipEmptyParts))
        all.insert(sources_->at(name).attributes);
    all.insert(attributes);
    all.remove(CLASS);
    return all;
}

void Expander::resolve(Attributes& attributes, Attributes& values, bool definesValues) const
{
    static const QString PALETTE = "palette";
    if (attributes.contains(PALETTE)) {
        // The palette's name may itself refer to the element's attributes. Its values are added
        // before the literal ones, so a group's attribute of the same name prevails.
        const QString name = substitute(attributes[PALETTE], merged(values, attributes));
        attributes[PALETTE] = name;
        values.insert(sources_->at(name).attributes);
    }
    // Literal values come first, so that a group's other attributes can refer to them.
    for (auto entry = attributes.cbegin(); definesValues && entry != attributes.cend(); ++entry) {
        if (!entry->contains('{'))
            values.insert(entry.key(), *entry);
    }
    for (QString& value : attributes)
        value = substitute(value, values);
    // Adds the attributes that held references, now replaced. With a "3" and b "{a}0", descendants
    // see b as 30.
    if (definesValues)
        values.insert(attributes);
}

} // namespace vec::svg
