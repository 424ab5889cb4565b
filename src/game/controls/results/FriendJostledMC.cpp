/*
 * Stages an overtaking on a results clip: two figures start side by side and move to the middle,
 * the player above the friend, and then a headline pops up. The constructor sets the starting
 * poses; jostle() queues all the phases at once, with delays counted from the same moment. They
 * are 0.4 s of moving, 0.4 s of jostling and, outside the tournament, 0.3 s for each of the two
 * ranks. crown_ stays null in a tournament or off the podium, and moveCrown() then does nothing.
 */
#include "game/controls/results/FriendJostledMC.h"

#include "game/assets/Assets.h"
#include "game/assets/SoundManager.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/localization/getLS.h"
#include "game/model/Player.h"

namespace brivio {

namespace {

using display::Ease;

constexpr double HEADLINE_Y = 60;
/// Between the two names while the figures stand side by side.
constexpr double NAMES_GAP = 30;
/// The back-out with which the headline grows goes this far past its size before it settles.
constexpr double BACK_OUT_PEAK = 1.1;
/// A headline that would be narrowed more than this takes two lines, in smaller letters where it needs more.
constexpr double LEAST_NARROWING = 0.8;
constexpr int MOST_LINES = 2;

/// By the player's new place.
constexpr std::array PODIUM_HEADLINES{"FRIEND_JOSTLED_RANKINGS_GOLD", "FRIEND_JOSTLED_RANKINGS_SILVER",
                                      "FRIEND_JOSTLED_RANKINGS_BRONZE"};

bool isOnPodium(int rank)
{
    return rank >= 0 && rank < std::ssize(PODIUM_HEADLINES);
}

QString headline(bool isTournament, int playerRank, const Ref<Player>& friendPlayer)
{
    if (isTournament)
        return getLS("FRIEND_JOSTLED_TOURNAMENT");
    if (!isOnPodium(playerRank))
        return getLS("FRIEND_JOSTLED_RANKINGS");
    return getLS(PODIUM_HEADLINES.at(playerRank), friendPlayer->name());
}

} // namespace

FriendJostledMC::FriendJostledMC(double width, double height, const Ref<Player>& player,
                                 const Ref<Player>& friendPlayer, bool isTournament, int playerRank, int friendRank)
    : ResultsMC(width, height, "ResultsRetryBG")
    , isTournament_(isTournament)
    , friend_(add<FriendJostledAvatar>(friendPlayer, false, friendRank))
    , player_(add<FriendJostledAvatar>(player, true, playerRank))
    , headline_(addChild(ControlFactory::getLabel(headline(isTournament, playerRank, friendPlayer),
                                                  LabelsTheme::RESULTS_FRIEND_JOSTLED)))
{
    player_->setPosition(width / 3, center().y());
    friend_->setPosition(2 * width / 3, center().y());
    // The figures' centres are a third of the width apart, so two centred names of this width
    // still leave NAMES_GAP between them.
    for (const auto& figure : {player_, friend_})
        figure->setNameRoom(width / 3 - dp(NAMES_GAP));
    headline_->setVisible(false);
    if (!isTournament && isOnPodium(playerRank)) {
        crown_ = addCentered(AppAssets::getFixed(QString("RankingCrown%1Big").arg(playerRank)),
                             friend_->position() - QPointF(0, dp(CROWN_Y_OFFSET)));
    }
}

void FriendJostledMC::jostle(std::function<void()> onComplete)
{
    prepareHeadline();
    SoundManager::play(FriendJostledMoveSnd);
    player_->tween(MOVE_DURATION, {.x = center().x(), .y = clipHeight() / 3, .ease = Ease::InBack});
    friend_->tween(MOVE_DURATION, {.x = center().x(), .y = 2 * clipHeight() / 3, .ease = Ease::InBack});
    moveCrown();

    after(MOVE_DURATION, [this] {
        // The figures now stand one above the other, so a name may take the whole inner width.
        for (const auto& figure : {player_, friend_})
            figure->setNameRoom(innerWidth());
        SoundManager::play(FriendJostledJostleSnd);
        player_->jostle(JOSTLE_DURATION);
        headline_->setVisible(true);
    });
    // prepareHeadline() may have narrowed the headline, so its x scale is kept as the tween's
    // target before the scale is zeroed.
    const double scaleX = headline_->scaleX();
    headline_->setScale(0);
    headline_->tween(JOSTLE_DURATION, {.scaleX = scaleX, .scaleY = 1, .ease = Ease::OutBack, .delay = MOVE_DURATION});

    const double end = MOVE_DURATION + JOSTLE_DURATION;
    if (!isTournament_) {
        after(end, [this] { player_->showRank(RANK_DURATION); });
        after(end + RANK_DURATION, [this] { friend_->showRank(RANK_DURATION); });
    }
    // At 0.8 s in a tournament, otherwise at 0.8 + 2 * 0.3 = 1.4 s, when the second rank has slid
    // out.
    if (onComplete)
        after(isTournament_ ? end : end + 2 * RANK_DURATION, std::move(onComplete));
}

double FriendJostledMC::innerWidth() const
{
    return clipWidth() - 2 * dp(PADDING);
}

void FriendJostledMC::prepareHeadline()
{
    // So that it stays inside the padding while it grows, too.
    const double room = innerWidth() / BACK_OUT_PEAK;
    headline_->validate();
    // With a room of 500, a width of 600 gives 480 and stays on one line, narrowed later to 500 /
    // 600 = 0.83; a width of 700 gives 560 and is broken.
    if (headline_->width() * LEAST_NARROWING > room)
        breakHeadline(room);
    const double width = headline_->width();
    const double height = headline_->height();
    headline_->setPivot(width / 2, height / 2);
    // The centre is normally at HEADLINE_Y, but a tall headline moves down until its top keeps the
    // padding.
    headline_->setPosition(center().x(), std::max(dp(HEADLINE_Y), dp(PADDING) + height / 2));
    headline_->setScale(width > room ? room / width : 1, 1);
}

void FriendJostledMC::breakHeadline(double width)
{
    vec::TextFormat format = headline_->textFormat();
    // Sizes are tried on a separate text block, so the label itself changes once. The loop gives
    // up at size 1 even if the text still needs more lines.
    while (format.size > 1 && vec::TextBlock(headline_->text(), format, width).lineCount() > MOST_LINES)
        format.size -= dp(1);
    headline_->setTextFormat(format);
    headline_->setWordWrap(true);
    headline_->setWidth(width);
    headline_->validate();
}

void FriendJostledMC::moveCrown()
{
    if (!crown_)
        return;
    // The y is the player's final one less the offset that the crown had above the friend, so it
    // arrives over the player's head.
    crown_->tween(MOVE_DURATION,
                  {.x = 1.5 * center().x(),
                   .y = clipHeight() / 3 - dp(CROWN_Y_OFFSET),
                   .rotation = radians(CROWN_ROTATION),
                   .ease = Ease::Out});
    // Takes over as the first tween ends, tilting the crown from 20 to -20 degrees and settling it
    // left of the player's centre.
    crown_->tween(JOSTLE_DURATION,
                  {.x = center().x() - dp(CROWN_END_X_OFFSET),
                   .rotation = radians(CROWN_END_ROTATION),
                   .ease = Ease::OutBack,
                   .delay = MOVE_DURATION});
}

} // namespace brivio
