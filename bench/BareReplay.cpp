/*
 * Replays recorded batches with plain GL calls into a frame buffer of its own. The constructor
 * does the work that stays the same from frame to frame: a context that shares textures with the
 * batcher's, the shaders, the index buffer and the vertex layout. The buffers and the program stay
 * bound in that context, so draw only makes it current, sets each batch's state, uploads its
 * corners and issues one draw call for it.
 */
#include "BareReplay.h"

#include <stdexcept>

namespace bench {

namespace {

using display::Batcher;

// The highest corner number is 4095 * 4 + 3 = 16383, which a GLushort holds. A batch must not have
// more quads than this, as the indices end there.
constexpr int MOST_QUADS = 4096;

} // namespace

BareReplay::BareReplay(QSize size)
{
    Batcher::instance().makeCurrent();
    // Sharing and format count only if set before create(). Both come from the current context, so
    // the batcher's is made current first.
    context_.setShareContext(QOpenGLContext::currentContext());
    surface_.setFormat(QOpenGLContext::currentContext()->format());
    surface_.create();
    if (!context_.create() || !context_.makeCurrent(&surface_))
        throw std::runtime_error("A second OpenGL context is not available");
    initializeOpenGLFunctions();
    screen_ = std::make_unique<QOpenGLFramebufferObject>(size);

    program_.addShaderFromSourceCode(QOpenGLShader::Vertex, R"(
        attribute highp vec2 position; attribute highp vec2 uv0; attribute lowp vec4 color;
        uniform highp vec2 scale; varying highp vec2 uv; varying lowp vec4 tint;
        void main() { uv = uv0; tint = color; gl_Position = vec4(position * scale - 1.0, 0.0, 1.0); })");
    program_.addShaderFromSourceCode(QOpenGLShader::Fragment, R"(
        uniform sampler2D page; varying highp vec2 uv; varying lowp vec4 tint;
        void main() { gl_FragColor = texture2D(page, uv) * tint; })");
    program_.bindAttributeLocation("position", 0);
    program_.bindAttributeLocation("uv0", 1);
    program_.bindAttributeLocation("color", 2);
    if (!program_.link() || !program_.bind())
        throw std::runtime_error("The replay's shaders do not compile");
    program_.setUniformValue("scale", 2.0F / static_cast<float>(size.width()),
                             2.0F / static_cast<float>(size.height()));

    // The two triangles of a quad share the edge between corners 1 and 2: quad 1 becomes 4, 5, 6
    // and 5, 7, 6.
    std::vector<GLushort> corners;
    for (int quad = 0; quad < MOST_QUADS; ++quad) {
        for (const int corner : {0, 1, 2, 1, 3, 2})
            corners.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    glGenBuffers(1, &indices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(corners) * sizeof(GLushort), corners.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &vertices_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    using Vertex = Batcher::Vertex;
    program_.setAttributeBuffer(0, GL_FLOAT, offsetof(Vertex, x), 2, sizeof(Vertex));
    program_.setAttributeBuffer(1, GL_FLOAT, offsetof(Vertex, u), 2, sizeof(Vertex));
    program_.setAttributeBuffer(2, GL_UNSIGNED_BYTE, offsetof(Vertex, color), 4, sizeof(Vertex));
    for (const int attribute : {0, 1, 2})
        glEnableVertexAttribArray(attribute);
}

bool BareReplay::canDraw(const Recording& recording) const
{
    // An empty recording passes: the lambda, and with it front(), never runs.
    return std::ranges::all_of(recording, [&](const auto& drawn) {
        return drawn.first.page == recording.front().first.page && drawn.first.size == screen_->size();
    });
}

void BareReplay::draw(const Recording& recording)
{
    if (!canDraw(recording))
        throw std::runtime_error("Some quads were drawn off the screen");
    context_.makeCurrent(&surface_);
    glViewport(0, 0, screen_->width(), screen_->height());
    // glClear obeys the scissor, so the last rectangle of an earlier draw would leave the rest of
    // the screen uncleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    for (const auto& [target, batch] : recording) {
        const Batcher::State& state = batch.state;
        state.page->bind(*this, state.trilinear);
        glScissor(state.scissor.x(), state.scissor.y(), state.scissor.width(), state.scissor.height());
        if (state.blend == Batcher::Blend::Replace)
            glDisable(GL_BLEND);
        else
            glEnable(GL_BLEND);
        // Mask scales what is already there by the source's alpha and adds no colour. The other
        // function expects colours already multiplied by their alpha.
        if (state.blend == Batcher::Blend::Mask)
            glBlendFunc(GL_ZERO, GL_SRC_ALPHA);
        else
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glBufferData(GL_ARRAY_BUFFER, std::ssize(batch.quads) * sizeof(Batcher::Corners), batch.quads.data(),
                     GL_STREAM_DRAW);
        // The null pointer is an offset of 0 into the index buffer that the constructor left
        // bound.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quads.size() * 6), GL_UNSIGNED_SHORT, nullptr);
    }
    glFinish();
}

} // namespace bench
