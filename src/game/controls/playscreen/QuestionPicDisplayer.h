#pragma once

#include "game/model/Picture.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"

namespace brivio {

/// A question's picture in its frame. The frame stays empty for a picture that cannot be decoded.
class QuestionPicDisplayer : public display::Container {
public:
    QuestionPicDisplayer();

    void setPicture(std::unique_ptr<Picture> picture);
    /// True while it is still being decoded, too.
    [[nodiscard]] bool hasImage() const { return picture_ && !picture_->picData().isEmpty(); }

private:
    void onDispose() override;
    void show(const Picture& picture);

    std::unique_ptr<Picture> picture_;
    display::Ptr<display::Image> image_;
};

} // namespace brivio
