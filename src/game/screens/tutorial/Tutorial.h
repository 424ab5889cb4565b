#pragma once

#include "game/Design.h"
#include "game/model/ChallengeGame.h"
#include "game/model/HeadsUpGame.h"
#include "platform/display/Animator.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/ui/Control.h"

#include <optional>

namespace brivio {

class HighlightDescriptor;
class HighlightOverlay;

/// One scripted run of the first-launch tutorial: a heads-up turn against a made-up opponent, its result and a tour of
/// a mock home screen. It sends nothing to the backend, and keeps the player's coins apart while it lasts. It also
/// owns the dimming, the highlights and the arrows that the scripted screens point with.
class Tutorial {
public:
    static constexpr double OVERLAY_ALPHA = 0.5;
    /// Design pixels between the point that an arrow shows and its tip.
    static constexpr double ARROW_DISTANCE = 20;

    /// The run began without a signed-in player, and plays with a made-up one.
    static inline bool isAnonymous = false;
    /// It was played to its end before the player signed up.
    static inline bool anonymousTutorialFinished = false;

    static void start();
    /// While a signed-in player replays the run, their record shows the run's own money: this is what they hold, and
    /// what the record holds again at the end. Empty when no such run is on.
    [[nodiscard]] static std::optional<int> signedInPlayersCoins();
    /// Undoes what the run changed on the player, and leaves the flow from that screen.
    static void end(const ui::Control& from);

    // The run's own money: no event, no backend, no floor.
    static void earnCoins(int amount);
    static void spendCoins(int amount);

    /// New records at each call, and a new look for the opponent.
    [[nodiscard]] static Ref<HeadsUpGame> getFakeHeadsUp();
    [[nodiscard]] static Ref<ChallengeGame> getFakeChallenge();
    [[nodiscard]] static RefList<Player> getFinaleChampions();
    [[nodiscard]] static RefList<Player> getLevel2Champions();
    [[nodiscard]] static RefList<Player> getLevel1Champions();
    [[nodiscard]] static QString getLevel1AccessoryLabel();

    /// A black quad at half opacity, for the caller to size and show.
    [[nodiscard]] static Ptr<display::Quad> overlayFactory();
    /// Puts `target` where `source` stands, as seen from `container`, with the size of its bounds there.
    static void duplicatePosition(display::Object& source, display::Object& target, const display::Object& container);

    /// Dims the stage but for one window, at once, in the pop-up layer.
    static Ptr<HighlightOverlay> highlight(HighlightDescriptor& descriptor);
    /// One full-width band per window, from the top of the stage down; the windows must not overlap vertically.
    /// Sorts the descriptors, and returns the bands in that order.
    static std::vector<Ptr<HighlightOverlay>> highlightGroup(std::vector<HighlightDescriptor>& descriptors);
    static void removeHighlights();
    /// An arrow outside `target` that points at its centre from `angle` (radians, clockwise; 0 points up from below).
    static Ptr<display::Image> addPointer(const Ptr<display::Object>& target, double angle,
                                          display::Container& container, double trackDelay = -1);
    /// Draws an arrow of `addPointer` smaller, its tip as far from what it points at as at full size.
    static void shrinkPointer(display::Image& arrow, double scale);
    static void removePointers();

private:
    static void prepareSignedInPlayer(Player& player);
    static void prepareAnonymousPlayer();
    static void placePointer(display::Image& arrow, display::Object& target, double angle);

    static inline Ref<Player> player;
    static inline int coinsBeforeTutorial = 0;
    static inline Ref<Player> opponent;
    static inline bool hasDefaultAvatar = false;

    static inline std::vector<Ptr<display::Image>> pointers;
    static inline std::vector<display::Animation> pointerTrackers;
    static inline std::vector<Ptr<HighlightOverlay>> highlights;
    static inline std::vector<display::Animation> highlightTrackers;
};

} // namespace brivio
