/*
 * Puts a text input and a send button in one row and hands the typed text to the caller's
 * callback. The constructor settles which button is used, so disableSendBtn() has one to work on
 * even before initialize() has put it in the row.
 */
#include "game/controls/chat/ChatMessageSender.h"

#include "game/assets/Assets.h"
#include "game/backend/Config.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/device/Device.h"
#include "game/localization/getLS.h"
#include "game/model/ChatMessage.h"

namespace brivio {

ChatMessageSender::ChatMessageSender(ChatSenderOptions options)
    : Group(ui::HorizontalLayout{.gap = 10_dp, .padding = 10_dp, .verticalAlign = Align::Middle})
    , options_(std::move(options))
{
    setClipContent(false);
    if (!options_.sendBtn)
        options_.sendBtn = ControlFactory::getButton(getLS("CHAT_MESSAGE_SENDER_BTN"), ButtonsTheme::CHAT_SENDER);
}

void ChatMessageSender::disableSendBtn(double seconds)
{
    // Only the button is blocked, so typing can go on until the timer enables it again.
    options_.sendBtn->setEnabled(false);
    after(seconds, [this] { options_.sendBtn->setEnabled(true); });
}

void ChatMessageSender::initialize()
{
    if (options_.displayBackground)
        setBackground(AppAssets::getScale9("ChatMessageSenderBG"));

    input_ = addChild(ControlFactory::getTextInput({.prompt = getLSMarkup("CHAT_MESSAGE_SENDER_PROMPT"),
                                                    .maxChars = Config::getInt("CHAT_MESSAGE_MAX_LENGTH"),
                                                    .allowedChars = ChatMessage::ALLOWED_CHARS}));
    input_->setPercentSize({.width = 100});
    // Sentence capitals and automatic correction are asked for on iOS and Android, and turned off
    // elsewhere.
    const bool isPhone = Device::isIos() || Device::isAndroid();
    input_->softKeyboard() = {.capitalizeSentences = isPhone, .autoCorrect = isPhone};

    addChild(options_.sendBtn)->onTriggered(this, &ChatMessageSender::send);
}

void ChatMessageSender::send()
{
    // The callback comes before the input is emptied, or there would be no text left to pass.
    // Without a callback the text is still cleared.
    if (options_.onSend)
        options_.onSend(QString(input_->text()));
    input_->setText({});
}

} // namespace brivio
