/*
 * Counts down to a date with four two-digit sections. A tick on each frame splits the time left
 * into values and hands them to the sections, which pass single digits to their tiles; a tile
 * rebuilds its picture only when its digit changes. Layout is separate: draw() puts the title on
 * the left and the sections after it. When the end is reached, the control takes the end of the
 * next week itself and then tells its listeners.
 */
#include "game/controls/tournament/TournamentCountDown.h"

#include "game/assets/Assets.h"
#include "game/backend/ServerDate.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/localization/getLS.h"
#include "game/model/Week.h"

namespace brivio {

namespace {

constexpr double gapAcross = 15;
constexpr double gapDown = 10;

class TournamentCountDownDigit : public ui::Control {
public:
    // The size comes before the first digit, because setDigit() centres the picture in the tile's
    // bounds.
    TournamentCountDownDigit()
    {
        setSize(42_dp, 50_dp);
        setBackground(AppAssets::getScale9("TournamentCountDownDigitBG"));
        setDigit(0);
    }

    void setDigit(int digit)
    {
        // The value is stored and compared in one step, so the calls that come on every frame cost
        // nothing while the digit stands. The initial -1 lets the constructor's 0 through.
        if (std::exchange(digit_, digit) == digit)
            return;
        disposeAllChildren();
        const auto picture = addChild(AppAssets::getFixed("TournamentCountDownDigit" + QString::number(digit)));
        ui::place(*picture, localBounds(), Align::Center, Align::Middle);
    }

private:
    int digit_ = -1;
};

} // namespace

/// Two digits over a caption, and the separator from the next section.
class TournamentCountDownSection : public ui::Control {
public:
    explicit TournamentCountDownSection(const QString& caption, bool hasSeparator = true)
    {
        // Both tiles exist already, added by their member initializers. At one pixel per unit the
        // second starts at 42 + 2 = 44, and the pair is 86 wide.
        units_->setX(tens_->width() + 2_dp);
        const QRectF tiles = tens_->bounds() | units_->bounds();
        const auto label = addChild(ControlFactory::getLabel(caption, LabelsTheme::TOURNAMENT_COUNT_DOWN_HINT));
        label->setWidth(tiles.width());
        label->setY(tiles.height() - 1_dp);
        setSize(tiles.width(), label->y() + ui::footprint(*label).height() - 4_dp);
        if (hasSeparator) {
            const auto separator = addChild(AppAssets::getFixed("TournamentCountDownSeparator"));
            // Centred on the tiles alone, not on the caption below them. The section is then
            // widened past the separator, so that the next section can start right at its edge.
            ui::place(*separator, tiles.translated(tiles.width() + 5_dp, 0), Align::Left, Align::Middle);
            setWidth(separator->bounds().right() + 5_dp);
        }
    }

    // Only the last two places are shown: 7 gives 0 and 7, and 123 gives 2 and 3.
    void setValue(int value) const
    {
        tens_->setDigit(value / 10 % 10);
        units_->setDigit(value % 10);
    }

private:
    Ptr<TournamentCountDownDigit> tens_ = add<TournamentCountDownDigit>();
    Ptr<TournamentCountDownDigit> units_ = add<TournamentCountDownDigit>();
};

TournamentCountDown::TournamentCountDown(OptionalDate end)
    : end_(end)
    , title_(addChild(ControlFactory::getLabel(getLS("TOURNAMENT_COUNTDOWN_TITLE"),
                                               LabelsTheme::TOURNAMENT_COUNT_DOWN_TITLE, WordWrap::On)))
    , sections_{
          add<TournamentCountDownSection>(getLS("TOURNAMENT_COUNTDOWN_DAYS")),
          add<TournamentCountDownSection>(getLS("TOURNAMENT_COUNTDOWN_HOURS")),
          add<TournamentCountDownSection>(getLS("TOURNAMENT_COUNTDOWN_MINUTES")),
          add<TournamentCountDownSection>(getLS("TOURNAMENT_COUNTDOWN_SECONDS"), false),
      }
{
    setBackground(AppAssets::getScale9("TournamentCountDownBG"));
    everyFrame(&TournamentCountDown::tick);
}

void TournamentCountDown::draw()
{
    QSizeF digits(0, 0);
    for (const auto& section : sections_)
        digits = {digits.width() + section->width(), std::max(digits.height(), section->height())};
    setMeasuredSize(digits + QSizeF(3 * dp(gapAcross), 2 * dp(gapDown)));

    const double spare = width() - digits.width() - 3 * dp(gapAcross);
    title_->setMaxWidth(spare > 0 ? spare : ui::UNLIMITED);
    ui::place(*title_, localBounds().translated(dp(gapAcross), 0), Align::Left, Align::Middle);
    // The space the title leaves is split evenly on both sides of the sections. With a width of
    // 600, sections of 400 and a title of 100, spare is 155 and x is 100 + 30 + 27.5 = 157.5.
    double x = title_->width() + 2 * dp(gapAcross) + (spare - title_->width()) / 2;
    for (const auto& section : sections_) {
        ui::place(*section, x, dp(gapDown));
        x += section->width();
    }
}

void TournamentCountDown::tick()
{
    if (!end_)
        return;
    const Date now = ServerDate::get();
    if (*end_ <= now) {
        // The new end is stored before the event goes out, so an end that a listener sets during
        // the event is kept. The digits follow on the next tick.
        end_ = Week::getEnd(now + Millis(1));
        return dispatchEventWith(display::COMPLETE);
    }
    const auto seconds = static_cast<int>(std::chrono::floor<std::chrono::seconds>(*end_ - now).count());
    // The order matches sections_. For example, 90061 seconds give 1 day, 1 hour, 1 minute and 1
    // second. Days are not wrapped.
    const std::array values{seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60};
    for (std::size_t i = 0; i < values.size(); ++i)
        sections_[i]->setValue(values[i]);
}

} // namespace brivio
