#include "game/Design.h"
#include "game/controls/profile/ProfilePlayerGroup.h"
#include "game/controls/profile/ProfileStatDisplayer.h"
#include "game/controls/profile/ProfileStats.h"
#include "game/localization/getLS.h"
#include "game/screens/home/HomeActions.h"
#include "game/screens/managers/HomeScreenManager.h"
#include "journeys/support/Journey.h"
#include "pilot/Sight.h"
#include "platform/display/Rendering.h"
#include "platform/display/Stage.h"
#include "platform/ui/Label.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/Screen.h"

#include <QColor>

namespace brivio {

namespace {

/// The relative luminance of a colour, from 0 for black to 1 for white.
double luminance(QRgb color)
{
    const auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(color)) + 0.7152 * linear(qGreen(color)) + 0.0722 * linear(qBlue(color));
}

double contrast(QRgb first, QRgb second)
{
    const auto [darker, lighter] = std::minmax(luminance(first), luminance(second));
    return (lighter + 0.05) / (darker + 0.05);
}

QRgb mixed(QRgb over, QRgb under, double alpha)
{
    const auto channel = [&](int top, int bottom) {
        return static_cast<int>(std::lround(top * alpha + bottom * (1 - alpha)));
    };
    return qRgb(channel(qRed(over), qRed(under)), channel(qGreen(over), qGreen(under)),
                channel(qBlue(over), qBlue(under)));
}

/// The colour of the middle luminance among the pixels of the box.
QRgb medianColor(const QImage& picture, const QRect& box)
{
    std::vector<QRgb> pixels;
    const QRect inside = box.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            pixels.push_back(picture.pixel(x, y));
    if (pixels.empty())
        return 0;
    const auto middle = pixels.begin() + std::ssize(pixels) / 2;
    std::ranges::nth_element(pixels, middle, {}, luminance);
    return *middle;
}

/// The thresholds of legibility: large text is at least 14 points bold or 18 points, on a screen whose design width
/// of 640 pixels is 320 points.
bool isLarge(const vec::TextFormat& format)
{
    const double points = format.size / App::scale / 2 * 0.75;
    return points >= (format.bold ? 14 : 18);
}

/// A glow strong enough to draw a solid halo is what the letters stand on.
std::optional<QRgb> haloOf(const vec::TextFormat& format)
{
    for (const auto& filter : format.filters)
        if (filter.kind == vec::Filter::Kind::Glow && filter.strength >= 2 && filter.alpha >= 1)
            return filter.color;
    return {};
}

template<class Kind>
bool isWithin(const display::Object& object)
{
    for (const display::Object* up = &object; up; up = up->parent())
        if (dynamic_cast<const Kind*>(up))
            return true;
    return false;
}

/// The dimmed statistics are veiled on purpose; the medal counts, the judged values and the categories' names take
/// their letters and halos from colours of their own meaning, which the card cannot change.
bool keepsItsOwnColors(const ui::Label& label)
{
    if (isWithin<ProfileFakeStatsGroup>(label) || isWithin<ProfileStatMedalDisplayer>(label))
        return true;
    const bool isStatistic = isWithin<ProfileTextStatDisplayer>(label) || isWithin<ProfileStatDisplayer>(label);
    return isStatistic && label.textFormat().color != STAT_COLOR_NEUTRAL;
}

double shownAlpha(const display::Object& object)
{
    double alpha = 1;
    for (const display::Object* up = &object; up; up = up->parent())
        alpha *= up->alpha();
    return alpha;
}

struct Legibility {
    QString text;
    double ratio;
    double needed;
};

class ProfileLook : public Journey, public testing::WithParamInterface<const char*> {
protected:
    ProfileLook()
        : screen_(qgetenv("BRIVIO_SCREEN"))
    {
        qputenv("BRIVIO_SCREEN", GetParam());
    }

    ~ProfileLook() override
    {
        if (screen_.isNull())
            qunsetenv("BRIVIO_SCREEN");
        else
            qputenv("BRIVIO_SCREEN", screen_);
    }

    void openProfile(const Ref<Player>& player)
    {
        inHomeFlow([&](HomeScreenManager& home) { home.onProfile(player); });
        pilot.wait(2);
    }

    void back()
    {
        pilot.key(display::Key::Back);
        pilot.wait(1.5);
    }

    void scrollDown()
    {
        const QSizeF size = display::stage().size();
        pilot.drag({size.width() / 2, size.height() * 0.7}, {size.width() / 2, size.height() * 0.1});
        pilot.wait(1.5);
    }

    /// Each text in sight between the header and the bar of actions, measured against the picture that lies under it.
    static std::vector<Legibility> legibility()
    {
        auto* screen = dynamic_cast<ui::PanelScreen*>(App::instance().activeScreen().get());
        const double bottom =
            screen && screen->footer() ? screen->footer()->globalBounds().top() : display::stage().height();
        const double top = screen ? screen->header()->globalBounds().bottom() : 0;
        std::vector<Legibility> measured;
        for (const pilot::Seen& seen : pilot::visibleControls()) {
            const auto* label = dynamic_cast<ui::Label*>(seen.control.get());
            const bool inSight = seen.box.top() >= top && seen.box.bottom() <= bottom;
            if (!label || !inSight || seen.text().trimmed().isEmpty() || keepsItsOwnColors(*label))
                continue;
            const QRect box = seen.box.toAlignedRect();
            seen.control->setVisible(false);
            const QRgb under = medianColor(display::screenshot(), box);
            seen.control->setVisible(true);
            const vec::TextFormat& format = label->textFormat();
            const QRgb ground = haloOf(format).value_or(under);
            const QRgb letters = mixed(format.color, ground, shownAlpha(*label));
            measured.push_back({seen.text(), contrast(letters, ground), isLarge(format) ? 3.0 : 4.5});
        }
        return measured;
    }

    /// At the top and at the bottom of the profile.
    void expectLegible(const char* what)
    {
        SCOPED_TRACE(what);
        std::size_t measured = 0;
        for (int page = 0; page < 2; ++page) {
            const std::vector<Legibility> texts = legibility();
            measured += texts.size();
            for (const Legibility& text : texts)
                EXPECT_GE(text.ratio, text.needed) << text.text.toStdString();
            scrollDown();
        }
        EXPECT_GT(measured, 0U);
    }

private:
    QByteArray screen_;
};

INSTANTIATE_TEST_SUITE_P(Screens, ProfileLook, testing::Values("640x960", "1080x1920", "768x1024"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(ProfileLook, TheLabelsOfAProfileStandOutFromWhatTheyAreDrawnOn)
{
    signUp();
    const Caller bob = local.newPlayer("Bob");
    bob.call("FriendService/addFriendWithUsername", {"Ann"});
    arriveHome();
    openProfile(GameData::player);
    expectLegible("own, veiled");
    back();
    openProfile(bob.player());
    expectLegible("a stranger's, veiled");
    back();
    GameData::player->isPremium = true;
    openProfile(bob.player());
    expectLegible("a stranger's, in full");
}

} // namespace

} // namespace brivio
