/*
 * Keeps the child list and each child's back pointer to its parent in step, so a node sits in one
 * container at a time. Searches, bounds, pixel area and painting are answered by walking the
 * children in list order, which is also the drawing order.
 */
#include "platform/vector/Container.h"

#include <algorithm>
#include <stdexcept>

namespace vec {

Container::~Container()
{
    // Children are shared and may outlive the container, so their back pointers are cleared here.
    removeChildren();
}

void Container::addChild(NodePtr child)
{
    addChildAt(std::move(child), static_cast<int>(children_.size()));
}

void Container::addChildAt(NodePtr child, int index)
{
    // Within one container the index counts after this removal: moving A to 2 in A, B, C gives B,
    // C, A.
    if (child->parent_)
        child->parent_->removeChild(*child);
    child->parent_ = this;
    children_.insert(children_.begin() + std::clamp(index, 0, static_cast<int>(children_.size())), std::move(child));
}

void Container::removeChild(Node& child)
{
    const int index = indexOf(child);
    if (index < 0)
        return;
    // Comes before the erase, which may drop the last owner and destroy `child`.
    child.parent_ = nullptr;
    children_.erase(children_.begin() + index);
}

void Container::removeChildren()
{
    for (const NodePtr& child : children_)
        child->parent_ = nullptr;
    children_.clear();
}

int Container::indexOf(const Node& child) const
{
    const auto found = std::ranges::find(children_, &child, &NodePtr::get);
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

Node* Container::find(const QString& partName) const
{
    // Breadth first, so a shallow match wins over a deeper one. The container itself is not
    // tested.
    std::vector<const Container*> queue{this};
    for (size_t next = 0; next < queue.size(); ++next) {
        for (const NodePtr& child : queue[next]->children_) {
            if (child->name == partName)
                return child.get();
            if (const auto* container = dynamic_cast<const Container*>(child.get()))
                queue.push_back(container);
        }
    }
    return nullptr;
}

QRectF Container::bounds() const
{
    if (fixedBounds)
        return *fixedBounds;
    QRectF all;
    for (const NodePtr& child : children_)
        all |= child->boundsInParent();
    return all;
}

QRect Container::contentArea(const QTransform& toPixels) const
{
    QRect all;
    for (const NodePtr& child : children_) {
        // Filter lengths are in pixels, so their reach is added after the mapping to pixels.
        if (child->visible)
            all |= child->contentArea(child->transform() * toPixels) + reach(child->filters);
    }
    return all;
}

void Container::paintContent(QPainter& painter) const
{
    for (const NodePtr& child : children_)
        child->paint(painter);
}

void Container::throwMissingPart(const QString& partName) const
{
    throw std::out_of_range(QString("\"%1\" has no part \"%2\" of that kind").arg(name, partName).toStdString());
}

} // namespace vec
