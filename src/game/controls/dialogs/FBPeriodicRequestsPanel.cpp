/*
 * Shows a single panel that names the first target, counts the others and offers the bonus on a
 * button. The static functions share one file-wide pointer to the panel, while the callbacks
 * belong to the panel itself. Both buttons take the same path, the caller's callback and then
 * hide(). The name may arrive after the panel is up, from a Facebook lookup, and then fills a
 * label already in place.
 */
#include "game/controls/dialogs/FBPeriodicRequestsPanel.h"

#include "game/App.h"
#include "game/assets/Assets.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/controls/player/Avatar.h"
#include "game/controls/player/AvatarFacebookPicture.h"
#include "game/data/Friends.h"
#include "game/errors/AppError.h"
#include "game/localization/getLS.h"
#include "game/model/Player.h"
#include "game/social/Social.h"
#include "game/theme/ControlThemes.h"
#include "platform/amf/Json.h"
#include "platform/display/Stage.h"
#include "platform/ui/PopUps.h"
#include "platform/vector/TextMarkup.h"

namespace brivio {

namespace {

constexpr double MARGIN = 40;

// May still be set after the panel has left the pop-ups by another way, so isShown() asks PopUps
// as well.
Ptr<FBPeriodicRequestsPanel> shown;

QString fullName(const amf::Value& fbFriend)
{
    return amf::textOf(fbFriend["first_name"]) + ' ' + amf::textOf(fbFriend["last_name"]);
}

} // namespace

void FBPeriodicRequestsPanel::show(const QStringList& targets, int bonusCoins, Callback onSend, Callback onClose)
{
    if (isShown())
        return;
    shown = ui::PopUps::add(make<FBPeriodicRequestsPanel>(targets, bonusCoins, std::move(onSend), std::move(onClose)));
}

// Calls neither callback; those belong to the two buttons. The pointer is emptied before the
// removal, so a repeated call finds nothing to do.
void FBPeriodicRequestsPanel::hide()
{
    if (const auto panel = std::exchange(shown, nullptr); panel && ui::PopUps::isPopUp(panel))
        ui::PopUps::remove(panel, true);
}

bool FBPeriodicRequestsPanel::isShown()
{
    return shown && ui::PopUps::isPopUp(shown);
}

FBPeriodicRequestsPanel::FBPeriodicRequestsPanel(QStringList targets, int bonusCoins, Callback onSend, Callback onClose)
    : Panel(getLS("FB_PERIODIC_REQUEST_TITLE"))
    , targets_(std::move(targets))
    , bonusCoins_(bonusCoins)
    , onSend_(std::move(onSend))
    , onClose_(std::move(onClose))
{
}

void FBPeriodicRequestsPanel::initialize()
{
    setScrollPolicies(ui::ScrollPolicy::Off, ui::ScrollPolicy::Off);
    setLayout(ui::VerticalLayout{.gap = 22_dp, .padding = dp({26, 30, 30}), .horizontalAlign = Align::Center});
    setBackground(SecondaryAssets::getScale9("PopUpBG"));
    // One margin is left on either side: a stage 640 wide at scale 1 gives a panel of 560.
    setWidth(display::stage().width() - 2 * MARGIN * App::scale);
    setHeaderStyleName(HeadersTheme::ALERT_BLUE);
    setLeftItems({ControlFactory::getButton({}, ButtonsTheme::CLOSE_BLUE, bind(&FBPeriodicRequestsPanel::close))});

    addChild(firstTargetRow());
    // The first target has its own row, so three ids leave 2 for the message. A single id leaves
    // 0, and the label is added with empty markup.
    const qsizetype others = targets_.size() - 1;
    const auto message =
        ControlFactory::getMarkupLabel(others > 0 ? getLSMarkup("FB_PERIODIC_REQUEST_MORE", others) : vec::Markup(),
                                       LabelsTheme::FB_PERIODIC_REQUESTS_CONTENT, WordWrap::On);
    message->setPercentSize({.width = 100});
    addChild(message);
    addChild(ControlFactory::getButton("+" + QString::number(bonusCoins_), ButtonsTheme::GREEN_SMALL_COINS_RIGHT,
                                       bind(&FBPeriodicRequestsPanel::send)));
}

ui::ControlPtr FBPeriodicRequestsPanel::firstTargetRow()
{
    const QString fbId = targets_.value(0);
    // A Player made for the picture alone, with just the Facebook id filled in here.
    auto target = make<Player>();
    target->fbID = fbId;
    // Created before the name is looked up, because showName() writes to it, at once for a cached
    // friend and later for one that Facebook has to be asked about.
    nameLbl_ = ControlFactory::getLabel({}, LabelsTheme::FB_PERIODIC_REQUESTS_CONTENT);
    const amf::Value cached = Friends::getFbFriendWithId(fbId);
    if (!cached.isNull())
        showName(cached);
    else
        Social::getUserFromFacebook(fbId, bind(&FBPeriodicRequestsPanel::showName), AppError::getHandler());
    const ui::Objects row{make<AvatarFacebookPicture>(target, QString(), Avatar::DEFAULT_SIZE), nameLbl_};
    return ControlFactory::getHGroup(row,
                                     {.gap = 20_dp, .horizontalAlign = Align::Center, .verticalAlign = Align::Middle});
}

void FBPeriodicRequestsPanel::showName(const amf::Value& fbFriend)
{
    // The label is markup, and the name is the social network's.
    nameLbl_->setMarkup(vec::Markup::escape(fullName(fbFriend)));
}

void FBPeriodicRequestsPanel::send()
{
    // The panel still counts as shown while the callback runs, so a show() made from inside it is
    // ignored. The same holds in close().
    callIfSet(onSend_);
    hide();
}

void FBPeriodicRequestsPanel::close()
{
    callIfSet(onClose_);
    hide();
}

} // namespace brivio
