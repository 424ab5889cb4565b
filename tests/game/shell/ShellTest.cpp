/*
 * Exercises what surrounds the game itself: choosing the locale, describing the device, logging,
 * handling errors, loading waits, launch timers and text formats. The tests run on the fixture's
 * clock, which starts at noon and moves on with wait, so timestamps can be compared exactly.
 * Answers come from a scripted backend, and callbacks leave words in outcomes whose order and
 * number are then checked. Several of the services keep static state, so the order of init, use
 * and dispose within a test matters.
 */
#include "game/AppParams.h"
#include "game/cache/Cache.h"
#include "game/controls/dialogs/LoadingDialog.h"
#include "game/device/Device.h"
#include "game/errors/AppError.h"
#include "game/localization/LocaleManager.h"
#include "game/localization/getLS.h"
#include "game/logging/Logging.h"
#include "game/model/Locale.h"
#include "game/screens/StoreReactions.h"
#include "game/screens/managers/HomeScreenManager.h"
#include "game/screens/managers/LoginScreenManager.h"
#include "game/settings/Deployment.h"
#include "game/social/Social.h"
#include "game/start/AppTimer.h"
#include "game/support/GameFixture.h"
#include "game/utils/Dates.h"
#include "game/utils/Printable.h"
#include "game/utils/UUID.h"
#include "platform/kits/CrashReporter.h"
#include "platform/runtime/Logger.h"
#include "platform/runtime/Storage.h"

#include <QDir>
#include <QRegularExpression>

