/*
 * Composes a rounded picture and an outline as vector nodes, and renders them into a single
 * texture. The constructor requests the bitmap with a callback, and shows a default symbol when
 * the request returns false. Whenever the callback runs, the whole content is replaced by the
 * picture it brings.
 */
#include "game/controls/player/AvatarFacebookPicture.h"

#include "game/Design.h"
#include "game/art/Art.h"
#include "game/assets/NativeArt.h"
#include "game/controls/player/FacebookAvatars.h"
#include "game/model/Player.h"
#include "platform/display/Image.h"
#include "platform/vector/BitmapNode.h"
#include "platform/vector/Shape.h"

namespace brivio {

namespace {

constexpr double OUTLINE_THICKNESS = 4;
constexpr double CORNER_RADIUS = 6.5;

// Width and height are set separately, so a source that is not square is stretched to fill the
// box, not cropped.
vec::NodePtr stretched(vec::NodePtr node, const QRectF& box)
{
    node->setWidth(box.width());
    node->setHeight(box.height());
    node->setPosition(box.topLeft());
    return node;
}

vec::NodePtr rounded(const vec::NodePtr& picture, const QRectF& box)
{
    const auto corners = make<vec::Shape>();
    corners->fillRoundedRect(box, dp(CORNER_RADIUS), Qt::black);
    const auto window = make<vec::Container>();
    window->addChild(stretched(picture, box));
    window->mask = corners;
    return window;
}

} // namespace

AvatarFacebookPicture::AvatarFacebookPicture(const Ref<Player>& player, const QString& url, double size)
    : side_(dp(size))
{
    const auto showDownloaded = bind([this](const QImage& bitmap) { show(make<vec::BitmapNode>(bitmap)); });
    if (!FacebookAvatars::getBitmap(player->fbID.value_or(""), url, side_, showDownloaded))
        show(art::symbols().create("FacebookDefaultAvatar"));
}

void AvatarFacebookPicture::show(const vec::NodePtr& picture)
{
    const QRectF square(0, 0, side_, side_);
    vec::Container framed;
    // Leaves room for the frame on each side: a side of 80 gives a picture of 72, in design
    // pixels.
    framed.addChild(rounded(picture, Insets(dp(OUTLINE_THICKNESS)).shrink(square)));
    framed.addChild(stretched(art::symbols().create("FacebookAvatarOutline"), square));
    // This can run a second time, over the silhouette, which must not stay underneath.
    disposeAllChildren();
    add<display::Image>(getTextureFromNativeArt(framed));
}

} // namespace brivio
