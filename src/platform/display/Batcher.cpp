/*
 * Turns textured quads into as few OpenGL draw calls as their order allows. Quads gather in one
 * list until the state or the target changes or the list is full; flush then draws them or,
 * between hold and replay, stores them for later. The GL program, buffers and attribute layout are
 * set up once in the constructor, while texture, scissor and blending are set again before each
 * draw. A picture ends with finish, which sends what is left and drops the scratch pages.
 */
#include "platform/display/Batcher.h"

#include <QCoreApplication>
#include <QOpenGLExtraFunctions>

#include <span>
#include <stdexcept>

namespace display {

namespace {

// Four corners each make 16384 vertices, so the highest index, 16383, fits the 16-bit indices.
constexpr std::size_t MAX_QUADS = 4096;

enum Attribute { Position, TextureCoordinates, Color };

constexpr auto VERTEX_SHADER = R"(
    attribute highp vec2 position;
    attribute highp vec2 textureCoordinates;
    attribute lowp vec4 color;
    uniform highp vec4 projection;
    varying highp vec2 uv;
    varying lowp vec4 tint;
    void main()
    {
        uv = textureCoordinates;
        tint = color;
        gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
    })";

constexpr auto FRAGMENT_SHADER = R"(
    uniform sampler2D page;
    varying highp vec2 uv;
    varying lowp vec4 tint;
    void main() { gl_FragColor = texture2D(page, uv) * tint; })";

// Lets plain colours use the same shader as pictures: white times the tint is the tint.
QImage whitePixel()
{
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

std::vector<GLushort> quadIndices()
{
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < MAX_QUADS; ++quad) {
        // Corners 0 to 3 are top left, top right, bottom left and bottom right, and the two
        // triangles share the edge from 1 to 2. The second quad gets 4, 5, 6, 5, 7, 6.
        for (const int corner : {0, 1, 2, 1, 3, 2})
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    return indices;
}

} // namespace

QRect Batcher::pixelsOf(const Corners& quad)
{
    const auto [left, right] = std::minmax({quad[0].x, quad[1].x, quad[2].x, quad[3].x});
    const auto [top, bottom] = std::minmax({quad[0].y, quad[1].y, quad[2].y, quad[3].y});
    // Taking extremes of all four corners covers turned and mirrored quads, and the result is
    // rounded outwards: a quad from x = 1.2 to 3.5 touches pixels 1, 2 and 3.
    return QRectF(QPointF(left, top), QPointF(right, bottom)).toAlignedRect();
}

Batcher& Batcher::instance()
{
    // It goes with the application: the context must not outlive Qt's platform plug-in.
    static Batcher* batcher = nullptr;
    if (!batcher) {
        batcher = new Batcher;
        qAddPostRoutine([] { delete std::exchange(batcher, nullptr); });
    }
    return *batcher;
}

Batcher::Batcher()
    : whitePage_(whitePixel(), false)
{
    if (!context_.create())
        throw std::runtime_error("OpenGL is not available.");
    // The surface takes the format that the context really got, since the two must be compatible.
    // The context must then be current before any GL function is looked up or called.
    offscreen_.setFormat(context_.format());
    offscreen_.create();
    makeCurrent();
    initializeOpenGLFunctions();
    createProgram();
    createBuffers();
}

void Batcher::createProgram()
{
    program_.addShaderFromSourceCode(QOpenGLShader::Vertex, VERTEX_SHADER);
    program_.addShaderFromSourceCode(QOpenGLShader::Fragment, FRAGMENT_SHADER);
    // Locations take effect at linking, so they are bound before it. They match the values of
    // Attribute, which createBuffers uses.
    program_.bindAttributeLocation("position", Position);
    program_.bindAttributeLocation("textureCoordinates", TextureCoordinates);
    program_.bindAttributeLocation("color", Color);
    if (!program_.link() || !program_.bind())
        throw std::runtime_error("The shaders do not compile: " + program_.log().toStdString());
    projection_ = program_.uniformLocation("projection");
}

