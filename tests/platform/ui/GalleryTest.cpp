/*
 * Drives the demo screens as a user would: a pilot finds controls by the text they show, taps,
 * types and drags, and the checks read what is then on the stage. The parameterised tests run once
 * per screen size, on a theme and screens set up by the fixture's constructor. The last test gives
 * the pilot its actions as lines of text instead and compares the JSON answers.
 */
#include "platform/ui/Gallery.h"
#include "pilot/Commands.h"
#include "platform/display/Rendering.h"
#include "platform/display/StageTest.h"
#include "platform/runtime/Device.h"

#include <QJsonArray>

#include <sstream>

// GoogleTest finds this by argument-dependent lookup, so it must stay in the global namespace
// beside QSize and not move into the unnamed one below. A failing parameter then reads 640x960.
void PrintTo(QSize size, std::ostream* out)
{
    *out << size.width() << 'x' << size.height();
}

namespace {

class GalleryTest : public test::StageTest, public testing::WithParamInterface<QSize> {
protected:
    // The theme comes before the screens, because a control takes its style when it first reaches
    // the stage.
    GalleryTest()
    {
        runtime::Device::current() = runtime::Device::of(runtime::DeviceKind::Desktop, GetParam());
        gallery::installTheme();
        gallery::open();
    }

    // Set BRIVIO_SHOTS to a folder to keep the pictures.
    void shot(const QString& name)
    {
        const QString folder = qEnvironmentVariable("BRIVIO_SHOTS", sandbox.folder.path());
        // The width in the name keeps the two runs apart: 640-controls.png and 1080-controls.png.
        pilot.shot(QString("%1/%2-%3.png").arg(folder).arg(GetParam().width()).arg(name));
    }

    // Takes fractions of the stage, so that one gesture fits both sizes: at(0.5, 0.9) is (320,
    // 864) on 640x960.
    [[nodiscard]] QPointF at(double x, double y) const { return {x * stage.width(), y * stage.height()}; }
};

TEST_P(GalleryTest, ControlsAnswerToTouchesAndTyping)
{
    pilot.tap("Toggle");
    pilot.tap("Switch");
    pilot.until("Switched on");
    pilot.tap("Password");
    pilot.type("secret");
    pilot.tap("Your name");
    pilot.type("Zoé");
    pilot.key(display::Key::Enter);
    // Tapping by name would wait for the control to become touchable, which a disabled one
    // doesn't, so this taps the bare point.
    pilot.tap(pilot.find("Disabled")->box.center());
    EXPECT_TRUE(pilot.sees("Hello Zoé"));
    // Six bullets for the six letters of "secret": the password is shown masked.
    EXPECT_TRUE(pilot.sees("••••••"));
    pilot.tap("Zoé");
    shot("controls");

    pilot.tap("Hint");
    shot("callout");
    EXPECT_LT(pilot.find("Tap outside to close")->box.bottom(), pilot.find("Hint")->box.top());
    pilot.tap(at(0.5, 0.9));
    EXPECT_FALSE(pilot.sees("Tap outside to close"));

    pilot.tap("Alert");
    shot("alert");
    // The alert is modal, so a control beneath it is still found but can't be touched.
    EXPECT_FALSE(pilot.find("Toggle")->canBeTouched());
    pilot.tap("Yes");
    EXPECT_TRUE(pilot.sees("Confirmed"));
    EXPECT_FALSE(pilot.sees("Question"));
}

TEST_P(GalleryTest, ListsScrollPageAndLoseRows)
{
    pilot.tap("Lists");
    pilot.wait(0.5);
    pilot.drag(at(0.5, 0.9), at(0.5, 0.3), 0.15, true);
    pilot.wait(0.3);
    shot("list");
    pilot.wait(2);
    EXPECT_FALSE(pilot.sees("Row 10"));
    // Bounds the display objects alive after a long scroll, which would climb if rows were made
    // and not reused.
    EXPECT_LT(display::Object::liveCount(), 150);

    pilot.drag(at(0.9, 0.5), at(0.2, 0.5));
    pilot.wait(0.5);
    shot("grouped");
    pilot.tap("Drop");
    EXPECT_FALSE(pilot.sees("Waiting"));
    EXPECT_TRUE(pilot.find("Play")->canBeTouched());

    pilot.key(display::Key::Back);
    pilot.until("Ready");
}

TEST_P(GalleryTest, SurvivesTheMonkey)
{
    pilot.monkey(400, GetParam().width());
    EXPECT_EQ(display::screenshot().size(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Screens, GalleryTest, testing::Values(QSize(640, 960), QSize(1080, 1920)));

using PilotCommandsTest = test::StageTest;

TEST_F(PilotCommandsTest, AnswersEachLineAndStopsAtTheFirstFailure)
{
    gallery::installTheme();
    gallery::open();
    pilot::Commands commands(pilot);
    // The handler gets what follows the command's name, here "x y", and its object is merged with
    // "ok" into the answer.
    commands.addQuery("echo", [](const QString& text) { return QJsonObject{{"text", text}}; });
    std::istringstream script("tap Your name\n\n# a comment\ntype A B\nuntil A B\necho x y\ntap Disabled\nwait 1\n");
    std::ostringstream answers;

    // Eight lines give five answers: the blank line and the comment give none, and "wait 1" isn't
    // reached after the failed tap.
    EXPECT_EQ(commands.run(script, answers), 1);
    EXPECT_EQ(answers.str(), R"({"ok":true}
{"ok":true}
{"ok":true}
{"ok":true,"text":"x y"}
{"error":"Waited in vain for Disabled to be touchable","ok":false}
)");

    const QJsonObject look = commands.execute("look");
    EXPECT_EQ(look["screen"].toString(), "Controls");
    EXPECT_EQ(look["buttons"][0]["label"].toString(), "Alert");
    for (const char* bad : {"fly", "wait soon", "drag 1 2", "key up"})
        EXPECT_FALSE(commands.execute(bad)["ok"].toBool()) << bad;

    test::expectUncaughtErrors(1);
    // Falls due halfway through the second waited below, so the error surfaces as that command's
    // answer.
    stage.after(0.5, [] { throw std::runtime_error("expected"); });
    EXPECT_EQ(commands.execute("wait 1")["error"].toString(), "Uncaught error: expected");
}

} // namespace
