#pragma once

#include "platform/display/Container.h"
#include "platform/display/PictureLoader.h"

namespace brivio {

/// A picture from the web with rounded corners. It is a blank of its final size until the picture arrives, if it does.
class IconLoader : public display::Container {
public:
    static constexpr double DEFAULT_SIZE = 80;
    static constexpr double DEFAULT_MASK_RADIUS = 10;

    /// The size is in design pixels; the corners measure `maskRadius` device pixels across.
    explicit IconLoader(const QString& url, QSizeF size = {DEFAULT_SIZE, DEFAULT_SIZE},
                        double maskRadius = DEFAULT_MASK_RADIUS);

private:
    void showPicture(const QImage& picture);
    [[nodiscard]] QImage rounded(const QImage& picture) const;

    QSizeF size_;
    double maskRadius_;
    display::PictureLoader loader_{this};
};

} // namespace brivio
