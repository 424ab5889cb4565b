/*
 * Counts frames and, about twice a second, replaces its texture with a new line of figures.
 * Between updates the same texture is drawn, so the text is not rendered each frame.
 */
#include "platform/display/StatsOverlay.h"

#include "platform/display/Batcher.h"
#include "platform/display/Stage.h"
#include "platform/vector/TextBlock.h"

namespace display {

namespace {

constexpr double UPDATE_INTERVAL = 0.5;
constexpr double LINES_PER_STAGE = 60;

} // namespace

StatsOverlay::StatsOverlay()
{
    setTouchable(false);
    everyFrame(&StatsOverlay::countFrame);
}

void StatsOverlay::countFrame(double seconds)
{
    ++frames_;
    seconds_ += seconds;
    if (seconds_ < UPDATE_INTERVAL)
        return;
    // The rate is an average since the last update: 31 frames in 0.5 seconds show as 62. Reading
    // the two counters also resets them.
    const QString text = QString("FPS %1   draws %2   objects %3   textures %4")
                             .arg(qRound(std::exchange(frames_, 0) / std::exchange(seconds_, 0)))
                             .arg(Batcher::lastDrawCallCount())
                             .arg(Object::liveCount())
                             .arg(Texture::livePageCount());
    // The text grows with the stage: 20 for a height of 1200.
    const vec::TextBlock block(text, {.size = stage().height() / LINES_PER_STAGE, .color = WHITE});
    setTexture(Texture::fromImage(block.render().image));
    // Centred only after the new texture is set, since the width follows from it.
    setX((stage().width() - width()) / 2);
}

void StatsOverlay::paint(const Painter& painter)
{
    painter.fill(localBounds(), 0x000000, 0.7);
    Image::paint(painter);
}

} // namespace display