void Batcher::createBuffers()
{
    quads_.reserve(MAX_QUADS);
    glGenFramebuffers(1, &framebuffer_);
    glGenFramebuffers(1, &readFramebuffer_);

    const auto indices = quadIndices();
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);

    glGenBuffers(1, &vertexBuffer_);
    // Each attribute remembers the buffer that is bound when it is set, so this comes first. Both
    // buffers then stay bound, and draw relies on that.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    program_.setAttributeBuffer(Position, GL_FLOAT, offsetof(Vertex, x), 2, sizeof(Vertex));
    program_.setAttributeBuffer(TextureCoordinates, GL_FLOAT, offsetof(Vertex, u), 2, sizeof(Vertex));
    // Qt normalises the bytes, so 255 reaches the shader as 1.0.
    program_.setAttributeBuffer(Color, GL_UNSIGNED_BYTE, offsetof(Vertex, color), 4, sizeof(Vertex));
    for (const auto attribute : {Position, TextureCoordinates, Color})
        glEnableVertexAttribArray(attribute);
}

void Batcher::makeCurrent(QSurface* surface)
{
    if (!surface)
        surface = &offscreen_;
    if (QOpenGLContext::currentContext() == &context_ && context_.surface() == surface)
        return;
    if (!context_.makeCurrent(surface))
        throw std::runtime_error("The OpenGL context cannot be used.");
}

Batcher::Target Batcher::setTarget(const Target& target)
{
    // Queued quads belong to the old target, so they must go before the framebuffer changes.
    flush();
    glBindFramebuffer(GL_FRAMEBUFFER, target.page ? framebuffer_ : context_.defaultFramebufferObject());
    if (target.page)
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.page->bind(*this, false), 0);

    // An empty target would otherwise divide by zero below.
    const QSize size = target.size.expandedTo({1, 1});
    const float down = target.bottomRowFirst() ? -1 : 1;
    glViewport(0, 0, size.width(), size.height());
    // Maps pixels, with y pointing down, to the range -1 to 1. For a surface 100 high, y = 0 gives
    // 1 and y = 100 gives -1; for a page with its top row first the signs swap, so y = 0 lands in
    // the first row of the texture.
    glUniform4f(projection_, 2.0F / size.width(), 2 * down / size.height(), -1, -down);
    return std::exchange(target_, target);
}

