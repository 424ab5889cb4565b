#pragma once

#include "game/data/GameData.h"
#include "game/screens/Screens.h"
#include "journeys/support/GamePilot.h"
#include "journeys/support/Playing.h"
#include "platform/runtime/Device.h"
#include "server/support/LocalServer.h"
#include "support/Printers.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

namespace brivio {

/// The real game against the real server, in one process and on one clock.
///
/// To look at what the journeys draw, name a folder in BRIVIO_SHOTS; BRIVIO_SCREEN and BRIVIO_SHOTS_LANGUAGE (fr) then
/// choose the screen and the language.
class Journey : public testing::Test {
protected:
    using Caller = server::test::Caller;

    Journey();

    /// Before the launch.
    static void useDevice(runtime::DeviceKind kind);
    /// Before the launch: a device of that kind and screen size, in the language chosen so far.
    static void useScreen(QSize size, runtime::DeviceKind kind = runtime::DeviceKind::Desktop);

    /// Before the launch: leaves on the device what an earlier run would have, with or without signing in.
    static void rememberEarlierRun();
    static void rememberAccount(const Caller& account);

    /// Launches on whatever the storage holds; on an empty one, that is the very first launch.
    void launchAsIs();
    /// Launches a game that has been run before, and so does not begin with the tutorial.
    void launch();
    /// Makes an account that this device signs in to by itself, and gives its twin on the wire.
    Caller signUp(const QString& username = "Ann");
    /// Both of the above, up to the home screen.
    Caller launchSignedIn(const QString& username = "Ann");
    /// Like signUp, with the hint to the free offers already seen: otherwise it waits for a tap on the counters.
    Caller signUpWithoutHints(const QString& username = "Ann");
    /// Launches the test screen's routine of that name, under the test-screen preset.
    void launchRoutine(const QString& name);
    /// Launches up to a home screen that has settled, and forgets the calls made so far.
    void arriveHome(double settleSeconds = 2);

    /// Before the launch: runs these brivio-pilot commands as an earlier launch of this device, on this server's
    /// database with the standard content. The clock then stands that much later than when that launch began.
    void earlierLaunch(const QStringList& commands, Millis duration = std::chrono::minutes(5));
    /// The same on another device, which keeps its storage in that folder, while this one stays as it is.
    void otherDeviceLaunch(const QString& dataFolder, runtime::DeviceKind kind, const QStringList& commands,
                           Millis duration = std::chrono::minutes(5));

    /// The remote methods called since the last time, as "Service/method".
    [[nodiscard]] QStringList takeMethods();
    /// Saves the frame when BRIVIO_SHOTS asks for pictures.
    void shot(const QString& name);
    /// The same plan, which also saves the count-down, the first two questions and their answers, and the pop-up that
    /// ends the turn when BRIVIO_SHOTS asks for pictures.
    [[nodiscard]] TurnPlan watched(const QString& name, TurnPlan plan = {});

    /// What the last of those launches answered, one object a command.
    QList<QJsonObject> launchAnswers;

    test::Sandbox sandbox;
    server::test::LocalServer local;
    GamePilot pilot;

private:
    void launchOn(const QString& dataFolder, const QString& device, const QStringList& commands, Millis duration);
};

} // namespace brivio
