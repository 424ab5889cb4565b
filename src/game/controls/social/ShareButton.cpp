/*
 * Turns the handlers a caller supplies into one share button. The list of networks is settled when
 * the button is made, and a press then does one of three things: opens a callout with an icon for
 * each network, runs the sole network at once, or shows an alert that there is none. In the
 * callout, an icon first closes it and then runs its handler.
 */
#include "game/controls/dialogs/AlertCustom.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/localization/getLS.h"
#include "game/social/Facebook.h"
#include "game/social/Social.h"
#include "game/social/Twitter.h"
#include "game/theme/ButtonsTheme.h"
#include "platform/ui/Callout.h"

namespace brivio {

namespace {

struct ShareMethod {
    const char* style;
    bool isOffered;
    Callback share;
};
using ShareMethods = std::vector<ShareMethod>;

void showPicker(const ShareMethods& methods, const ui::ObjectPtr& origin)
{
    const auto row = ControlFactory::getHGroup({}, {40_dp, {}, Align::Center, Align::Middle}, Clip::Off);
    // The icons are made before the callout exists, so they share this holder, which is filled
    // once the callout is shown. It is weak because the callout's own row holds the icons'
    // handlers.
    const auto callout = std::make_shared<std::weak_ptr<ui::Callout>>();
    for (const ShareMethod& method : methods) {
        row->addChild(ControlFactory::getButton({}, method.style, [callout, share = method.share] {
            callout->lock()->close();
            callIfSet(share);
        }));
    }
    // It takes its place by the size that the row has now.
    *callout = ui::Callout::show(row, origin);
}

} // namespace

Ptr<ui::Button> Social::getShareButton(ShareHandlers handlers, const QString& label, const QString& style,
                                       std::optional<SoundClass> sound)
{
    const ShareMethods all{
        {ButtonsTheme::SOCIAL_FACEBOOK, Facebook::isSupported(), handlers.onShareWithFacebook},
        {ButtonsTheme::SOCIAL_TWITTER, Twitter::isAvailable(), handlers.onShareWithTwitter},
        {ButtonsTheme::SOCIAL_WHATSAPP, bool(handlers.onShareWithWhatsApp), handlers.onShareWithWhatsApp},
        {ButtonsTheme::SOCIAL_EMAIL, bool(handlers.onShareWithEmail), handlers.onShareWithEmail},
    };
    const ShareMethods methods = filtered(all, &ShareMethod::isOffered);
    // A WhatsApp or e-mail handler brings up the picker even for a single network. With Facebook
    // alone and neither handler set, a press shares directly.
    const bool needsPicker = methods.size() > 1 || handlers.onShareWithWhatsApp || handlers.onShareWithEmail;

    auto button = ControlFactory::getButton(label, style.isEmpty() ? ButtonsTheme::BLUE_MEDIUM : style, {}, sound);
    button->onTriggered(button.get(), [methods, needsPicker, button = button.get()] {
        if (needsPicker)
            showPicker(methods, button->shared());
        else if (!methods.empty())
            callIfSet(methods.front().share);
        else
            AlertBlue::show(getLSMarkup("SOCIAL_NO_SHARE_METHOD_SUPPORTED"), {.title = getLS("STD_OUPS")});
    });
    return button;
}

} // namespace brivio
