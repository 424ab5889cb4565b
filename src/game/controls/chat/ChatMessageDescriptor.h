#pragma once

#include "game/controls/chat/ChatBubble.h"

namespace brivio {

/// One message of a conversation, on its sender's side. One that comments on a finished game has the result as its
/// title. The row needs a width.
class ChatMessageDescriptor : public ui::Control {
public:
    ChatMessageDescriptor(Ref<ChatMessage> message, Ref<Player> opponent);

    [[nodiscard]] const Ref<ChatMessage>& message() const { return message_; }

private:
    void initialize() override;
    void draw() override;
    /// Empty for none.
    [[nodiscard]] QString titleText() const;

    Ref<ChatMessage> message_;
    Ref<Player> opponent_;
    bool isOwn_ = false;
    Ptr<ui::Label> title_;
    ui::ControlPtr avatar_;
    Ptr<ChatBubble> bubble_;
    ui::ObjectPtr dateBand_;
    Ptr<ui::Label> date_;
};

} // namespace brivio
