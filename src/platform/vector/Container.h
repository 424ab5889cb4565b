#pragma once

#include "platform/vector/Node.h"

#include <vector>

namespace vec {

/// A node made of other nodes, drawn in order.
class Container : public Node {
public:
    ~Container() override;

    /// When set, these are the bounds whatever the children cover: the sheet that a symbol is drawn on.
    std::optional<QRectF> fixedBounds;

    /// Takes the child from its present parent, if it has one.
    void addChild(NodePtr child);
    void addChildAt(NodePtr child, int index);
    void removeChild(Node& child);
    void removeChildren();

    [[nodiscard]] const std::vector<NodePtr>& children() const { return children_; }
    /// -1 for a node that is no child.
    [[nodiscard]] int indexOf(const Node& child) const;

    /// The nearest descendant of that name, or none.
    [[nodiscard]] Node* find(const QString& partName) const;

    /// The nearest descendant of that name. Throws when there is none of that type.
    template<class T = Node>
    [[nodiscard]] T& part(const QString& partName) const
    {
        auto* found = dynamic_cast<T*>(find(partName));
        if (!found)
            throwMissingPart(partName);
        return *found;
    }

    [[nodiscard]] QRectF bounds() const override;
    [[nodiscard]] QRect contentArea(const QTransform& toPixels) const override;

protected:
    void paintContent(QPainter& painter) const override;

private:
    [[noreturn]] void throwMissingPart(const QString& partName) const;

    std::vector<NodePtr> children_;
};

using ContainerPtr = std::shared_ptr<Container>;

} // namespace vec
