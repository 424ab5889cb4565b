#pragma once

#include "game/Design.h"
#include "platform/ui/Button.h"
#include "platform/ui/Group.h"
#include "platform/ui/TextInput.h"

namespace brivio {

struct ChatSenderOptions {
    /// Gets whatever has been typed, even nothing. The input is emptied afterwards.
    std::function<void(const QString&)> onSend;
    /// In place of the standard one.
    Ptr<ui::Button> sendBtn;
    bool displayBackground = false;
};

/// A line to type a message on, and the button that sends it.
class ChatMessageSender : public ui::Group {
public:
    explicit ChatMessageSender(ChatSenderOptions options);

    void disableSendBtn(double seconds);

private:
    void initialize() override;
    void send();

    ChatSenderOptions options_;
    Ptr<ui::TextInput> input_;
};

} // namespace brivio
