#pragma once

#include "game/controls/dialogs/ListPanelPopUp.h"
#include "game/model/BackendError.h"

#include "game/Design.h"
#include "platform/ui/Button.h"

namespace brivio {

/// One friend of a selector: the social network's object for the friend, whose "id" is the Facebook id.
struct FbFriendDescriptor : Descriptor {
    amf::Value friendData;

    [[nodiscard]] QString fbId() const;
    [[nodiscard]] bool isEqual(const Descriptor& other) const override;
    [[nodiscard]] bool isUpToDate(const Descriptor& other) const override;
};

/// A list of Facebook friends to pick, each ticked at first, with a validate button and a select-all toggle. It only
/// reports the choice: it stays open until its flow hides it or the player closes it.
class FbFriendSelectorPopUp : public ListPanelPopUp {
public:
    using ValidateCallback = ResultCallback<QStringList>;

    /// Friends who are on neither friends list are left out: there is nothing to show of them.
    FbFriendSelectorPopUp(const QStringList& fbFriendsIds, ValidateCallback onValidate, Callback onClose);

    /// Those listed, in the order given.
    [[nodiscard]] const QStringList& fbFriendsIds() const { return fbFriendsIds_; }
    /// The ticked ones, in list order.
    [[nodiscard]] QStringList selectedIds() const;

protected:
    [[nodiscard]] virtual QString getTitle() const = 0;
    [[nodiscard]] virtual QString getBtnValidateTitle() const = 0;
    [[nodiscard]] virtual ui::ControlPtr getFooterFactory();

    [[nodiscard]] int getCountDescriptors() const override { return static_cast<int>(fbFriendsIds_.size()); }
    [[nodiscard]] DescriptorPtr getDescriptor(int index) override;
    [[nodiscard]] ui::Objects getHeaderLeftbutton() override { return {}; }
    [[nodiscard]] ui::Objects getHeaderRightbutton() override;
    [[nodiscard]] QString getItemRendererName() const override;
    [[nodiscard]] QString getLastItemRendererName() const override;
    [[nodiscard]] ui::ScrollPolicy getVerticalScrollPolicy() const override { return ui::ScrollPolicy::Auto; }
    void initialize() override;

    /// A row with the friend's picture, at its address when `withPictureUrl` and the object has one.
    [[nodiscard]] std::shared_ptr<FbFriendDescriptor> makeRow(const QString& fbId, bool withPictureUrl) const;
    /// The first name and the initial of the last.
    [[nodiscard]] static QString shortName(const amf::Value& friendData);
    [[nodiscard]] static ui::ControlPtr footerOf(const ui::Objects& content, bool fills);

    QStringList fbFriendsIds_;

private:
    void onCheckBox(ui::ToggleButton& box);
    void onSelectAll();
    void updateFooter();

    ValidateCallback onValidate_;
    std::map<QString, Ptr<ui::ToggleButton>> checkBoxes_;
    Ptr<ui::Button> validateBtn_;
    Ptr<ui::ToggleButton> selectAllBtn_;
};

} // namespace brivio
