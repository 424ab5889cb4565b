#pragma once

#include "pilot/Pilot.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "support/Printers.h"
#include "support/Sandbox.h"

#include <QDebug>

#include <gmock/gmock.h>

template<class Geometry>
requires std::is_same_v<Geometry, QRectF> || std::is_same_v<Geometry, QSizeF> || std::is_same_v<Geometry, QPointF>
    std::ostream& operator<<(std::ostream& out, const Geometry& geometry)
{
    return out << QDebug::toString(geometry).toStdString();
}

namespace test {

/// A running stage and a pilot. The test fails if an object or a texture outlives the stage's children.
class StageTest : public testing::Test, public runtime::Owner {
protected:
    StageTest() { stage.start(); }

    ~StageTest() override
    {
        endLifetime();
        stage.disposeAllChildren();
        stage.overlay().disposeAllChildren();
        pilot.wait(0.1);
        EXPECT_EQ(display::Object::liveCount(), objectsBefore_);
        // The renderer keeps one white pixel.
        EXPECT_LE(display::Texture::livePageCount(), 1);
    }

    /// A callback that adds an entry to the log.
    [[nodiscard]] std::function<void()> note(const QString& entry)
    {
        return [this, entry] { log.append(entry); };
    }

    [[nodiscard]] QString takeLog() { return std::exchange(log, {}).join(' '); }

    Sandbox sandbox;
    display::Stage& stage = display::stage();
    pilot::Pilot pilot;
    QStringList log;

private:
    int objectsBefore_ = display::Object::liveCount();
};

} // namespace test
