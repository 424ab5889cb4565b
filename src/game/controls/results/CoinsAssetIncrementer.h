#pragma once

#include "game/Design.h"
#include "game/assets/Sounds.h"
#include "platform/ui/Label.h"

namespace brivio {

class CoinsAssetDisplayer;

/// The player's coins going up by a game's earnings, with a badge that reads the gain. The widget shows only what this
/// control counts, not the balance.
class CoinsAssetIncrementer : public ui::Control {
public:
    static constexpr double GAP = 40; // design pixels, from the widget to the badge
    static constexpr double SHOW_DURATION = 0.2;
    static constexpr double INCREMENT_DELAY = 0.2;
    static constexpr double INCREMENT_DURATION = 0.8;
    static constexpr int MAX_STEPS = 10;
    static constexpr double HIDE_DELAY = 0.1;
    static constexpr double HIDE_DURATION = 0.2;

    /// The end is never below the start.
    CoinsAssetIncrementer(int startValue, int endValue, SoundClass stepSound);

    /// Counts up and then calls back, once. With nothing to count it calls back before returning.
    void start(std::function<void()> onComplete = {});

    [[nodiscard]] int shownValue() const;

private:
    void step(int value);
    void hideBadge(std::function<void()> onComplete);
    [[nodiscard]] std::vector<ui::ObjectPtr> badgeParts() const;

    int startValue_;
    int endValue_;
    SoundClass stepSound_;
    Ptr<CoinsAssetDisplayer> coins_;
    ui::ObjectPtr badge_;
    Ptr<ui::Label> label_;
};

} // namespace brivio
