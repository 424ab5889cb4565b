#pragma once

#include "platform/display/Batcher.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>

namespace bench {

using Recording = std::vector<std::pair<display::Batcher::Target, display::Batcher::Batch>>;

/// Draws recorded quads again with nothing but GL: no tree, no painter, no batching, in a context of its own that
/// shares the game's textures.
class BareReplay : private QOpenGLFunctions {
public:
    explicit BareReplay(QSize size);

    /// False when some were drawn elsewhere than on the screen, as a masked object's are: the pages that they went
    /// to are gone.
    [[nodiscard]] bool canDraw(const Recording& recording) const;
    /// Throws unless it can.
    void draw(const Recording& recording);

private:
    QOffscreenSurface surface_;
    QOpenGLContext context_;
    std::unique_ptr<QOpenGLFramebufferObject> screen_;
    QOpenGLShaderProgram program_;
    GLuint vertices_ = 0;
    GLuint indices_ = 0;
};

} // namespace bench