namespace brivio {

namespace {

using testing::ElementsAre;
using Shell = GameFixture;

// The screens subscribe to the events as they install their reactions: a second install would have them react twice.
TEST_F(Shell, TheScreensReactionsAndTheSocialNetworkAreInstalledOnce)
{
    // This first call succeeds and the one below is refused. The reactions are already connected
    // when the test begins, so a single further connect fails.
    Social::init();
    EXPECT_EQ(errorOf(StoreReactions::connect), "The screens' reactions are installed once");
    EXPECT_EQ(errorOf(Social::init), "The social network is installed once");
}

TEST_F(Shell, TheClusterLookupIsRepeatedUntilItNamesACluster)
{
    runtime::Device::current().languages = {"de-AT"};
    LocaleManager::init(onSuccess(), [&] { outcomes << "offline"; });
    EXPECT_EQ(sandbox.network->exchanges.at(0).request.url, "http://backend.test/getCluster");
    EXPECT_EQ(sandbox.network->exchanges.at(0).request.body, "language=de");

    // None of these may pass for a cluster: no response at all, a web page served with status 200,
    // a name with path characters, an empty body, a good body under status 503, and 40 letters in
    // a row.
    const runtime::HttpResponse failures[] = {{},
                                              {200, "<html>Sign in\n</html>"},
                                              {200, "../admin\nDE"},
                                              {200, ""},
                                              {503, "DE\nAT"},
                                              {200, QByteArray(40, 'a')}};
    for (const auto& response : failures) {
        backend.respond(response);
        EXPECT_FALSE(Cache::locale.hasValue());
        // The next lookup goes out during this second; the loop needs it to have something to
        // answer.
        wait(1000);
    }
    EXPECT_EQ(errorOf([] { std::ignore = LocaleManager::cluster(); }), "LocaleManager has not been initialized !");
    // Carriage returns are accepted and do not end up in the cluster or the country. With the six
    // failures this makes seven calls.
    backend.respond({200, "DE\r\nAT\r\n"});

    EXPECT_EQ(backend.count(), 7);
    EXPECT_EQ(outcomes.join(' '), QString("offline ").repeated(6) + "success");
    EXPECT_EQ(Cache::locale.get()->toString(), "<Locale[cluster:DE, language:de, country:AT]>");
    EXPECT_EQ(LocaleManager::getIso639Language(), "deu");
}

TEST_F(Shell, ACountryFromBeforeTheClustersDecidesWithoutALookupForGood)
{
    // The earlier launch finds only a country in the cache, turns it into a full locale and
    // flushes that to storage.
    inEarlierLaunch([] {
        Cache::country.put("BE");
        LocaleManager::init({}, {});
        CacheManager::flushAll();
    });
    // The device language changes between the launches, yet the result below still has en: the
    // stored locale decides, not the device.
    runtime::Device::current().languages = {"pl"};
    LocaleManager::init(onSuccess(), {});
    EXPECT_THAT(outcomes, ElementsAre("success"));
    // The three parts are joined without separators: cluster FR, language en, country BE.
    EXPECT_EQ(LocaleManager::cluster() + LocaleManager::language() + LocaleManager::country(), "FRenBE");
    EXPECT_FALSE(Cache::country.get());
    EXPECT_EQ(backend.count(), 0);
}

TEST_F(Shell, TextsFollowTheUpdatesAndTakeArgumentsInOnePass)
{
    EXPECT_EQ(getLS("VERSUS"), "VERSUS");
    // Both rounds use the same id with a later date, so the second content replaces the first.
    for (const auto& [content, date] : {std::pair{"old", at(0)}, {"{0} against {1}", at(1)}}) {
        const auto string = withId<LocalizedString>("1", date);
        string->name = "VERSUS";
        string->content = content;
        LocalizedStrings::update({string});
        EXPECT_EQ(getLS("VERSUS"), content);
    }
    // The first argument itself looks like a placeholder. A second pass would turn it into 2 and
    // give "2 against 2".
    EXPECT_EQ(getLS("VERSUS", "{1}", 2), "{1} against 2");
}

TEST_F(Shell, TheDeviceIsDescribedFromWhatTheRuntimeReports)
{
    // Each row holds the manufacturer and system as reported, then the expected type, description
    // and version. The third manufacturer names both platforms and counts as Android; an unlisted
    // iPad model becomes Unknown, and a system that is not recognised has no version, written as
    // null.
    const std::array<const char*, 5> cases[] = {
        {"Apple iOS", "iPhone OS 10.3 iPhone7,1", "iOS", "OS : iPhone OS 10.3. Model : iPhone 6 Plus", "10.3"},
        {"IOS", "iPhone OS 5.0.12 iPad4,3", "iOS", "OS : iPhone OS 5.0.12. Model : Unknown", "5.0.12"},
        {"iOS ANDROID", "Android 4.4.2", "Android", "OS : Android 4.4.2. Model : Desktop", "4.4.2"},
        {"Desktop", "Linux 6.1", "Unknown", "OS : Unknown. Model : Unknown", "null"},
    };
    for (const auto& [manufacturer, os, type, info, version] : cases) {
        runtime::Device::current().manufacturer = manufacturer;
        runtime::Device::current().os = os;
        Device::initDeviceType();
        EXPECT_EQ(Device::deviceType(), type);
        EXPECT_EQ(Device::deviceInfo().toString(), info);
        EXPECT_EQ(runtime::toText(Device::getOsVersion()), version);
    }
}

TEST_F(Shell, OnlyTheDevelopmentPresetsWriteALog)
{
    const QDir folder(runtime::Storage::folder() + "/Brivio");
    Logging::init();
    EXPECT_FALSE(folder.exists());
    EXPECT_TRUE(AppParams::PRESET.SHUFFLE_ANSWERS && AppParams::PRESET.AUTOSTART_TUTORIAL_ON_FIRST_LAUNCH);
    // Read before the preset changes, because Deployment::current() follows the chosen preset.
    const QString productionToken = Deployment::current().analyticsProjectToken();

    AppParams::choosePreset("PRESET_DEV");
    EXPECT_NE(Deployment::current().analyticsProjectToken(), productionToken);
    // Seven milliseconds make the two time forms differ: the header writes 12:0:0.7 without
    // padding, the entry 12:00:00.007 with it.
    wait(7);
    Logging::init();
    const runtime::Logger logger{"Test"};
    logger.debug("hidden");
    logger.info("shown");
    Logging::dispose();
    logger.info("late");
    // Neither the debug line nor the one logged after dispose may appear. The empty last element
    // is what follows the final line break.
    const auto lines = runtime::Storage::read(folder.filePath("Brivio.2024-03-06.12-00-00.txt")).value().split('\n');
    EXPECT_THAT(lines,
                ElementsAre("#Version: 1.0", testing::_, "#Date: 6-MAR-2024 12:0:0.7",
                            "#Fields: time x-method x-name x-comment", "12:00:00.007 INFO Test \"shown\"", ""));
}

TEST_F(Shell, TheStandardFailureHandlerShowsTheErrorThenSwitchesFlow)
{
    auto wait = LoadingDialog::wait();
    AppError::getHandler({.displayError = false})(make<BackendError>(5));
    EXPECT_TRUE(isLoading()) << "A handler ends only the wait that it was given";
    // A null error still releases the wait but shows no message.
    AppError::getHandler({.settle = wait.releaser()})(nullptr);
    EXPECT_TRUE(!isLoading() && prompt().isEmpty());

    // The new flow waits for the player: it is still empty while the message is up and starts when
    // OK is pressed.
    AppError::getHandler({.switchToScreenManager = std::make_shared<LoginScreenManager>()})(make<BackendError>(5));
    EXPECT_EQ(prompt(), "ERROR_NOT_ENOUGH_COINS");
    EXPECT_EQ(flow(), "");
    press("STD_OK");
    EXPECT_EQ(flow(), "<LoginScreenManager>");

    wait = LoadingDialog::wait();
    // Maintenance releases the wait, but the custom message and the switch to the home screen are
    // both dropped, so the login flow stays.
    AppError::getHandler({.customErrorMessage = "CUSTOM",
                          .switchToScreenManager = std::make_shared<HomeScreenManager>(),
                          .settle = wait.releaser()})(
        make<BackendError>(BackendError::SERVER_MAINTENANCE, "Back soon"));
    EXPECT_TRUE(!isLoading() && prompt().isEmpty()) << "Maintenance is no error to the player";
    EXPECT_EQ(flow(), "<LoginScreenManager>");
}

TEST_F(Shell, TheLoadingDialogShowsWhileAnyWaitLives)
{
    auto first = LoadingDialog::wait("First");
    auto second = LoadingDialog::wait("Second");
    EXPECT_TRUE(isLoading());
    first.release();
    // The second release of the same wait must not count against the other one, as it would with a
    // plain counter.
    first.release();
    EXPECT_TRUE(isLoading()) << "The second still waits, and a wait ends once";
    const auto copy = second;
    second.release();
    EXPECT_TRUE(!isLoading() && copy.isOver()) << "Copies share one wait";

    {
        const auto dropped = LoadingDialog::wait();
        EXPECT_TRUE(isLoading());
    }
    EXPECT_FALSE(isLoading()) << "A wait that nobody holds any more has ended";

    // A wait can be tied to an owner as well as to its own copies. Ending the owner's lifetime
    // finishes it although held is still in scope.
    auto holder = std::make_unique<runtime::Owner>();
    const auto held = LoadingDialog::waitFor(*holder);
    auto other = LoadingDialog::wait();
    holder->endLifetime();
    EXPECT_TRUE(held.isOver() && isLoading()) << "The holder's end ends its wait at once, and no other";
    other.release();
    EXPECT_FALSE(isLoading());
    EXPECT_TRUE(LoadingDialog::waitFor(*holder).isOver()) << "A holder that has ended holds nothing";
}

TEST_F(Shell, AnUncaughtErrorIsReportedAndAnAppErrorLeadsHome)
{
    signIn(ann);
    kits::CrashReporter::start();
    // Both errors reach the crash report, but a plain Error leaves the flow alone, while an
    // AppError sends the player to the home screen.
    AppError::uncaughtErrorHandler(Error("plain"));
    EXPECT_EQ(flow(), "");
    AppError::uncaughtErrorHandler(AppError("Nothing to save !"));
    EXPECT_EQ(flow(), "<HomeScreenManager>");
    EXPECT_EQ(QString(runtime::Storage::read(kits::CrashReporter::path()).value()),
              "2024-03-06T12:00:00.000Z plain\n2024-03-06T12:00:00.000Z Nothing to save !\n");
}

TEST_F(Shell, ALaunchTimerSpansItsFirstTwoMarks)
{
    AppTimer::init(true);
    // The marks fall at 0, 40 and 80 ms. The printed 40 ms is the gap between the first two; the
    // third changes nothing.
    for (int mark = 0; mark < 3; ++mark) {
        AppTimer::start("Cache");
        wait(40);
    }
    EXPECT_TRUE(AppTimer::printTimer("Cache").startsWith("40ms (start : "));
    EXPECT_EQ(AppTimer::printTimer("Locale"), "No timer with this name");
    AppTimer::dispose();
    EXPECT_EQ(AppTimer::printTimer("Cache"), "disabled");
}

TEST_F(Shell, AmountsDatesAndIdentifiersHaveTheirForms)
{
    // Amounts below 10,000, negative ones included, are written in full. Below 100 units there is
    // one rounded decimal, so 99,999 becomes 100.0K; from 100 units on the rest is cut off, so
    // 123,956 gives 123K and not 124K.
    const std::pair<int, const char*> coins[] = {
        {-20'000, "-20000"}, {9999, "9999"},      {12'345, "12.3K"},     {99'999, "100.0K"},
        {123'956, "123K"},   {1'250'000, "1.3M"}, {123'456'789, "123M"}, {2'147'483'647, "2.1Md"},
    };
    for (const auto& [amount, text] : coins)
        EXPECT_EQ(getPrintableCoins(amount), text);
    // Units step by 1024: 1536 / 1024 is 1.50, and 3,145,728 is three times 1024 squared.
    EXPECT_EQ(getPrintableSize(512) + getPrintableSize(1536) + getPrintableSize(3'145'728), "512o1.50Ko3.00Mo");
    EXPECT_EQ(Dates::formatUTC(at(7), "dd.MM.yyyy HH:mm:ss.SSS"), "06.03.2024 12:00:00.007");
    EXPECT_EQ(Dates::formatUserFR(at(0)), "6 mars 2024 - 12:00");
    EXPECT_EQ(Dates::format({}), "");
    EXPECT_TRUE(UUID::generate().contains(QRegularExpression("^[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$")));
    EXPECT_NE(UUID::generate(), UUID::generate());
}

} // namespace

} // namespace brivio
