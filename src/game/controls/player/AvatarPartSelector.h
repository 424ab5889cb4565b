#pragma once

#include "platform/ui/Label.h"

#include "game/Design.h"
#include "game/controls/player/AvatarParts.h"
#include "platform/ui/ScrollContainer.h"

namespace brivio {

/// A strip's scroller. It is one page wide, and a finger may drag it anywhere over the neighbours it shows.
class AvatarPartSelectorScrollContainer : public ui::ScrollContainer {
public:
    AvatarPartSelectorScrollContainer();
};

/// One picture of a strip. A tap on it, unless the strip scrolls meanwhile, triggers it with its page.
class AvatarPartSelectorPart : public display::Container {
public:
    AvatarPartSelectorPart(ui::ObjectPtr picture, double width, double height, int pageIndex,
                           std::function<void(int)> onTriggered);

    /// The strip has begun to move: the touch under way is a drag, not a tap.
    void onContainerScroll() { armed_ = false; }
    [[nodiscard]] bool isArmed() const { return armed_; }

private:
    void onDispose() override;
    void touchEnded();

    int pageIndex_;
    std::function<void(int)> onTriggered_;
    bool armed_ = false;
};

/// A strip of the pictures of one part, the selected one in the middle. Dragging it or tapping a neighbour selects.
class AvatarPartSelector : public ui::Control {
public:
    // Design pixels.
    static constexpr double PAGE_SIZE = 150;
    static constexpr double HEIGHT = 110;
    static constexpr double HEIGHT_FIRST = 114;
    static constexpr double HEIGHT_LAST = 114;
    static constexpr double MARGIN = 2;
    /// Seconds that the strip takes to bring a tapped picture to the middle.
    static constexpr double TAP_SCROLL_DURATION = 0.2;

    AvatarPartSelector(AvatarParts::Type partType, std::vector<int> list);

    /// A page index: the part is the list's entry there. Setting it moves the strip at once, and reports nothing.
    [[nodiscard]] int selectedPart() const { return selectedPart_; }
    void setSelectedPart(int page);

    /// The player has changed the selection.
    std::function<void()> onChange;
    // Set before the strip is set up.
    bool isFirst = false;
    bool isLast = false;

    [[nodiscard]] double designHeight() const;

private:
    void initialize() override;
    void draw() override;

    void addCells();
    [[nodiscard]] ui::ObjectPtr pictureOf(int partNumber) const;
    void followScroll();
    void disarmCells();
    void triggerPage(int page);
    void select(int page);

    AvatarParts::Type partType_;
    std::vector<int> list_;
    int selectedPart_ = 0;
    /// Off while a tapped picture is brought to the middle, so that the pages passed on the way are not reported.
    bool followsScroll_ = true;
    /// Only the finger changes the selection by scrolling: setting the page from code does not.
    bool dragged_ = false;
    Ptr<AvatarPartSelectorScrollContainer> strip_;
    std::vector<Ptr<AvatarPartSelectorPart>> cells_;
    /// Names the part that the strip chooses.
    Ptr<ui::Label> caption_;
};

} // namespace brivio
