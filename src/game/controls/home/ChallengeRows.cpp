/*
 * Fills two kinds of home row about a challenge: one that follows the player's own challenge, and
 * one that offers somebody else's. The first is refreshed in place through show(), which compares
 * the new opponent and state with the stored ones and replaces the icon or the accessory when they
 * differ. The second is filled once, in its constructor. Both write the theme's name through
 * coloredThemeName().
 */
#include "game/controls/home/ChallengeRows.h"

#include "game/controls/factory/ControlFactory.h"
#include "game/controls/player/Avatar.h"
#include "game/controls/theme/ThemeIcon.h"
#include "game/data/Categories.h"
#include "game/data/GameData.h"
#include "game/localization/getLS.h"
#include "platform/vector/TextMarkup.h"

#include <QRegularExpression>

namespace brivio {

namespace {

constexpr double accessoryWidth = 193;

ui::ObjectPtr linkedAvatar(const Ref<Player>& player)
{
    return make<Avatar>(player, AvatarOptions{.linkToProfile = true});
}

ui::ObjectPtr waitingLabel(int stake)
{
    const auto label =
        ControlFactory::getLabel(getLS("HOME_CHALLENGES_WAITING", stake), LabelsTheme::HOME_LIST_BOLD_BIG);
    label->setWidth(dp(accessoryWidth));
    return label;
}

} // namespace

vec::Markup coloredThemeName(const Theme& theme)
{
    // The whole string has to match: "0x1A2B3C" becomes "#1A2B3C", while "0x1A2B" or an empty
    // string gives a font tag without a colour.
    static const QRegularExpression colorForm(QRegularExpression::anchoredPattern("0x[0-9a-fA-F]{6}"));
    // The stored category wins over the one the theme carries, which serves when the lookup finds
    // nothing.
    const Ref<Category> stored = theme.category ? Categories::getCategoryById(theme.category->id) : nullptr;
    const Ref<Category> category = stored ? stored : theme.category;
    const bool hasColor = category && colorForm.match(category->color).hasMatch();
    const QString color = hasColor ? "#" + category->color.mid(2) : QString();
    const vec::Markup open = hasColor ? vec::Markup::format(R"(<font color="{0}">)"_markup, color) : "<font>"_markup;
    // The name is escaped because it is plain text put between tags.
    return open + vec::Markup::escape(theme.name) + "</font>"_markup;
}

HomePlayerChallengeDisplayer::HomePlayerChallengeDisplayer(
    std::function<void(const Ref<ChallengeGame>&, ChallengeState)> onButton)
    : onButton_(std::move(onButton))
{
}

void HomePlayerChallengeDisplayer::show(const Ref<ChallengeGame>& challenge)
{
    challenge_ = challenge;
    const Ref<Player> opponent = challenge->getOpponent(GameData::player);
    // The icon is made at the first call, and again when an opponent appears, changes or goes. An
    // equivalent opponent keeps the present avatar.
    if (!icon() || (opponent ? !opponent->equivalent(opponent_) : opponent_ != nullptr))
        setIcon(opponent ? linkedAvatar(opponent) : make<ThemeIcon>(challenge->theme));
    // Set before the texts, because bottomText() reads it.
    opponent_ = opponent;

    // state_ is empty before the first call, so makeAccessory() then runs whatever the state. The
    // exchange stores the new state first, because makeAccessory() reads it through state().
    if (const ChallengeState state = Challenges::getState(challenge); std::exchange(state_, state) != state)
        setAccessory(makeAccessory());
    setTextTop(coloredThemeName(*challenge->theme));
    setTextBottom(bottomText());
}

ui::ObjectPtr HomePlayerChallengeDisplayer::makeAccessory()
{
    const auto button = [this](const char* style, const QString& label = {}) {
        // The challenge and the state are read at the tap, so a button that outlives several
        // show() calls reports the latest challenge.
        return ControlFactory::getButton(label, style, [this] { onButton_(challenge_, state()); });
    };
    switch (state()) {
    case ChallengeState::LOCKED: return button(ButtonsTheme::HOME_PLAY);
    case ChallengeState::EXPIRED: return button(ButtonsTheme::HOME_EXPIRED);
    case ChallengeState::OVERDUE: return button(ButtonsTheme::HOME_OVERDUE);
    case ChallengeState::FINISHED: return button(ButtonsTheme::ORANGE_SMALL_COINS, QString::number(challenge_->stake));
    case ChallengeState::WAITING: return waitingLabel(challenge_->stake);
    default: return nullptr;
    }
}

QString HomePlayerChallengeDisplayer::bottomText() const
{
    if (state() != ChallengeState::WAITING)
        return opponent_ ? "vs. " + opponent_->name() : QString();
    // The time is shown only while it is above zero; otherwise the line is empty.
    const Ref<Turn> turn = challenge_->getTurn(GameData::player);
    return turn->getTime() > 0 ? getLS("HOME_CHALLENGES_WAITING_TIME", turn->getPrintableTime()) : QString();
}

HomeChallengeToFaceDisplayer::HomeChallengeToFaceDisplayer(Ref<ChallengeGame> challenge, Callback onPickUp)
    : challenge_(std::move(challenge))
{
    // The first player counts as the creator, so the challenge must have at least one.
    const Ref<Player> creator = challenge_->players.at(0);
    setIcon(linkedAvatar(creator));
    setTextTop(coloredThemeName(*challenge_->theme));
    setNameBottom(creator->name());
    setAccessory(ControlFactory::getButton(QString::number(challenge_->stake), ButtonsTheme::GREEN_SMALL_COINS,
                                           std::move(onPickUp)));
}

} // namespace brivio
