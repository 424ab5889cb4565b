/*
 * Drives one text field on a test stage by typed text, key presses, taps and drags, then checks
 * the text, clipboard and focus that result. The fixture adds the field and gives it the focus
 * before each test, so keys and typed text reach it without a tap. The steps within a test build
 * on each other: the caret, selection and clipboard left by one line are the starting point of the
 * next.
 */
#include "platform/ui/TextInput.h"
#include "platform/display/StageTest.h"

#include <QClipboard>
#include <QGuiApplication>

using display::Key;

namespace {

class TextInputTest : public test::StageTest {
protected:
    TextInputTest()
    {
        input.setTextFormat({.font = "Lato", .size = 30});
        input.setWidth(300);
        input.setFocus();
    }

    void press(std::initializer_list<Key> keys, bool shift = false)
    {
        for (const Key key : keys)
            stage.input().keyDown(key, shift);
    }

    ui::TextInput& input = *stage.add<ui::TextInput>();
};

TEST_F(TextInputTest, PastedTextIsFilteredLikeTypedText)
{
    const struct {
        QString allowed;
        // Zero sets no limit. The limit counts UTF-16 units: the lemon takes two, so "a🍋" needs
        // three and a limit of 2 keeps just the a, not half a lemon.
        int maxChars;
        QString entered;
        QString kept;
    } cases[] = {
        {"", 0, "one\ntwo\t<b>", "onetwo<b>"},
        {"a-c0-9", 0, "abd-Z42", "ab42"},
        {"a\\-c\\\\", 0, "ab-c\\", "a-c\\"},
        {"a-z", 3, "1a2b3c4d", "abc"},
        {"", 2, "a🍋", "a"},
    };
    for (const auto& [allowed, maxChars, entered, kept] : cases) {
        input.setRestrict(allowed);
        input.setMaxChars(maxChars);
        input.setText({});
        pilot.type(entered);
        EXPECT_EQ(input.text(), kept);

        QGuiApplication::clipboard()->setText(entered);
        // Selecting all first makes the paste replace the typed text, so a field already filled to
        // its limit still has room.
        press({Key::SelectAll, Key::Paste});
        EXPECT_EQ(input.text(), kept);
    }
}

TEST_F(TextInputTest, KeysEditWholeCharactersAndPasswordsAreNotCopied)
{
    pilot.type("ab🍋cd");
    // Two steps left put the caret behind the lemon. Backspace removes it whole, giving "abcd",
    // and Home with Delete takes the a.
    press({Key::Left, Key::Left, Key::Backspace, Key::Home, Key::Delete});
    EXPECT_EQ(input.text(), "bcd");
    // With shift held, the caret selects "bc" from the start; cutting leaves "d", and pasting at
    // the end gives "dbc".
    press({Key::Right, Key::Right}, true);
    press({Key::Cut, Key::End, Key::Paste});
    EXPECT_EQ(input.text(), "dbc");

    input.setDisplayAsPassword(true);
    press({Key::SelectAll, Key::Copy});
    // The clipboard still holds what was cut above, so copying from the password field changed
    // nothing.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "bc");
}

TEST_F(TextInputTest, ACompositionShowsButIsNoTextUntilCommitted)
{
    input.addEventListener(ui::CHANGE, this, note("change"));
    stage.input().composeText("e");
    pilot.nextFrame();
    EXPECT_TRUE(pilot.sees("e"));
    EXPECT_EQ(input.text(), "");
    pilot.type("é");
    EXPECT_TRUE(pilot.sees("é"));
    // The log holds a single entry: composing dispatched no change event, committing dispatched
    // one.
    EXPECT_EQ(takeLog(), "change");
}

TEST_F(TextInputTest, TheFingerPlacesTheCaretSelectsAndTakesTheFocusAway)
{
    pilot.type("end");
    pilot.tap(1, 15);
    pilot.type("the ");
    EXPECT_EQ(input.text(), "the end");
    // Dragging from right to left selects the whole text, so the typed word replaces it instead of
    // joining it.
    pilot.drag({290, 15}, {0, 15});
    pilot.type("new");
    EXPECT_EQ(input.text(), "new");

    EXPECT_FALSE(stage.input().keyDown(Key::Back));
    pilot.tap(300, 500);
    EXPECT_FALSE(input.hasFocus());
}

} // namespace
