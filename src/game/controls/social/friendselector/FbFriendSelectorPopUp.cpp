/*
 * Lists Facebook friends with check boxes and hands the ticked ids to a callback. The constructor
 * fixes the ids, and each row is built on request from its index. A friend's box is made with the
 * first such row and then kept by id, so a tick outlives the row that shows it. The selection is
 * not stored anywhere else: selectedIds reads the boxes, and the footer's state is worked out from
 * it.
 */
#include "game/controls/social/friendselector/FbFriendSelectorPopUp.h"

#include "game/assets/Assets.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/controls/player/Avatar.h"
#include "game/controls/player/AvatarFacebookPicture.h"
#include "game/data/Friends.h"
#include "game/localization/getLS.h"
#include "game/model/Player.h"
#include "game/theme/ListsTheme.h"
#include "platform/amf/Json.h"

namespace brivio {

QString FbFriendDescriptor::fbId() const
{
    return amf::textOf(friendData["id"]);
}

// Rows stand for the same friend when their ids match, whatever else differs; a descriptor of
// another type is never equal.
bool FbFriendDescriptor::isEqual(const Descriptor& other) const
{
    const auto* row = dynamic_cast<const FbFriendDescriptor*>(&other);
    return row && row->fbId() == fbId();
}

bool FbFriendDescriptor::isUpToDate(const Descriptor& other) const
{
    // Only the label counts as a change, so a new picture address alone leaves a row up to date.
    return label == other.label;
}

FbFriendSelectorPopUp::FbFriendSelectorPopUp(const QStringList& fbFriendsIds, ValidateCallback onValidate,
                                             Callback onClose)
    : ListPanelPopUp(std::move(onClose))
    , onValidate_(std::move(onValidate))
{
    for (const QString& id : fbFriendsIds) {
        if (!Friends::getFbFriendOrInvitableFriendWithId(id).isNull())
            fbFriendsIds_ << id;
    }
}

void FbFriendSelectorPopUp::initialize()
{
    setTitle(getTitle());
    ListPanelPopUp::initialize();
    // While the footer is made, updateFooter counts the boxes that exist by then, and a box exists
    // only after getDescriptor has built its row.
    setFooter(getFooterFactory());
}

ui::Objects FbFriendSelectorPopUp::getHeaderRightbutton()
{
    return {ControlFactory::getButton({}, ButtonsTheme::CLOSE_ORANGE, bind(&FbFriendSelectorPopUp::closeBtnHandler))};
}

QString FbFriendSelectorPopUp::getItemRendererName() const
{
    return ListsTheme::POPUP_FBFRIENDLIST_ITEM;
}

QString FbFriendSelectorPopUp::getLastItemRendererName() const
{
    return ListsTheme::POPUP_FBFRIENDLIST_LAST_ITEM;
}

ui::ControlPtr FbFriendSelectorPopUp::footerOf(const ui::Objects& content, bool fills)
{
    const auto footer = ControlFactory::getHGroup(
        content,
        {.gap = 24_dp, .padding = dp({18, 24}), .horizontalAlign = Align::Center, .verticalAlign = Align::Middle});
    footer->setBackground(SecondaryAssets::getScale9("PopUpFooterBG"));
    // Asks for full width on behalf of each child that is a control; other objects keep their own
    // size.
    if (fills) {
        for (const ui::ObjectPtr& child : content) {
            if (const auto control = std::dynamic_pointer_cast<ui::Control>(child))
                control->setPercentSize({.width = 100});
        }
    }
    return footer;
}

ui::ControlPtr FbFriendSelectorPopUp::getFooterFactory()
{
    validateBtn_ = ControlFactory::getButton(getBtnValidateTitle(), ButtonsTheme::GREEN_SMALL,
                                             bind([this] { onValidate_(selectedIds()); }));
    selectAllBtn_ = ControlFactory::getToggleButton(getLS("FBFRIENDSELECTORPOPUP_BTNSELECTALL_LABEL"),
                                                    ButtonsTheme::CHECK_ALL, bind(&FbFriendSelectorPopUp::onSelectAll));
    // Both buttons must exist by now, since updateFooter checks the first alone and then uses
    // both.
    updateFooter();
    return footerOf({validateBtn_, selectAllBtn_}, false);
}

std::shared_ptr<FbFriendDescriptor> FbFriendSelectorPopUp::makeRow(const QString& fbId, bool withPictureUrl) const
{
    const amf::Value found = Friends::getFbFriendOrInvitableFriendWithId(fbId);
    // A bare player that carries just the Facebook id, made for the picture.
    auto player = make<Player>();
    player->fbID = fbId;
    const QString url = withPictureUrl ? amf::textOf(found["picture"]["data"]["url"]) : QString();

    auto row = make<FbFriendDescriptor>();
    row->friendData = found;
    row->icon = make<AvatarFacebookPicture>(player, url, Avatar::DEFAULT_SIZE);
    return row;
}

QString FbFriendSelectorPopUp::shortName(const amf::Value& friendData)
{
    // "Ada" and "Byron" give "Ada B"; an empty last name leaves the space at the end.
    return amf::textOf(friendData["first_name"]) + ' ' + amf::textOf(friendData["last_name"]).left(1);
}

DescriptorPtr FbFriendSelectorPopUp::getDescriptor(int index)
{
    const QString& fbId = fbFriendsIds_.at(index);
    auto row = makeRow(fbId, true);
    const QString name = amf::textOf(row->friendData["name"]);
    row->label = vec::Markup::escape(name.isEmpty() ? shortName(row->friendData) : name);

    // The lookup adds an empty entry for a new id, which is filled below and ticked. Later calls
    // find the box and leave its tick as the player set it.
    auto& box = checkBoxes_[fbId];
    if (!box) {
        box = ControlFactory::getToggleButton({}, ButtonsTheme::CHECKBOX);
        // The handler belongs to the box, so it takes a raw pointer; a shared one would make the
        // box keep itself alive.
        box->onTriggered(this, [this, raw = box.get()] { onCheckBox(*raw); });
        box->setSelected(true);
    }
    row->accessory = box;
    return row;
}

QStringList FbFriendSelectorPopUp::selectedIds() const
{
    QStringList ids;
    // Walks the ids and not the map, whose order is that of its keys. An id without a box counts
    // as not ticked.
    for (const QString& id : fbFriendsIds_) {
        const auto box = checkBoxes_.find(id);
        if (box != checkBoxes_.end() && box->second->isSelected())
            ids << id;
    }
    return ids;
}

void FbFriendSelectorPopUp::onCheckBox(ui::ToggleButton& box)
{
    box.setSelected(!box.isSelected());
    updateFooter();
}

void FbFriendSelectorPopUp::onSelectAll()
{
    const bool selected = !selectAllBtn_->isSelected();
    selectAllBtn_->setSelected(selected);
    for (const auto& [id, box] : checkBoxes_)
        box->setSelected(selected);
    // All boxes now have the same state, so no recount is needed.
    validateBtn_->setEnabled(selected);
}

void FbFriendSelectorPopUp::updateFooter()
{
    // There is no footer yet, or a subclass has made its own without these buttons; a tick then
    // changes just its box.
    if (!validateBtn_)
        return;
    const qsizetype ticked = selectedIds().size();
    validateBtn_->setEnabled(ticked > 0);
    // With five friends listed and four ticked, validating is possible and select-all is off; the
    // fifth tick turns it on.
    selectAllBtn_->setSelected(ticked == fbFriendsIds_.size());
}

} // namespace brivio
