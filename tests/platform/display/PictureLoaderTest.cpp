/*
 * Tests that a picture request is answered on a later frame, by one callback, and only while it is
 * the latest and its owner lives. Answers are fed by hand through the sandbox's network, and the
 * log shows the width of each picture or "failed".
 */
#include "platform/display/PictureLoader.h"
#include "platform/display/StageTest.h"
#include "platform/vector/Bitmap.h"

namespace {

class PictureLoaderTest : public test::StageTest {
protected:
    // The width serves as the picture's name in the log.
    [[nodiscard]] static QByteArray png(int width) { return vec::encodePng(vec::makeBitmap({width, 1})); }

    // Declared before the loader, which is given its address, and so destroyed after it.
    runtime::Owner screen;
    display::PictureLoader loader{&screen};
    const display::PictureLoader::Callbacks callbacks{
        [this](const QImage& picture) { log << QString::number(picture.width()); },
        [this](const QString&) { log << "failed"; }};
};

TEST_F(PictureLoaderTest, OnlyTheLatestRequestOfALivingOwnerIsAnswered)
{
    loader.download("http://localhost/late.png", callbacks);
    loader.decode(png(2), callbacks);
    // The older request is answered after the newer one was made, so its picture is dropped
    // without a failure.
    sandbox.network->exchanges.back().answer({200, png(1)});
    EXPECT_EQ(takeLog(), "");
    pilot.nextFrame();
    EXPECT_EQ(takeLog(), "2");

    loader.decode(png(3), callbacks);
    screen.endLifetime();
    pilot.nextFrame();
    EXPECT_EQ(takeLog(), "");
}

TEST_F(PictureLoaderTest, BadAnswersFail)
{
    // The first answer is good and proves the setup. The 404 carries a valid picture and must fail
    // by its status; the last is one pixel too wide.
    const runtime::HttpResponse answers[] = {
        {200, png(7)}, {404, png(7)}, {0, {}, "offline"}, {200, "<html>"}, {200, png(vec::MAX_PICTURE_SIDE + 1)}};
    for (const auto& answer : answers) {
        loader.download("http://localhost/icon.png", callbacks);
        sandbox.network->exchanges.back().answer(answer);
        // Delivers each answer before the next request would replace it.
        pilot.nextFrame();
    }
    EXPECT_EQ(takeLog(), "7 failed failed failed failed");
}

} // namespace
