/*
 * Paints the picture that goes with a shared result. getBitmapData picks a builder by the type of
 * the game; the builder creates a composition from the artwork, fills its named parts with the
 * title, the race and the players, and draws it into a bitmap. Both builders share setRCG for the
 * race and setPlayer for a player's avatar, name, time and flare. The parts are found by name, so
 * the strings here must match the artwork. Turn times are kept in thousandths of a second and
 * shown in seconds.
 */
#include "game/controls/social/share/ShareResultImageComposer.h"

#include "game/art/Art.h"
#include "game/backend/Config.h"
#include "game/data/Categories.h"
#include "game/data/GameData.h"
#include "game/data/Tournaments.h"
#include "game/model/TournamentCup.h"
#include "game/model/TournamentGame.h"
#include "game/model/TournamentWeek.h"
#include "game/model/TwoPlayersGame.h"
#include "platform/vector/BitmapNode.h"
#include "platform/vector/Caption.h"
#include "platform/vector/Timeline.h"

#include <QPainter>
#include <QRegularExpression>

namespace brivio {

namespace {

/// The colour of a theme's title when its category, or the category's colour, is unknown.
constexpr QRgb DEFAULT_TITLE_COLOR = 0x354E59;
constexpr double TRANSLUCENT_ALPHA = 0.7;

// The parts that show one player. These are references into a composition, so a slot must not
// outlive it.
struct Slot {
    vec::Container& avatar;
    vec::Caption& name;
    vec::Caption& time;
    vec::Node& flare;
};

// The colour comes from the stored category with the theme's category id, not from the theme's own
// copy. It must be "0x" and exactly six hex digits: "0xFF8000" loses its first two characters and
// is read in base 16 as red 255, green 128, blue 0. Any other form gives the default.
QColor categoryColor(const Theme& theme)
{
    static const QRegularExpression colorForm(QRegularExpression::anchoredPattern("0x[0-9a-fA-F]{6}"));
    const Ref<Category> stored = theme.category ? Categories::getCategoryById(theme.category->id) : nullptr;
    if (!stored || !colorForm.match(stored->color).hasMatch())
        return QColor::fromRgb(DEFAULT_TITLE_COLOR);
    return QColor::fromRgb(stored->color.mid(2).toUInt(nullptr, 16));
}

// Indexes count from 0 and frames from 1, so index 4 shows frame 5. An index of -1 shows frame 1,
// and one past the end shows the last frame.
void showFrame(vec::Container& avatar, const char* part, int index)
{
    auto& clip = avatar.part<vec::Timeline>(part);
    clip.gotoAndStop(std::clamp(index + 1, 1, clip.totalFrames()));
}

/// Drawn as a still bitmap at 0.7 opacity where it stood, so that the parts do not show through each other.
void makeTranslucent(vec::Container& avatar)
{
    // One unit of margin on each side leaves room for smoothed edges.
    const QRectF area = avatar.bounds().adjusted(-1, -1, 1, 1);
    QImage bitmap(QSizeF(area.size() * avatar.scaleX).toSize(), QImage::Format_ARGB32_Premultiplied);
    bitmap.fill(Qt::transparent);
    // The shift applies before the scale. With a left edge of -51 and a scale of 0.5, a point at
    // -51 lands on pixel 0 and one at 49 on pixel 50.
    vec::draw(avatar, bitmap, QTransform::fromScale(avatar.scaleX, avatar.scaleY).translate(-area.left(), -area.top()));
    auto still = std::make_shared<vec::BitmapNode>(bitmap);
    // The bitmap already has the avatar's scale and becomes its sibling, so only the corner is
    // mapped into the parent's coordinates.
    still->setPosition(avatar.transform().map(area.topLeft()));
    still->alpha = TRANSLUCENT_ALPHA;
    vec::Container* parent = avatar.parent();
    // Inserted at the avatar's own index, which keeps the stacking order among the other children.
    parent->addChildAt(still, parent->indexOf(avatar));
    avatar.visible = false;
}

void setAvatar(vec::Container& avatar, const Ref<Player>& player, bool withBackground = true, bool translucent = false)
{
    // A missing player is drawn with the default look, so each part still gets a definite frame.
    const Player none;
    const Player& shown = player ? *player : none;
    showFrame(avatar, "accessories", shown.avatar.accessory);
    showFrame(avatar, "bgHairs", shown.avatar.hair);
    showFrame(avatar, "eyes", shown.avatar.eyes);
    showFrame(avatar, "faces", shown.avatar.face);
    showFrame(avatar, "hairs", shown.avatar.hair);
    showFrame(avatar, "mouths", shown.avatar.mouth);
    avatar.part("rcgBG").visible = withBackground;
    // Must come last, because it takes a picture of the avatar as it stands; later changes to the
    // parts would not show.
    if (translucent)
        makeTranslucent(avatar);
}

void setPlayer(const Slot& slot, const Ref<Player>& player, std::optional<double> seconds, bool highlighted)
{
    setAvatar(slot.avatar, player, false);
    slot.name.setText(player ? player->name() : QString());
    // No time hides the caption altogether. Otherwise the configured limit itself already counts
    // as a time-out: with a limit of 60, 60.0 reads "Time out" and 59.9 is printed as a time.
    slot.time.visible = seconds.has_value();
    if (seconds) {
        const int most = Config::getInt(Turn::MAX_TURN_TIME);
        slot.time.setText(*seconds >= most ? QString("Time out") : Turn::getPrintableTime(*seconds, "”"));
    }
    slot.flare.visible = highlighted;
}

/// The race as it stood when the fastest turn ended.
void setRCG(vec::Container& rcg, const Ref<Turn>& playerTurn, const RefList<Turn>& opponentTurns)
{
    // The sharing player's turn is used without a check and must exist; opponents' turns may be
    // null.
    RefList<Turn> present{playerTurn};
    for (const Ref<Turn>& turn : opponentTurns) {
        if (turn)
            present.push_back(turn);
    }
    // Turns of 42000, 55000 and 60000 give 42000, and each marker is then placed by the score its
    // player had at that moment.
    double freeze = std::numeric_limits<double>::infinity();
    for (const Ref<Turn>& turn : present)
        freeze = std::min(freeze, turn->getTime());
    const auto place = [&](const QString& marker, const Ref<Turn>& turn, bool translucent) {
        auto& clip = rcg.part<vec::Timeline>(marker);
        // Score 0 stands on frame 1 and score 7 on frame 8; a score beyond the track stays on its
        // last frame.
        clip.gotoAndStop(std::clamp(turn->getScoreAt(freeze) + 1, 1, clip.totalFrames()));
        setAvatar(clip.part<vec::Container>("avatar"), turn->player, true, translucent);
    };
    place("player", playerTurn, false);
    // The markers are numbered by position in the list, so a null turn leaves its own marker
    // unused and does not move the next opponent up. In a two-player game, the second and third
    // markers are taken out if the artwork has them.
    for (int i = 0; i < 3; ++i) {
        const QString marker = QString("opponent%1").arg(i + 1);
        if (const Ref<Turn> turn = itemAt(opponentTurns, i))
            place(marker, turn, true);
        else if (vec::Node* unused = rcg.find(marker))
            unused->parent()->removeChild(*unused);
    }
}

QImage drawBitmapData(const vec::Container& composition)
{
    const QRectF box = composition.bounds();
    // This format has no transparency, so whatever the artwork leaves uncovered comes out white.
    QImage bitmap(box.size().toSize(), QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    // The bounds need not start at 0, so their corner is moved to the first pixel.
    vec::draw(composition, bitmap, QTransform::fromTranslate(-box.left(), -box.top()));
    return bitmap;
}

// The sharing player stands on the left and must not be null. Without an opponent, the right side
// has an empty name, no time and no flare.
QImage getTwoPlayersBitmapData(const TwoPlayersGame& game, const Ref<Player>& player)
{
    const Ref<Player> opponent = game.getOpponent(player);
    const Ref<Turn> playerTurn = game.getTurn(player);
    const Ref<Turn> opponentTurn = opponent ? game.getTurn(opponent) : nullptr;
    const auto composition = art::symbols().create("ShareResultTwoPlayersGame");
    setRCG(composition->part<vec::Container>("rcg"), playerTurn, {opponentTurn});
    auto& title = composition->part<vec::Caption>("themeTxt");
    title.setText(game.theme ? game.theme->name : QString());
    title.setColor(game.theme ? categoryColor(*game.theme) : QColor::fromRgb(DEFAULT_TITLE_COLOR));
    const auto slot = [&](const QString& side) {
        return Slot{composition->part<vec::Container>(side + "Avatar"), composition->part<vec::Caption>(side + "Name"),
                    composition->part<vec::Caption>(side + "Time"), composition->part(side + "Flare")};
    };
    setPlayer(slot("left"), player, ShareResultImageComposer::displayTime(playerTurn, opponentTurn),
              player->equivalent(game.winner));
    setPlayer(slot("right"), opponent, ShareResultImageComposer::displayTime(opponentTurn, playerTurn),
              opponent && opponent->equivalent(game.winner));
    return drawBitmapData(*composition);
}

/// Centres two or three players, with gaps between them and the versus mark; four keep the drawn layout.
void layoutVersusGroup(vec::Container& composition, double width, int players)
{
    if (players >= 4)
        return;
    auto& first = composition.part("player1");
    auto& second = composition.part("player2");
    auto& third = composition.part("player3");
    // Size and height are set before anything is measured, since the span below depends on the
    // last player's box.
    second.setScale(1);
    third.setScale(1);
    second.y = first.y;
    third.y = first.y;
    const double gap = players == 3 ? 30 : 60;
    const vec::Node& last = players == 3 ? third : second;
    // The number of gaps: one on each side of the versus mark, and with three players another
    // before the third.
    const int pieces = players == 3 ? 3 : 2;
    const QRectF lastBox = last.boundsInParent();
    const double span = lastBox.right() - first.boundsInParent().left() + pieces * gap;
    // With two players, a width of 800, a first left edge of 100 and a second right edge of 500,
    // the span is 400 + 120 = 520 and the shift 140 - 100 = 40. The first player then starts at
    // 140, and the second, moved by 40 + 120, ends at 660, which leaves 140 on both sides.
    const double shift = (width - span) / 2 - first.boundsInParent().left();
    first.x += shift;
    composition.part("versus").x += shift + gap;
    second.x += shift + 2 * gap;
    if (players == 3)
        third.x += shift + 3 * gap;
}

QImage getTournamentBitmapData(const TournamentGame& game, const Ref<Player>& player)
{
    const Ref<Turn> playerTurn = game.getTurn(player);
    RefList<Player> others;
    RefList<Turn> otherTurns;
    for (const Ref<Player>& other : game.players) {
        // Takes the first three others in the game's order. Their turns are added even when null,
        // so that both lists keep the same indexes.
        if (others.size() < 3 && other && !other->equivalent(player)) {
            others.push_back(other);
            otherTurns.push_back(game.getTurn(other));
        }
    }
    const Ref<TournamentWeek> week = Tournaments::currentWeek();
    const auto round = week ? week->getRoundFromStep(game.tournamentStep) : nullptr;
    const auto championship = week ? week->getChampionshipFromStep(game.tournamentStep) : nullptr;
    const QString title = round && !round->title.isEmpty() ? round->title : championship ? championship->title : "";
    // Chosen apart from the title: a round with a title but no colour of its own takes the
    // championship's colour. Zero or less means that none is set and ends in the default.
    const int color = round && round->titleColor > 0 ? round->titleColor : championship ? championship->titleColor : 0;

    const auto composition = art::symbols().create("ShareResultTournamentGame");
    setRCG(composition->part<vec::Container>("rcg"), playerTurn, otherTurns);
    auto& titleText = composition->part<vec::Caption>("themeTxt");
    titleText.setText(title);
    titleText.setColor(QColor::fromRgb(color > 0 ? QRgb(color) : DEFAULT_TITLE_COLOR));

    // Decides the flare: here it marks a rank whose reward is the next round, not the winner.
    // Without a current week nobody gets it.
    const auto opensNextStep = [&](const Ref<Player>& someone) {
        const int rank = game.getRank(game.getPlayerIndex(someone));
        const auto reward = week ? week->getRankReward(game.tournamentStep, rank) : nullptr;
        return reward && reward->isNextRound();
    };
    const auto fill = [&](int slotNumber, const Ref<Player>& someone, const Ref<Turn>& turn) {
        auto& group = composition->part<vec::Container>(QString("player%1").arg(slotNumber));
        group.visible = someone != nullptr;
        if (!someone)
            return;
        // Each finished turn shows its time here; the rule of displayTime is not applied.
        setPlayer({group.part<vec::Container>("avatar"), group.part<vec::Caption>("playerName"),
                   group.part<vec::Caption>("time"), group.part("flare")},
                  someone, turn && turn->isFinished() ? std::optional(turn->getTime() * 0.001) : std::nullopt,
                  opensNextStep(someone));
    };
    // The sharing player takes the first place, and the others fill places 2 to 4. A place without
    // a player is hidden.
    fill(1, player, playerTurn);
    for (int i = 0; i < 3; ++i)
        fill(i + 2, itemAt(others, i), itemAt(otherTurns, i));
    layoutVersusGroup(*composition, composition->bounds().width(), int(others.size()) + 1);
    return drawBitmapData(*composition);
}

} // namespace

// Gives the seconds to show for a turn, or nothing when it is unfinished or was beaten by a faster
// one. The game's first turn keeps its time in any case. If it reached the end in 40 seconds, a
// second turn of 45 shows no time, while one of 35 or exactly 40 does.
std::optional<double> ShareResultImageComposer::displayTime(const Ref<Turn>& turn, const Ref<Turn>& other)
{
    if (!turn || !turn->isFinished())
        return std::nullopt;
    const double seconds = turn->getTime() * 0.001;
    const Ref<Game> game = turn->getGame();
    if (game && game->getTurnIndex(turn) == 0)
        return seconds;
    if (other && other->isFinished() && other->endReached() && other->getTime() * 0.001 < seconds)
        return std::nullopt;
    return seconds;
}

// The picture is made from the view of the current player. A null game matches neither type and so
// throws like an unknown one.
QImage ShareResultImageComposer::getBitmapData(const Ref<Game>& game)
{
    if (const auto duel = std::dynamic_pointer_cast<TwoPlayersGame>(game))
        return getTwoPlayersBitmapData(*duel, GameData::player);
    if (const auto tournament = std::dynamic_pointer_cast<TournamentGame>(game))
        return getTournamentBitmapData(*tournament, GameData::player);
    throw Error("Unhandled game type !");
}

} // namespace brivio
