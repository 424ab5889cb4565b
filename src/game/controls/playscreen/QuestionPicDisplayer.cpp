/*
 * Shows a picture inside an outline of fixed size. setPicture() takes the picture over and starts
 * its decoding, and show() puts the result in the frame once it is ready.
 */
#include "game/controls/playscreen/QuestionPicDisplayer.h"

#include "game/Design.h"
#include "game/assets/Assets.h"

namespace brivio {

namespace {

// Design pixels.
constexpr double PICTURE_SIZE = 144;
constexpr double STROKE = 5;
constexpr QSizeF SHADOW{1, 2};

} // namespace

QuestionPicDisplayer::QuestionPicDisplayer()
{
    // The stroke counts on both sides, 144 + 10 = 154, and the shadow once, which makes the
    // outline 155 by 156.
    const double side = PICTURE_SIZE + 2 * STROKE;
    addChild(PlayScreenAssets::getScale9("QuestionPictureOutline"))
        ->setSize(dp(side + SHADOW.width()), dp(side + SHADOW.height()));
    image_ = add<display::Image>();
    image_->setPosition(dp(STROKE), dp(STROKE));
}

void QuestionPicDisplayer::setPicture(std::unique_ptr<Picture> picture)
{
    picture_ = std::move(picture);
    // Cleared before decoding, so that the previous question's picture does not linger in the
    // frame.
    image_->setTexture(nullptr);
    if (hasImage())
        picture_->decodeJPEG([this](const Picture& decoded) { show(decoded); });
}

void QuestionPicDisplayer::show(const Picture& picture)
{
    image_->setTexture(display::Texture::fromImage(picture.bitmapData()));
    image_->setSize(dp(PICTURE_SIZE), dp(PICTURE_SIZE));
}

void QuestionPicDisplayer::onDispose()
{
    picture_.reset();
    Container::onDispose();
}

} // namespace brivio