void Batcher::clear(float alpha, std::optional<QRect> area)
{
    // glClear ignores the viewport but obeys the scissor test, so the box is what limits it.
    setScissor(area.value_or(QRect({}, target_.size)));
    glClearColor(0, 0, 0, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Batcher::add(const State& state, const Corners& corners)
{
    // The index buffer covers MAX_QUADS quads and no more. Flushing must come before the new state
    // is stored, because the queued quads are drawn with the old one.
    if (state != state_ || quads_.size() == MAX_QUADS) {
        flush();
        state_ = state;
    }
    quads_.push_back(corners);
}

void Batcher::flush()
{
    if (quads_.empty())
        return;
    // held_ may contain a null page, which means that the surface is held; an empty optional means
    // that nothing is. Quads for other targets are still drawn at once, so pages can be filled in
    // the meantime.
    if (held_ && *held_ == target_.page) {
        if (heldCount_ == heldBatches_.size())
            heldBatches_.emplace_back();
        Batch& batch = heldBatches_[heldCount_++];
        batch.state = state_;
        batch.quads.assign(quads_.begin(), quads_.end());
    } else {
        draw(quads_);
    }
    quads_.clear();
}

void Batcher::draw(const std::vector<Corners>& quads)
{
    applyState();
    glBufferData(GL_ARRAY_BUFFER, std::ssize(quads) * sizeof(Corners), quads.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads.size() * 6), GL_UNSIGNED_SHORT, nullptr);
    if (recording_)
        recording_->push_back({target_, {state_, quads}});
    ++drawCalls_;
}

void Batcher::hold()
{
    // What was queued before the hold is drawn now and not kept.
    flush();
    held_ = target_.page;
    heldCount_ = 0;
}

void Batcher::replay(const QRect& area)
{
    // The order matters: while the hold is still on, the last quads meant for the held target join
    // the kept batches.
    flush();
    held_.reset();
    const bool everywhere = area.contains(QRect({}, target_.size));
    for (const Batch& batch : std::span(heldBatches_).first(std::exchange(heldCount_, 0))) {
        state_ = batch.state;
        if (everywhere) {
            draw(batch.quads);
            continue;
        }
        // Shrinking the scissor keeps pixels outside the area untouched. Quads that miss it are
        // dropped, and a batch with none left costs no draw call.
        state_.scissor &= area;
        inArea_.clear();
        std::ranges::copy_if(batch.quads, std::back_inserter(inArea_),
                             [this](const Corners& quad) { return pixelsOf(quad).intersects(state_.scissor); });
        if (!inArea_.empty())
            draw(inArea_);
    }
}

void Batcher::copy(TexturePage& page)
{
    flush();
    const QSize size = target_.size;
    // Blitting between framebuffers needs version 3, so older contexts draw one quad over the
    // whole target.
    if (context_.format().majorVersion() < 3) {
        const auto corner = [&](QPoint at) {
            const float v = static_cast<float>(at.y()) / static_cast<float>(size.height());
            return Vertex{static_cast<float>(at.x()),
                          static_cast<float>(at.y()),
                          at.x() ? 1.0F : 0.0F,
                          target_.bottomRowFirst() ? 1 - v : v,
                          {255, 255, 255, 255}};
        };
        add({.page = &page, .scissor = {{}, size}, .blend = Blend::Replace},
            {corner({}), corner({size.width(), 0}), corner({0, size.height()}), corner({size.width(), size.height()})});
        return flush();
    }
    // A software rasteriser copies rows as they are at once, where a quad would sample each pixel.
    QOpenGLExtraFunctions& extra = *context_.extraFunctions();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, readFramebuffer_);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, page.bind(*this, false), 0);
    // A scissor box would clip the blit too; the next draw sets its own.
    glDisable(GL_SCISSOR_TEST);
    extra.glBlitFramebuffer(0, 0, size.width(), size.height(), 0, 0, size.width(), size.height(), GL_COLOR_BUFFER_BIT,
                            GL_NEAREST);
    // setTarget binds the target for both reading and drawing. Only reading was diverted, and
    // readPixels needs it back.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target_.page ? framebuffer_ : context_.defaultFramebufferObject());
}

TexturePage& Batcher::scratchPage(QSize size)
{
    // The page is on the heap, so the reference stays valid when the list grows.
    return *scratchPages_.emplace_back(std::make_unique<TexturePage>(size));
}

void Batcher::applyState()
{
    state_.page->bind(*this, state_.trilinear);
    setScissor(state_.scissor);

    if (state_.blend == Blend::Replace)
        glDisable(GL_BLEND);
    else
        glEnable(GL_BLEND);
    // Mask multiplies what is there by the quad's alpha: 0.8 under an alpha of 0.5 becomes 0.4.
    // Over adds the source unscaled because its colours are premultiplied.
    if (state_.blend == Blend::Mask)
        glBlendFunc(GL_ZERO, GL_SRC_ALPHA);
    else
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Batcher::setScissor(const QRect& box)
{
    // A software rasteriser tests every pixel against a scissor box, so one that clips nothing is left out.
    if (box.contains(QRect({}, target_.size))) {
        glDisable(GL_SCISSOR_TEST);
    } else {
        glEnable(GL_SCISSOR_TEST);
        // GL counts rows from the first one in memory. In a surface 100 high, a box at y = 10 with
        // height 20 starts at row 100 - 10 - 20 = 70.
        glScissor(box.x(), target_.bottomRowFirst() ? target_.size.height() - box.y() - box.height() : box.y(),
                  box.width(), box.height());
    }
}

void Batcher::finish()
{
    // The queued quads may read from scratch pages and count as draw calls, so they go before
    // either is reset.
    flush();
    lastDrawCalls_ = std::exchange(drawCalls_, 0);
    scratchPages_.clear();
    TexturePage::deleteReleased(*this);
}

QImage Batcher::readPixels()
{
    flush();
    QImage image(target_.size, QImage::Format_RGBA8888_Premultiplied);
    // Rows arrive in the target's own order, so one that keeps its bottom row first comes out
    // upside down.
    glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace display
