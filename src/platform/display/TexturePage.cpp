/*
 * Holds an image until the first bind uploads it, and from then on binds the GL texture made from
 * it. The destructor has no GL functions to call, so it queues the id, and deleteReleased() frees
 * the whole queue once a caller passes them in. The queue and the live count are shared by all
 * pages and have no lock.
 */
#include "platform/display/TexturePage.h"

#include "platform/display/Texture.h"

#include <QOpenGLFunctions>

namespace display {

namespace {

int livePages = 0;

// Never destroyed: pages held by other statics are released after this file's would be.
std::vector<GLuint>& releasedIds()
{
    static auto& ids = *new std::vector<GLuint>;
    return ids;
}

QImage uploadable(const QImage& image)
{
    // Each side is limited on its own: 8192 by 1024 is uploaded as 4096 by 1024, while size()
    // still reports the original.
    const QSize size = image.size().boundedTo({Texture::MAX_SIZE, Texture::MAX_SIZE});
    const QImage fitted = size == image.size() ? image : image.scaled(size, {}, Qt::SmoothTransformation);
    return fitted.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
}

} // namespace

TexturePage::TexturePage(const QImage& image, bool mipMaps)
    : TexturePage(image.size())
{
    pending_ = image;
    opaque_ = !image.isNull() && !image.hasAlphaChannel();
    wantsMipMaps_ = mipMaps;
}

TexturePage::TexturePage(QSize size)
    : size_(size.expandedTo({1, 1}))
{
    ++livePages;
}

TexturePage::~TexturePage()
{
    --livePages;
    if (id_)
        releasedIds().push_back(id_);
}

int TexturePage::liveCount()
{
    return livePages;
}

void TexturePage::deleteReleased(QOpenGLFunctions& gl)
{
    auto& ids = releasedIds();
    if (!ids.empty())
        gl.glDeleteTextures(static_cast<GLsizei>(ids.size()), ids.data());
    ids.clear();
}

unsigned TexturePage::bind(QOpenGLFunctions& gl, bool trilinear)
{
    if (id_)
        gl.glBindTexture(GL_TEXTURE_2D, id_);
    else
        upload(gl);
    // Mip-maps are made once, at the first trilinear bind; a bilinear bind leaves the flag alone.
    if (trilinear && !std::exchange(hasMipMaps_, true))
        gl.glGenerateMipmap(GL_TEXTURE_2D);
    // The filter belongs to the GL texture, so it is set only on a change. The initial false
    // matches the GL_LINEAR that upload() sets.
    if (std::exchange(trilinear_, trilinear) != trilinear)
        gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    return id_;
}

void TexturePage::upload(QOpenGLFunctions& gl)
{
    // Emptying pending_ lets go of the source image. For a blank page it is null, so GL gets a
    // null pointer and reserves size_ without filling it.
    const QImage pixels = uploadable(std::exchange(pending_, {}));
    const QSize size = pixels.isNull() ? size_ : pixels.size();
    gl.glGenTextures(1, &id_);
    gl.glBindTexture(GL_TEXTURE_2D, id_);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width(), size.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.constBits());
}

} // namespace display
