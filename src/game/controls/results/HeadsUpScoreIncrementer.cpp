/*
 * Lays out a match score as a row of clipped digit cells and rolls the cells whose digit changes.
 * The constructor first finds one scale for the row, then draws the needed digits into a shared
 * texture at that scale, and then builds and places the cells. increment() starts all the cells
 * together, and they tween on the row's own clock, which is attached to the parent's. Cells
 * compare textures by pointer, which works because a digit gives the same region wherever it
 * occurs.
 */
#include "game/controls/results/HeadsUpScoreIncrementer.h"

#include "game/art/Art.h"
#include "game/assets/Assets.h"
#include "game/assets/NativeArt.h"
#include "game/assets/SoundManager.h"
#include "game/lumisk/BitmapCreator.h"

#include <QPainter>

namespace brivio {

namespace {

using display::Ease;

constexpr auto DIGIT_SYMBOL = "HeadsUpScoreIncrementerDigit";
constexpr double INCREMENT_VOLUME = 0.6;

int digitCount(int value)
{
    return static_cast<int>(QString::number(value).size());
}

/// The scale that fits the whole row into the width: the widest side counts twice, so that the separator stays at
/// the centre.
double fittingScale(int leftStart, int leftEnd, int rightStart, int rightEnd, double maxWidth, double separatorWidth,
                    double& naturalWidth)
{
    // Going from 9 to 10 on the left with 3 staying on the right, the widest side has 2 digits, so
    // the row is 2 * 2 * 90 + 2 * 40 = 440 design pixels plus the separator.
    const int digits = std::max(digitCount(std::max(leftStart, leftEnd)), digitCount(std::max(rightStart, rightEnd)));
    naturalWidth = digits * 2 * dp(HeadsUpScoreIncrementerDigit::DESIGN_WIDTH) + 2 * dp(HeadsUpScoreIncrementer::GAP)
        + separatorWidth;
    return naturalWidth > maxWidth ? maxWidth / naturalWidth : 1;
}

} // namespace

HeadsUpScoreIncrementerTextures::HeadsUpScoreIncrementerTextures(int leftStart, int leftEnd, int rightStart,
                                                                 int rightEnd, double scale)
{
    // Gathered without repeats: 9, 10, 3 and 3 give 9, 1, 0, 3. The order matters, since the
    // region cut out at index i belongs to the digit at index i.
    QList<int> digits;
    for (const int value : {leftStart, leftEnd, rightStart, rightEnd})
        for (const QChar character : QString::number(value))
            if (character.isDigit() && !digits.contains(character.digitValue()))
                digits << character.digitValue();

    std::vector<QImage> bitmaps;
    QSize sheet(0, 0);
    for (const int digit : digits) {
        const auto drawing = art::symbols().create(DIGIT_SYMBOL + QString::number(digit));
        bitmaps.push_back(BitmapCreator::convertDisplayObjectToBitmap({}, *drawing, scale)->bitmap);
        // The gap leaves transparent pixels between neighbours, so that smoothing at a region's
        // edge does not pick up the next digit.
        sheet = {sheet.width() + bitmaps.back().width() + SUBTEXTURE_GAP,
                 std::max(sheet.height(), bitmaps.back().height())};
    }
    // At least one pixel each way, because a QImage of no size is null and cannot be painted on.
    QImage image(std::max(1, sheet.width()), std::max(1, sheet.height()), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    std::vector<QRectF> rects;
    QPainter painter(&image);
    int x = 0;
    for (const QImage& bitmap : bitmaps) {
        painter.drawImage(x, 0, bitmap);
        rects.emplace_back(x, 0, bitmap.width(), bitmap.height());
        x += bitmap.width() + SUBTEXTURE_GAP;
    }
    painter.end();
    const display::TexturePtr texture = display::Texture::fromImage(image);
    for (qsizetype i = 0; i < digits.size(); ++i)
        regions_.at(digits[i]) = texture->subTexture(rects.at(i));
}

display::TexturePtr HeadsUpScoreIncrementerTextures::getTexture(int digit) const
{
    return digit >= 0 && digit < std::ssize(regions_) ? regions_.at(digit) : nullptr;
}

void HeadsUpScoreIncrementerTextures::dispose()
{
    regions_ = {};
}

// A cell rolls if it has an end picture other than its start picture: from 12 to 13 the first cell
// holds still and the second rolls. A blank start is null, so a new leading digit drops in with
// nothing dropping out.
HeadsUpScoreIncrementerDigit::HeadsUpScoreIncrementerDigit(display::Animator& clock, const display::TexturePtr& start,
                                                           const display::TexturePtr& end, double scale)
    : clock_(clock)
    , size_(dp(DESIGN_WIDTH) * scale, dp(DESIGN_HEIGHT) * scale)
    , scale_(scale)
    , rolls_(end && end != start)
{
    setClipRect(HeadsUpScoreIncrementerDigit::localBounds());
    if (start) {
        start_ = addDigit(start);
        start_->setY(size_.height() - start_->height());
    }
    if (end && rolls_) {
        end_ = addDigit(end);
        // Waits wholly above the window, its foot a scaled GAP over the top edge. Its visibility
        // also tells increment() whether the cell has already rolled, so a second call does
        // nothing.
        end_->setY(-dp(GAP) * scale_ - end_->height());
        end_->setVisible(false);
    }
}

Ptr<display::Image> HeadsUpScoreIncrementerDigit::addDigit(const display::TexturePtr& texture)
{
    auto digit = add<display::Image>(texture);
    digit->setX((size_.width() - digit->width()) / 2);
    return digit;
}

void HeadsUpScoreIncrementerDigit::increment(double duration)
{
    if (!rolls_ || !end_ || end_->isVisible())
        return;
    end_->setVisible(true);
    clock_.tween(end_, duration, {.y = size_.height() - end_->height(), .ease = Ease::Out});
    if (start_)
        clock_.tween(start_, duration, {.y = size_.height(), .ease = Ease::Out, .onComplete = [start = start_.get()] {
                                            start->setVisible(false);
                                        }});
}

// Members are initialized in the header's order, and naturalWidth_ must stay declared before
// scale_: fittingScale() writes it through a reference, and a later initializer would set it back
// to 0. textures_ in turn needs the finished scale_. The digits are drawn at that scale, whereas
// the separator is scaled as an object.
HeadsUpScoreIncrementer::HeadsUpScoreIncrementer(display::Animator& parentClock, int leftStart, int leftEnd,
                                                 int rightStart, int rightEnd, double maxWidth)
    : separator_(ResultsAssets::getFixed("HeadsUpScoreIncrementerSeparator"))
    , scale_(fittingScale(leftStart, leftEnd, rightStart, rightEnd, maxWidth, separator_->width(), naturalWidth_))
    , textures_(leftStart, leftEnd, rightStart, rightEnd, scale_ * App::scale)
{
    setTouchable(false);
    clock_.attach(parentClock);
    separator_->setScale(scale_);
    left_ = makeCells(leftStart, leftEnd, true);
    addChild(separator_);
    right_ = makeCells(rightStart, rightEnd, false);
    layOut(maxWidth);
}

/// A side's cells pair the start's characters with the end's, the start padded with blanks towards the outside.
HeadsUpScoreIncrementer::Cells HeadsUpScoreIncrementer::makeCells(int start, int end, bool alignRight)
{
    // From 9 to 10 the left start becomes " 9", with cells blank to 1 and 9 to 0; the right start
    // becomes "9 ", with cells 9 to 1 and blank to 0. Since an end is not below its start, the
    // loop over the end's characters covers the start too.
    const QString endText = QString::number(end);
    const QString startText = alignRight ? QString::number(start).rightJustified(endText.size(), ' ')
                                         : QString::number(start).leftJustified(endText.size(), ' ');
    const auto region = [this](QChar character) {
        return character.isDigit() ? textures_.getTexture(character.digitValue()) : nullptr;
    };
    Cells cells;
    for (qsizetype i = 0; i < endText.size(); ++i)
        cells.push_back(
            add<HeadsUpScoreIncrementerDigit>(clock_, region(startText.at(i)), region(endText.at(i)), scale_));
    return cells;
}

void HeadsUpScoreIncrementer::layOut(double maxWidth)
{
    const double cellWidth = dp(HeadsUpScoreIncrementerDigit::DESIGN_WIDTH) * scale_;
    const double rowHeight = std::max({left_.front()->height(), separator_->height(), right_.front()->height()});
    double x = (maxWidth - naturalWidth_ * scale_) / 2;
    // The natural width counts the longer side twice. With 1 cell on the left and 2 on the right,
    // the row therefore starts one cell further in; a shorter right side just leaves its room
    // empty.
    if (right_.size() > left_.size())
        x += static_cast<double>(right_.size() - left_.size()) * cellWidth;
    const auto place = [&](display::Object& piece) {
        // Pieces stand on a common bottom line, as the separator and the cells may differ in
        // height.
        piece.setPosition(x, rowHeight - piece.height());
        x += piece.width();
    };
    for (const auto& cell : left_)
        place(*cell);
    x += dp(GAP) * scale_;
    place(*separator_);
    x += dp(GAP) * scale_;
    for (const auto& cell : right_)
        place(*cell);
    setSize(maxWidth, rowHeight);
}

void HeadsUpScoreIncrementer::increment(std::function<void()> onComplete)
{
    SoundManager::play(HeadsUpMatchScoreIncrementSnd, INCREMENT_VOLUME);
    for (const Cells* side : {&left_, &right_})
        for (const auto& cell : *side)
            cell->increment(INCREMENT_DURATION);
    if (onComplete)
        clock_.after(INCREMENT_DURATION, std::move(onComplete));
}

void HeadsUpScoreIncrementer::onDispose()
{
    clock_.detach();
    textures_.dispose();
    ui::Control::onDispose();
}

} // namespace brivio
