#pragma once

#include "game/Design.h"
#include "platform/display/Animator.h"
#include "platform/display/Image.h"
#include "platform/ui/Control.h"

namespace brivio {

/// The digits of the four scores of a match-score count-up, drawn once side by side into one texture. A digit always
/// gives the same region.
class HeadsUpScoreIncrementerTextures {
public:
    static constexpr int SUBTEXTURE_GAP = 2; // pixels

    HeadsUpScoreIncrementerTextures(int leftStart, int leftEnd, int rightStart, int rightEnd, double scale);

    /// Null for a digit that none of the scores has.
    [[nodiscard]] display::TexturePtr getTexture(int digit) const;
    void dispose();

private:
    std::array<display::TexturePtr, 10> regions_;
};

/// One digit's window: the old digit drops out of it while the new one drops in from above.
class HeadsUpScoreIncrementerDigit : public display::Container {
public:
    static constexpr double DESIGN_WIDTH = 90;
    static constexpr double DESIGN_HEIGHT = 125;
    static constexpr double GAP = 15; // design pixels above the window, where the new digit waits

    /// A blank has no picture.
    HeadsUpScoreIncrementerDigit(display::Animator& clock, const display::TexturePtr& start,
                                 const display::TexturePtr& end, double scale = 1);

    [[nodiscard]] QRectF localBounds() const override { return {{}, size_}; }
    [[nodiscard]] bool rolls() const { return rolls_; }
    void increment(double duration);

private:
    [[nodiscard]] Ptr<display::Image> addDigit(const display::TexturePtr& texture);

    display::Animator& clock_;
    QSizeF size_;
    double scale_;
    bool rolls_;
    Ptr<display::Image> start_;
    Ptr<display::Image> end_;
};

/// A finished series' match score in large digits, left score, separator, right score; on increment every digit that
/// changes rolls. Its clock runs inside the one it is given.
class HeadsUpScoreIncrementer : public ui::Control {
public:
    static constexpr double GAP = 40; // design pixels on each side of the separator
    static constexpr double INCREMENT_DURATION = 0.35;

    /// Ends are never below starts. The row shrinks as one to fit the maximum width.
    HeadsUpScoreIncrementer(display::Animator& parentClock, int leftStart, int leftEnd, int rightStart, int rightEnd,
                            double maxWidth);

    /// Rolls the digits, and calls back when they have.
    void increment(std::function<void()> onComplete = {});

private:
    using Cells = std::vector<Ptr<HeadsUpScoreIncrementerDigit>>;

    [[nodiscard]] Cells makeCells(int start, int end, bool alignRight);
    void layOut(double maxWidth);
    void onDispose() override;

    display::Animator clock_{this};
    Ptr<display::Image> separator_;
    double naturalWidth_ = 0;
    double scale_;
    HeadsUpScoreIncrementerTextures textures_;
    Cells left_;
    Cells right_;
};

} // namespace brivio
