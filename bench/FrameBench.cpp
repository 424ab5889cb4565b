#include "Allocations.h"
#include "Clocks.h"
#include "Figure.h"
#include "GameWorld.h"
#include "platform/display/Batcher.h"
#include "platform/display/Image.h"
#include "platform/display/Presenter.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

#include <QOpenGLFramebufferObject>
#include <QOpenGLTexture>

#include <benchmark/benchmark.h>

using namespace display;

namespace {

constexpr QSize SCREEN(640, 960);
constexpr int SPRITES = 300;
constexpr int SPRITE_SIDE = 64;
constexpr int ATLAS_COLUMNS = 16;
constexpr int WARM_UP_FRAMES = 10;

QImage filled(QSize size, QImage::Format format, const QColor& color)
{
    QImage image(size, format);
    image.fill(color);
    return image;
}

QImage backgroundImage()
{
    return filled(SCREEN, QImage::Format_RGB32, Qt::darkBlue);
}

QImage atlasImage()
{
    return filled(QSize(SPRITE_SIDE, SPRITE_SIDE) * ATLAS_COLUMNS, QImage::Format_ARGB32, {255, 200, 0, 200});
}

QRectF spriteRegion(int sprite)
{
    return QRect(QPoint(sprite % ATLAS_COLUMNS, sprite / ATLAS_COLUMNS % ATLAS_COLUMNS) * SPRITE_SIDE,
                 QSize(SPRITE_SIDE, SPRITE_SIDE));
}

QPointF spritePosition(int sprite, int frame)
{
    return QPoint((sprite * 37 + frame) % (SCREEN.width() - SPRITE_SIDE),
                  (sprite * 101 + frame) % (SCREEN.height() - SPRITE_SIDE));
}

/// A background, the sprites and an overlay on the stage, the game that other measurements play waiting off it.
class StageScene {
public:
    StageScene()
        : game_(stage().children())
        , gameOverlay_(stage().overlay().children())
    {
        // What the game shows over its screens (a pop-up, a notice) is set aside too: it would draw and animate in
        // every frame.
        stage().removeChildren();
        stage().overlay().removeChildren();
        const auto atlas = Texture::fromImage(atlasImage());
        stage().add<Image>(Texture::fromImage(backgroundImage()));
        const auto sprites = stage().add<Container>();
        for (int sprite = 0; sprite < SPRITES; ++sprite)
            sprites->add<Image>(atlas->subTexture(spriteRegion(sprite)));
        stage().add<Quad>(SCREEN.width(), SCREEN.height(), 0x1A1816, 0.75);
        sprites->everyFrame([&sprites = *sprites, frame = make<int>(0)] {
            ++*frame;
            for (int sprite = 0; sprite < SPRITES; ++sprite)
                sprites.children()[sprite]->setPosition(spritePosition(sprite, *frame));
        });
    }

    ~StageScene()
    {
        stage().disposeAllChildren();
        stage().addChildren(game_);
        stage().overlay().addChildren(gameOverlay_);
    }

    StageScene(const StageScene&) = delete;
    StageScene& operator=(const StageScene&) = delete;

    /// As a window shows it.
    void drawFrame()
    {
        Batcher::instance().makeCurrent();
        stage().advanceFrame(1.0 / 60);
        std::ignore = presenter_.present({&screen_, SCREEN}, {});
        QOpenGLContext::currentContext()->functions()->glFinish();
    }

private:
    Container::Children game_;
    Container::Children gameOverlay_;
    TexturePage screen_{SCREEN};
    Presenter presenter_;
};

// The least that GL needs for the same picture: no tree, no transforms, no clipping, a context of its own.
class BareRenderer : private QOpenGLFunctions {
public:
    BareRenderer()
    {
        initializeOpenGLFunctions();
        program_.addShaderFromSourceCode(QOpenGLShader::Vertex, R"(
            attribute highp vec4 corner; varying highp vec2 uv;
            void main() { uv = corner.zw; gl_Position = vec4(corner.xy / vec2(320.0, 480.0) - 1.0, 0.0, 1.0); })");
        program_.addShaderFromSourceCode(QOpenGLShader::Fragment, R"(
            uniform sampler2D page; varying highp vec2 uv;
            void main() { gl_FragColor = texture2D(page, uv); })");
        program_.bind();
        program_.enableAttributeArray("corner");
        screen_.bind();
        glViewport(0, 0, SCREEN.width(), SCREEN.height());
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        for (QOpenGLTexture* texture : {&background_, &atlas_, &overlay_}) {
            texture->setMinMagFilters(QOpenGLTexture::Linear, QOpenGLTexture::Linear);
            texture->setWrapMode(QOpenGLTexture::ClampToEdge);
        }
    }

