/*
 * Draws the splash from one piece of vector art, split into a still picture and three parts that
 * change: the loading indicator, the tips and the no-network notice. Each changing part is hidden
 * in the art and rendered into its own image on top. The stage's overlay owns the splash, and the
 * static methods reach it through a weak pointer, so calls made after it has gone do nothing.
 * Loading runs on two timers, one for the indicator's frames and one for the tips.
 */
#include "game/screens/SplashScreen.h"

#include "game/App.h"
#include "game/art/Art.h"
#include "game/localization/LocaleManager.h"
#include "game/utils/BitmapUtils.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/VectorView.h"
#include "platform/runtime/Logger.h"
#include "platform/runtime/Random.h"
#include "platform/vector/Timeline.h"

namespace brivio {

namespace {

const runtime::Logger logger{"SplashScreen"};

// The art holds the tips of all the clusters in one timeline, in runs of this length.
constexpr int tipsPerCluster = 7;
constexpr Millis tipDuration{4000};
// About 30 frames a second.
constexpr Millis loadingFrameDuration{33};

/// A part of the art that changes. It is drawn by itself, so that a change does not redraw the whole screen.
class LivePart : public display::Image {
public:
    // Hides the part in the art before the whole is drawn, so that it is not painted twice. The
    // node is kept by reference, so the art must outlive this object.
    explicit LivePart(vec::Node& part)
        : part_(part)
    {
        part.visible = false;
        setVisible(false);
    }

    void showFrame(int frame)
    {
        dynamic_cast<vec::Timeline&>(part_).gotoAndStop(frame);
        show();
    }

    void show()
    {
        const QRectF area = part_.globalBounds();
        // The ratio of size on screen to size in the art, which lets the texture be drawn at
        // screen resolution.
        const double scale = area.width() / part_.bounds().width();
        // The part has to be visible while it is drawn, and is hidden again afterwards to stay out
        // of the still picture.
        part_.visible = true;
        setTexture(display::Texture::fromImage(drawArea(part_, scale, getBoundsWithFilters(part_, scale))));
        part_.visible = false;
        // The texture includes the margin that filters such as glows need, so the image starts
        // that much further up and left than the part.
        setPosition(getFiltersMargin(part_.filters, scale).grow(area).topLeft().toPoint());
        setVisible(true);
    }

private:
    vec::Node& part_;
};

/// The logo stays centred while the background fills the screen and the notices keep to its bottom edge.
vec::ContainerPtr layOutArt(QSizeF screen)
{
    auto art = art::symbols().create("SplashScreen");
    const double scale = App::scaleFor(screen.toSize());
    art->setPosition({screen.width() / 2, screen.height() / 2});
    art->setScale(scale);

    vec::Node& background = art->part("bg");
    // Measured before the background is resized. With a screen 1200 high, a scale of 1.5 and a
    // background of 700, it is 1200 / 1.5 - 700 = 100 art units.
    const double growth = screen.height() / scale - background.height();
    background.setWidth(screen.width() / scale);
    background.setHeight(screen.height() / scale);
    for (const char* name : {"loadingMC", "sentences", "noNetworkMC"})
        art->part(name).y += growth / 2;
    for (const char* name : {"avatars", "logoText", "logoOutline1", "logoOutline2"})
        art->part(name).filters = scaleFilters(art->part(name).filters, scale, scale);
    return art;
}

int firstTipOf(const QString& cluster)
{
    const auto set = static_cast<int>(QStringList{"FR", "UK", "DE"}.indexOf(cluster));
    // FR starts at frame 1, UK at 8 and DE at 15. An unknown cluster gives -1 and falls through to
    // the UK.
    if (set >= 0)
        return set * tipsPerCluster + 1;
    logger.info("The cluster {0} is not handled, showing the UK tips.", cluster);
    return firstTipOf("UK");
}

class Splash : public display::Container {
public:
    // The live parts were added by the member initialisers, so index 0 puts the still picture
    // beneath them.
    Splash() { addChildAt(make<display::VectorView>(art_), 0); }

    void showNoNetwork()
    {
        if (noNetwork_->isVisible())
            return;
        logger.info("Showing the no-network notice.");
        noNetwork_->show();
    }

    void showLoading()
    {
        // Nothing hides the indicator once it is shown, so a second call stops here and starts no
        // further timers.
        if (loading_->isVisible())
            return;
        noNetwork_->setVisible(false);
        showLoadingFrame(0);
        runtime::Timer::every(loadingFrameDuration, runtime::Timer::endless, this, &Splash::showLoadingFrame);
        showNextTip();
        runtime::Timer::every(tipDuration, runtime::Timer::endless, this, &Splash::showNextTip);
    }

private:
    void showLoadingFrame(int tick)
    {
        // Timeline frames count from 1. With 10 frames, tick 9 gives frame 10 and tick 10 goes
        // back to frame 1.
        loading_->showFrame(tick % art_->part<vec::Timeline>("loadingMC").totalFrames() + 1);
    }

    void showNextTip()
    {
        const int previous = tip_;
        // Draws until the tip differs from the last one, which needs at least two tips per
        // cluster.
        while (tip_ == previous)
            tip_ = runtime::Random::below(tipsPerCluster);
        tips_->showFrame(firstTipOf(LocaleManager::cluster()) + tip_);
    }

    // Declared before the live parts, because they are initialised from it.
    vec::ContainerPtr art_ = layOutArt(display::stage().size());
    display::Ptr<LivePart> loading_ = add<LivePart>(art_->part("loadingMC"));
    display::Ptr<LivePart> tips_ = add<LivePart>(art_->part("sentences"));
    display::Ptr<LivePart> noNetwork_ = add<LivePart>(art_->part("noNetworkMC"));
    // No tip yet: -1 matches no draw, so the first one is accepted.
    int tip_ = -1;
};

std::weak_ptr<Splash> shownSplash;

} // namespace

void SplashScreen::show()
{
    logger.info("Showing the splash screen.");
    shownSplash = display::stage().overlay().add<Splash>();
}

void SplashScreen::showNoNetwork()
{
    if (isShown())
        shownSplash.lock()->showNoNetwork();
}

void SplashScreen::showLoading()
{
    if (isShown())
        shownSplash.lock()->showLoading();
}

void SplashScreen::hide()
{
    if (!isShown())
        return;
    logger.info("Hiding the splash screen.");
    // Clears the pointer before disposing, so isShown() is already false while the splash goes.
    std::exchange(shownSplash, {}).lock()->dispose();
}

bool SplashScreen::isShown()
{
    return !shownSplash.expired();
}

} // namespace brivio
