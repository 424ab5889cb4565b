#pragma once

#include <QImage>

class QOpenGLFunctions;

namespace display {

/// One GL texture. Its pixels are uploaded when it is first drawn, so that making textures needs no GL context.
class TexturePage {
public:
    TexturePage(const QImage& image, bool mipMaps);
    explicit TexturePage(QSize size); // blank, to be drawn into
    ~TexturePage();
    TexturePage(const TexturePage&) = delete;
    TexturePage& operator=(const TexturePage&) = delete;

    [[nodiscard]] static int liveCount();
    static void deleteReleased(QOpenGLFunctions& gl);

    [[nodiscard]] QSize size() const { return size_; }
    [[nodiscard]] bool isOpaque() const { return opaque_; }
    [[nodiscard]] bool wantsMipMaps() const { return wantsMipMaps_; }

    unsigned bind(QOpenGLFunctions& gl, bool trilinear);

private:
    void upload(QOpenGLFunctions& gl);

    QImage pending_;
    QSize size_;
    unsigned id_ = 0;
    bool opaque_ = false;
    bool wantsMipMaps_ = false;
    bool hasMipMaps_ = false;
    bool trilinear_ = false;
};

} // namespace display
