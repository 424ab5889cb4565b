#include "platform/display/Presenter.h"
#include "platform/display/Image.h"
#include "platform/display/Painter.h"
#include "platform/display/Quad.h"
#include "platform/display/Rendering.h"
#include "platform/display/StageTest.h"
#include "platform/ui/Label.h"

using namespace display;

namespace {

TexturePtr filled(QSize size, QColor color)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return Texture::fromImage(image);
}

/// A shape with a hole, to mask with.
TexturePtr ring()
{
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    for (int y = 10; y < 30; ++y) {
        for (int x = 10; x < 30; ++x)
            image.setPixel(x, y, 0);
    }
    return Texture::fromImage(image);
}

/// Something of each kind: a background, a row of pictures, text, a clip, a mask, and the overlay.
struct Scene {
    explicit Scene(Stage& stage)
    {
        background = stage.add<Quad>(stage.width(), stage.height(), 0x203040);
        row = stage.add<Container>();
        row->setPosition(20, 40);
        for (const QColor color : {Qt::red, Qt::green, Qt::blue}) {
            const auto picture = row->add<Image>(filled({40, 40}, color));
            picture->setX(50 * row->numChildren());
            picture->setAlpha(0.8);
        }
        label = stage.add<ui::Label>("12:59");
        label->setPosition(300, 50);
        clipped = stage.add<Container>();
        clipped->setPosition(100, 300);
        clipped->setClipRect(QRectF(0, 0, 60, 60));
        clipped->add<Quad>(100, 100, 0xFFFF00)->setPosition(30, 30);
        masked = stage.add<Container>();
        masked->setPosition(300, 400);
        masked->add<Quad>(40, 40, 0x00FFFF);
        masked->setMask(make<Image>(ring()));
        badge = stage.overlay().add<Quad>(30, 30, 0xFF00FF, 0.5);
        badge->setPosition(500, 800);
    }

    Ptr<Quad> background;
    Ptr<Container> row;
    Ptr<ui::Label> label;
    Ptr<Container> clipped;
    Ptr<Container> masked;
    Ptr<Quad> badge;
};

/// A page that stands for a window's surface, which forgets its picture once it is shown.
class Surface {
public:
    Surface(QSize size, bool bottomRowFirst)
        : page_(size)
        , bottomRowFirst_(bottomRowFirst)
    {
    }

    /// What the player sees after the frame.
    const QImage& present(Presenter& presenter)
    {
        stage().validate();
        Batcher& batcher = Batcher::instance();
        batcher.makeCurrent();
        const Batcher::Target target{&page_, page_.size(), bottomRowFirst_};
        if (presenter.present(target, {})) {
            batcher.setTarget(target);
            shown_ = batcher.readPixels().mirrored(false, bottomRowFirst_).convertToFormat(QImage::Format_RGB32);
            Painter(batcher, {}, QRect({}, page_.size())).fill(QRectF({}, page_.size()), 0xFF0000);
            batcher.setTarget({});
            batcher.finish();
        }
        return shown_;
    }

private:
    TexturePage page_;
    bool bottomRowFirst_;
    QImage shown_;
};

class PresenterTest : public test::StageTest {
protected:
    /// Presents a frame, and tells how many of its pixels differ from a whole picture of the stage.
    int wrongPixels() { return wrongPixels(window); }

    int wrongPixels(Surface& surface)
    {
        const QImage& shown = surface.present(presenter);
        const QImage whole = screenshot();
        int wrong = 0;
        for (int y = 0; y < whole.height(); ++y) {
            for (int x = 0; x < whole.width(); ++x)
                wrong += shown.pixel(x, y) != whole.pixel(x, y);
        }
        return wrong;
    }

    [[nodiscard]] double redrawnShare() const
    {
        const QRect& redrawn = presenter.redrawn();
        return static_cast<double>(redrawn.width()) * redrawn.height() / (stage.width() * stage.height());
    }

    Scene scene{stage};
    Presenter presenter;
    Surface window{stage.size().toSize(), true};
};

struct Change {
    const char* what;
    std::function<void(Scene&)> make;
};

