/*
 * Builds two test pages, a coin display that follows a text field and a chat whose messages come
 * from either of two sample players. Both are driven by what the tester types, and nothing is sent
 * anywhere by the code here.
 */
#include "game/controls/chat/ChatMessageDescriptor.h"
#include "game/controls/chat/ChatMessageSender.h"
#include "game/controls/player/CoinsAssetDisplayer.h"
#include "game/data/GameData.h"
#include "game/screens/test/TestData.h"
#include "game/screens/test/TestRoutines.h"
#include "game/screens/test/TestScreen.h"
#include "platform/display/Stage.h"

namespace brivio {

namespace {

void testPlayerDescriptor(TestScreen& screen)
{
    screen.setLayout(ui::VerticalLayout{.gap = 20_dp, .padding = 20_dp, .horizontalAlign = Align::Left});
    const auto coins = screen.add<CoinsAssetDisplayer>(CoinsDisplayOptions{.value = 100, .autoUpdate = false});
    auto* input = screen.addChild(ControlFactory::getTextInput({.prompt = "Coins"_markup})).get();
    input->setWidth(display::stage().width() / 2);
    input->addEventListener(ui::CHANGE, input, [coins, input] { coins->setValue(toInt(input->text().toDouble())); });
}

void testChat(TestScreen& screen)
{
    const auto cast = testdata::standardCast(testdata::Names::On);
    GameData::player = cast[0];
    const auto addRow = [&screen, cast](const QString& text) {
        if (text.isEmpty())
            return;
        // The sender is drawn at random so that both sides of a conversation turn up. The other
        // player is 1 - from: sender 1 writes to player 0, and sender 0 to player 1.
        const int from = testdata::drawsAbove(0.5) ? 0 : 1;
        screen.add<ChatMessageDescriptor>(make<ChatMessage>(cast[from], cast[1 - from], text, runtime::Clock::now()),
                                          cast[1]);
    };
    screen.setFooter(make<ChatMessageSender>(ChatSenderOptions{.onSend = addRow, .displayBackground = true}));
}

} // namespace

TestRoutines playerRoutines()
{
    return {{"testPlayerDescriptor", testPlayerDescriptor}, {"testChat", testChat}};
}

} // namespace brivio
