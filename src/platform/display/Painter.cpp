/*
 * Turns objects into textured quads for the batcher. paint() copies the painter, folds the
 * object's transform and alpha into the copy and hands it to the object, whose own paint() calls
 * back into fill(), draw() and drawPart(). These end in addQuad(), which places the corners in
 * pixels, chooses the blend and reports the covered pixels when there is a damage record. A masked
 * object is first put together in two scratch pages and then drawn as a single quad.
 */
#include "platform/display/Painter.h"

#include "platform/display/Batcher.h"
#include "platform/display/Damage.h"
#include "platform/display/Object.h"

namespace display {

namespace {

// Halves round the same way on both sides of zero, so that a box keeps its size wherever it is.
QRectF snapped(const QRectF& box)
{
    // A box from -0.5 to 0.5 becomes 0 to 1, still one pixel wide. std::round would give -1 and 1,
    // which is two.
    const auto snap = [](double value) { return std::floor(value + 0.5); };
    return {QPointF(snap(box.left()), snap(box.top())), QPointF(snap(box.right()), snap(box.bottom()))};
}

// Clips before it rounds, so the result never leaves the limit, whose edges are whole already. A
// sliver such as 3.1 to 3.4 rounds to no width and counts as empty.
QRect pixelsOf(const QRectF& box, const QRect& limit)
{
    const QRectF inside = box & QRectF(limit);
    return inside.isEmpty() ? QRect() : snapped(inside).toRect();
}

// How far to stay inside a magnified region so that its outermost pixels do not sample its neighbours in the atlas.
double bleedGuard(double texels, QPointF edge)
{
    const double squaredPixels = QPointF::dotProduct(edge, edge);
    // A side that is not magnified needs no guard. The floor of 1 also keeps the divisor below
    // above zero.
    if (squaredPixels <= std::max(1.0, texels * texels))
        return 0;
    const double pixels = std::sqrt(squaredPixels);
    // Puts the centre of the outermost pixel on the centre of the outermost texel. For 10 texels
    // over 19 pixels the guard is 9 / 18 / 2 = 0.25, which leaves 9.5 texels at half a texel a
    // pixel, so the first pixel samples at 0.25 + 0.25 = 0.5. The cap at `texels` keeps the two
    // guards from crossing in a region narrower than one texel.
    return std::min(texels, (pixels - texels) / (pixels - 1)) / 2;
}

// The colour is scaled by the alpha here, so 0xFF8000 at 0.5 gives 128, 64, 0 and 128. Alpha must
// lie between 0 and 1 for a channel to fit its byte.
std::array<std::uint8_t, 4> premultiplied(Rgb color, double alpha)
{
    // Neither factor is negative, so adding a half rounds.
    const auto channel = [alpha](Rgb value) {
        return static_cast<std::uint8_t>((value & 0xFF) * alpha + 0.5); // NOLINT(bugprone-incorrect-roundings)
    };
    return {channel(color >> 16), channel(color >> 8), channel(color), channel(0xFF)};
}

} // namespace

Painter::Painter(Batcher& batcher, const QTransform& toPixels, const QRect& clip, Damage* damage)
    : batcher_(&batcher)
    , damage_(damage)
    , toPixels_(toPixels)
    , clip_(clip)
{
}

void Painter::paint(Object& object) const
{
    // Leaves before enter() is called, so each enter() below is matched by one leave().
    if (!object.isShown() || object.alpha() <= 0 || clip_.isEmpty())
        return;
    Painter inner = *this;
    // Qt applies the left factor first: from the object's coordinates to its parent's, then to
    // pixels.
    inner.toPixels_ = object.transform() * toPixels_;
    inner.alpha_ *= object.alpha();
    const QRect covered = damage_ ? damage_->enter() : QRect();
    if (object.mask())
        inner.paintMasked(object, *object.mask());
    else
        object.paint(inner);
    if (damage_)
        damage_->leave(object, covered);
}

// Runs on the painter that paint() made for the object, so the mask is placed in the object's own
// coordinates. Only the pixels within the mask's bounds are built, and a mask without any hides
// the object entirely.
void Painter::paintMasked(Object& object, Object& mask) const
{
    const QRect area = pixelsOf((mask.transform() * toPixels_).mapRect(mask.localBounds()), clip_);
    if (area.isEmpty())
        return;
    const QRect whole({}, area.size());
    // Shifts the area's corner to the page's origin: with an area at (40, 30), pixel (45, 30)
    // lands on (5, 0). The layer starts at alpha 1, because the object's alpha is applied once,
    // when the finished layer is drawn.
    const Painter layer(*batcher_, toPixels_ * QTransform::fromTranslate(-area.x(), -area.y()), whole, damage_);
    const auto outerLayer = damage_ ? damage_->enterLayer(area) : std::nullopt;
    // The frame may be drawn later than it is painted, so the layer stays until then.
    TexturePage& shape = batcher_->scratchPage(area.size());
    TexturePage& content = batcher_->scratchPage(area.size());

    // Remembers the target in use, which may itself be the layer of an outer mask, to return to it
    // below.
    const auto target = batcher_->setTarget({&shape, area.size()});
    batcher_->clear(0);
    layer.paint(mask);

    batcher_->setTarget({&content, area.size()});
    batcher_->clear(0);
    object.paint(layer);
    // Combines the shape with the content already in the page. It gets no damage record, since
    // this is an inner step and not something an object draws.
    Painter(*batcher_, {}, whole).addQuad({.page = shape, .texels = whole, .masks = true}, whole, 1);

    batcher_->setTarget(target);
    if (damage_)
        damage_->leaveLayer(outerLayer);
    // The area is in pixels already, hence the identity transform.
    Painter(*batcher_, {}, clip_, damage_).addQuad({content, whole}, area, alpha_);
    batcher_->flush();
}

// Clips can only shrink, since the new one is cut to the current one. For a turned box it is the
// upright rectangle around it, so it may let through more than the box.
Painter Painter::clipped(const QRectF& box) const
{
    Painter inner = *this;
    inner.clip_ = pixelsOf(toPixels_.mapRect(box), clip_);
    return inner;
}

// Tests the upright rectangle around the box, so a turned box may pass although none of it shows.
bool Painter::shows(const QRectF& box) const
{
    return toPixels_.mapRect(box).intersects(clip_);
}

void Painter::fill(const QRectF& box, Rgb color, double alpha) const
{
    addQuad({batcher_->whitePage(), {0, 0, 1, 1}, color}, box, alpha_ * alpha);
}

void Painter::draw(const Texture& texture, const QRectF& box, const Brush& brush) const
{
    const QRectF& frame = texture.frame();
    // An empty frame would make the scales below divide by zero.
    if (frame.isEmpty())
        return;
    const QSizeF trimmed = texture.region().size();
    const double scaleX = box.width() / frame.width();
    const double scaleY = box.height() / frame.height();
    // The frame is the size before trimming, and the region is what was kept. With a frame at x -4
    // and 20 wide, a region 12 wide and a box 40 wide at 0, the scale is 2 and the region is drawn
    // at 8, 24 wide.
    drawPart(texture, {{}, trimmed},
             {box.x() - frame.x() * scaleX, box.y() - frame.y() * scaleY, trimmed.width() * scaleX,
              trimmed.height() * scaleY},
             brush);
}

void Painter::drawPart(const Texture& texture, const QRectF& part, const QRectF& box, const Brush& brush) const
{
    TexturePage& page = *texture.page();
    // The smaller levels of a mipmap blend neighbouring texels, so a texture that shares its page
    // would pick up others unless the page is meant for it.
    const bool trilinear =
        brush.smoothing == Smoothing::Trilinear && (page.wantsMipMaps() || texture.region().size() == page.size());
    addQuad({page, part.translated(texture.region().topLeft()), brush.tint, trilinear}, box, alpha_);
}

void Painter::addQuad(const Source& source, const QRectF& box, double alpha) const
{
    if (box.isEmpty() || !shows(box))
        return;

    // What is neither scaled nor turned lands on whole pixels, which keeps text and art sharp.
    const bool upright = toPixels_.type() <= QTransform::TxTranslate;
    const QRectF placed = upright ? snapped(box.translated(toPixels_.dx(), toPixels_.dy())) : box;
    std::array corners{placed.topLeft(), placed.topRight(), placed.bottomLeft(), placed.bottomRight()};
    if (!upright)
        std::ranges::transform(corners, corners.begin(), [this](QPointF corner) { return toPixels_.map(corner); });

    // The edges are measured after the transform, so a turned quad is judged by its real length in
    // pixels.
    const double guardX = bleedGuard(source.texels.width(), corners[1] - corners[0]);
    const double guardY = bleedGuard(source.texels.height(), corners[2] - corners[0]);
    const QRectF texels = source.texels.adjusted(guardX, guardY, -guardX, -guardY);
    const QSizeF pageSize = source.page.size();
    const auto color = premultiplied(source.tint, alpha);
    const auto vertex = [&](QPointF at, QPointF texel) {
        return Batcher::Vertex{static_cast<float>(at.x()), static_cast<float>(at.y()),
                               static_cast<float>(texel.x() / pageSize.width()),
                               static_cast<float>(texel.y() / pageSize.height()), color};
    };

    const Batcher::Corners quad{vertex(corners[0], texels.topLeft()), vertex(corners[1], texels.topRight()),
                                vertex(corners[2], texels.bottomLeft()), vertex(corners[3], texels.bottomRight())};
    if (damage_)
        damage_->cover(Batcher::pixelsOf(quad) & clip_);

    using enum Batcher::Blend;
    // Replace needs both an opaque page and full alpha, or what lies beneath would be lost.
    const auto blend = source.masks ? Mask : source.page.isOpaque() && alpha >= 1 ? Replace : Over;
    batcher_->add({&source.page, clip_, blend, source.trilinear}, quad);
}

} // namespace display