    void drawFrame(int frame)
    {
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_BLEND);
        add(QRect({}, SCREEN), {0, 0, 1, 1});
        draw(background_);
        glEnable(GL_BLEND);
        for (int sprite = 0; sprite < SPRITES; ++sprite) {
            const QRectF region = spriteRegion(sprite);
            add({spritePosition(sprite, frame), region.size()},
                {region.topLeft() / atlas_.width(), region.size() / atlas_.width()});
        }
        draw(atlas_);
        add(QRect({}, SCREEN), {0, 0, 1, 1});
        draw(overlay_);
        glFinish();
    }

private:
    void add(const QRectF& box, const QRectF& uv)
    {
        for (const auto corner : {&QRectF::topLeft, &QRectF::topRight, &QRectF::bottomLeft, &QRectF::topRight,
                                  &QRectF::bottomRight, &QRectF::bottomLeft})
            corners_.emplace_back((box.*corner)().x(), (box.*corner)().y(), (uv.*corner)().x(), (uv.*corner)().y());
    }

    void draw(QOpenGLTexture& texture)
    {
        texture.bind();
        program_.setAttributeArray("corner", corners_.data());
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners_.size()));
        corners_.clear();
    }

    QOpenGLFramebufferObject screen_{SCREEN};
    QOpenGLShaderProgram program_;
    QOpenGLTexture background_{backgroundImage(), QOpenGLTexture::DontGenerateMipMaps};
    QOpenGLTexture atlas_{atlasImage(), QOpenGLTexture::DontGenerateMipMaps};
    QOpenGLTexture overlay_{filled({1, 1}, QImage::Format_ARGB32, {20, 18, 16, 191}),
                            QOpenGLTexture::DontGenerateMipMaps};
    std::vector<QVector4D> corners_;
};

/// The same frame through the bare renderer, in a context of its own.
class BareScene {
public:
    BareScene()
    {
        surface_.create();
        if (!context_.create() || !context_.makeCurrent(&surface_))
            throw std::runtime_error("OpenGL is not available");
        renderer_ = std::make_unique<BareRenderer>();
    }

    void drawFrame()
    {
        context_.makeCurrent(&surface_);
        renderer_->drawFrame(++frame_);
    }

private:
    QOffscreenSurface surface_;
    QOpenGLContext context_;
    std::unique_ptr<BareRenderer> renderer_;
    int frame_ = 0;
};

// The two draw in turns, so that the load of a shared machine falls on both alike; each frame is timed alone.
void movingFrame(benchmark::State& state)
{
    // The game waits on its home screen meanwhile: a screen that another benchmark left in a turn would go on adding
    // its pop-ups to the stage during the frames measured here.
    bench::GameWorld::instance().goHome();
    StageScene scene;
    BareScene bare;
    for (int frame = 0; frame < WARM_UP_FRAMES; ++frame) {
        scene.drawFrame();
        bare.drawFrame();
    }
    double stageSeconds = 0;
    double bareSeconds = 0;
    std::size_t allocations = 0;
    const auto timed = [](auto& scene) {
        const double start = bench::wallSeconds();
        scene.drawFrame();
        return bench::wallSeconds() - start;
    };
    bool bareFirst = false;
    for (auto _ : state) {
        // Each goes first every other time, so that neither pays more often for what the other left behind.
        if (bareFirst)
            bareSeconds += timed(bare);
        const std::size_t before = bench::allocationCount();
        stageSeconds += timed(scene);
        allocations += bench::allocationCount() - before;
        if (!bareFirst)
            bareSeconds += timed(bare);
        bareFirst = !bareFirst;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["stage ms"] = stageSeconds * 1000 / frames;
    state.counters["bare ms"] = bareSeconds * 1000 / frames;
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["draw calls"] = Batcher::lastDrawCallCount();
}

BENCHMARK(movingFrame)->UseRealTime();
const bench::Figure figure{"A moving frame of 300 sprites / bare GL", "movingFrame/stage ms", "movingFrame/bare ms",
                           1.15};

} // namespace
