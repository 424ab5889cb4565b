#pragma once

#include "platform/display/TexturePage.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>

#include <array>
#include <memory>
#include <vector>

namespace display {

/// The process's one GL context, and the only code that draws with it: it gathers quads until their state changes.
class Batcher : private QOpenGLFunctions {
public:
    struct Vertex {
        float x, y, u, v;
        std::array<std::uint8_t, 4> color; // premultiplied
    };
    using Corners = std::array<Vertex, 4>; // top left, top right, bottom left, bottom right

    enum class Blend { Over, Replace, Mask };

    struct State {
        TexturePage* page = nullptr;
        QRect scissor;
        Blend blend = Blend::Over;
        bool trilinear = false;
        bool operator==(const State&) const = default;
    };

    /// Where quads go: a page, or the current surface when there is none.
    struct Target {
        TexturePage* page = nullptr;
        QSize size;
        /// A page keeps its top row first, like the pictures that are uploaded, unless it stands in for a surface,
        /// which keeps its bottom row first.
        bool likeSurface = false;

        [[nodiscard]] bool bottomRowFirst() const { return !page || likeSurface; }
    };

    /// The quads of one draw call, as they were sent.
    struct Batch {
        State state;
        std::vector<Corners> quads;
    };

    /// The pixels that a quad may touch.
    [[nodiscard]] static QRect pixelsOf(const Corners& quad);

    /// Throws when the system offers no OpenGL.
    [[nodiscard]] static Batcher& instance();

    void makeCurrent(QSurface* surface = nullptr);
    void swapBuffers(QSurface& surface) { context_.swapBuffers(&surface); }

    /// Returns the target that was in use.
    Target setTarget(const Target& target);
    /// All of the target, or only the area.
    void clear(float alpha, std::optional<QRect> area = {});
    void add(const State& state, const Corners& corners);
    void flush();
    void finish();
    [[nodiscard]] QImage readPixels();

    /// From now on the draw calls meant for the current target are kept instead, in order, until `replay` draws them
    /// into the target then current, of the same size, and only inside `area`.
    void hold();
    void replay(const QRect& area);
    /// Lays a page of the target's size, with its rows in the same order, over all of the current target.
    void copy(TexturePage& page);
    /// A blank page that lasts until the picture is finished.
    [[nodiscard]] TexturePage& scratchPage(QSize size);

    /// Until given null, copies every draw call there, with the target that it was drawn in; for measurements.
    void record(std::vector<std::pair<Target, Batch>>* batches) { recording_ = batches; }

    [[nodiscard]] TexturePage& whitePage() { return whitePage_; }
    /// Of the last picture that was finished.
    [[nodiscard]] static int lastDrawCallCount() { return lastDrawCalls_; }

private:
    Batcher();
    ~Batcher() { context_.makeCurrent(&offscreen_); } // the window that it last drew in may be gone

    void createProgram();
    void createBuffers();
    void draw(const std::vector<Corners>& quads);
    void applyState();
    void setScissor(const QRect& box);

    QOffscreenSurface offscreen_;
    QOpenGLContext context_;
    QOpenGLShaderProgram program_;
    TexturePage whitePage_;
    std::vector<Corners> quads_;
    State state_;
    Target target_;
    std::optional<TexturePage*> held_; // the page of the target whose batches are kept
    std::vector<Batch> heldBatches_; // the first heldCount_ of them; the others keep their room for later frames
    std::size_t heldCount_ = 0;
    std::vector<Corners> inArea_;
    std::vector<std::unique_ptr<TexturePage>> scratchPages_;
    GLuint framebuffer_ = 0;
    GLuint readFramebuffer_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    int projection_ = 0;
    int drawCalls_ = 0;
    std::vector<std::pair<Target, Batch>>* recording_ = nullptr;
    static inline int lastDrawCalls_ = 0;
};

} // namespace display