const Change SMALL_CHANGES[] = {
    {"a picture moves", [](Scene& scene) { scene.row->children()[1]->setPosition(70, 12); }},
    {"a picture fades", [](Scene& scene) { scene.row->children()[0]->setAlpha(0.3); }},
    {"a picture goes", [](Scene& scene) { scene.row->children()[2]->removeFromParent(); }},
    {"a picture comes",
     [](Scene& scene) {
         scene.row->add<Image>(filled({20, 20}, Qt::white))->setY(50);
     }},
    {"a picture hides", [](Scene& scene) { scene.row->children()[1]->setVisible(false); }},
    {"a row moves", [](Scene& scene) { scene.row->setPosition(25, 37); }},
    {"text changes", [](Scene& scene) { scene.label->setText("13:00 and more"); }},
    {"a clip widens", [](Scene& scene) { scene.clipped->setClipRect(QRectF(-10, 0, 90, 70)); }},
    {"a clipped quad moves", [](Scene& scene) { scene.clipped->children()[0]->setPosition(10, 40); }},
    {"what is masked changes",
     [](Scene& scene) { static_cast<Quad&>(*scene.masked->children()[0]).setColor(0xFF8000); }},
    {"a mask goes", [](Scene& scene) { scene.masked->setMask(nullptr); }},
    {"the overlay changes", [](Scene& scene) { scene.badge->setX(480); }},
};

TEST_F(PresenterTest, AFrameDrawnInPartIsTheFrameDrawnWhole)
{
    EXPECT_EQ(wrongPixels(), 0);
    EXPECT_EQ(redrawnShare(), 1);
    // Nothing changed, so the surface is left showing what it showed.
    EXPECT_EQ(wrongPixels(), 0);
    EXPECT_EQ(redrawnShare(), 0);
    // The first frame went straight to the surface; the first small change makes the copy that the next draw in.
    scene.badge->setAlpha(0.4);
    EXPECT_EQ(wrongPixels(), 0);
    EXPECT_EQ(redrawnShare(), 1);
    for (const Change& change : SMALL_CHANGES) {
        change.make(scene);
        EXPECT_EQ(wrongPixels(), 0) << change.what;
        EXPECT_GT(redrawnShare(), 0) << change.what;
        EXPECT_LT(redrawnShare(), 0.1) << change.what;
    }
    // Once nothing changes, nothing is drawn again, and the picture stays.
    EXPECT_EQ(wrongPixels(), 0);
    EXPECT_EQ(redrawnShare(), 0);
}

TEST_F(PresenterTest, ALargeChangeOrAnotherPlacingDrawsEverything)
{
    EXPECT_EQ(wrongPixels(), 0);
    scene.badge->setAlpha(0.4);
    EXPECT_EQ(wrongPixels(), 0);

    scene.background->setColor(0x102030);
    EXPECT_EQ(wrongPixels(), 0);
    EXPECT_EQ(redrawnShare(), 1);
    // That frame went straight to the surface too: the next small change starts from a new copy.
    scene.badge->setAlpha(1);
    EXPECT_EQ(wrongPixels(), 0);
    EXPECT_EQ(redrawnShare(), 1);
    scene.badge->setAlpha(0.2);
    EXPECT_EQ(wrongPixels(), 0);
    EXPECT_LT(redrawnShare(), 0.1);

    stage.setColor(0x000010);
    EXPECT_EQ(wrongPixels(), 0);
    EXPECT_EQ(redrawnShare(), 1);
    stage.setColor(0x000000);

    stage.markChanged(); // as a resized window does
    EXPECT_EQ(wrongPixels(), 0);
    EXPECT_EQ(redrawnShare(), 1);

    // A target with its rows the other way round starts anew, and then draws in part as well.
    Surface page(stage.size().toSize(), false);
    EXPECT_EQ(wrongPixels(page), 0);
    EXPECT_EQ(redrawnShare(), 1);
    for (const Change& change : SMALL_CHANGES) {
        change.make(scene);
        EXPECT_EQ(wrongPixels(page), 0) << change.what;
    }
    EXPECT_LT(redrawnShare(), 0.1);
}

} // namespace
