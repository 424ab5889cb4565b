#pragma once

#include "platform/vector/Filter.h"

#include <QColor>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <memory>
#include <optional>

class QPainter;

namespace vec {

class Container;
class Node;
using NodePtr = std::shared_ptr<Node>;

enum class Blend { Normal, Multiply };

/// A piece of a vector picture. Its properties are plain data: nothing is drawn until `draw` is called.
class Node {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    QString name;
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    /// Degrees, clockwise.
    double rotation = 0;
    /// A container's alpha fades each child separately.
    double alpha = 1;
    bool visible = true;
    /// Replaces the colour of everything drawn, keeping its alpha.
    std::optional<QColor> tint;
    /// In pixels of the bitmap drawn into: transforms do not scale them (but see `vec::draw`).
    Filters filters;
    Blend blend = Blend::Normal;
    /// Only what the mask covers is drawn. It lies in this node's own space and is no part of the tree.
    NodePtr mask;

    [[nodiscard]] Container* parent() const { return parent_; }

    /// From the node's own space to its parent's.
    [[nodiscard]] QTransform transform() const;
    /// Takes position, scale and rotation from a transform without skew.
    void setTransform(const QTransform& transform);
    void setPosition(QPointF position);
    void setScale(double scale);

    /// In the node's own space. Hidden and transparent parts count; filters and masks do not.
    [[nodiscard]] virtual QRectF bounds() const = 0;
    [[nodiscard]] QRectF boundsInParent() const;
    /// In the space of the tree's root's parent: the screen, for a tree that is shown.
    [[nodiscard]] QRectF globalBounds() const;

    /// The size in the parent's space. Setting it sets the scale of an unrotated node.
    [[nodiscard]] double width() const { return boundsInParent().width(); }
    [[nodiscard]] double height() const { return boundsInParent().height(); }
    void setWidth(double width);
    void setHeight(double height);

    /// Draws the node as a part of its parent, whose space the painter is in.
    void paint(QPainter& painter) const;
    /// Draws the node in its own space, with these filters in place of its own.
    void paintWith(QPainter& painter, const Filters& effects) const;
    /// The pixels that the content may touch, the filters of its parts included.
    [[nodiscard]] virtual QRect contentArea(const QTransform& toPixels) const;

protected:
    virtual void paintContent(QPainter& painter) const = 0;

private:
    friend class Container;

    [[nodiscard]] QImage renderLayer(const QTransform& toLayer, QSize size) const;

    Container* parent_ = nullptr;
};

/// Draws a node's own space through `matrix`, smoothly; the node's position, scale and rotation play no part.
/// The filters of a container drawn this way are scaled by the matrix; all others are in pixels already.
void draw(const Node& node, QImage& bitmap, const QTransform& matrix = {});

/// The node's bounds at a scale, as a new transparent bitmap. Nothing is added for filters.
[[nodiscard]] QImage toBitmap(const Node& node, double scale = 1);

} // namespace vec
