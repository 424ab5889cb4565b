/*
 * Checks text formatting, logging, opening of addresses and sound playback, each against a fresh
 * Sandbox that supplies the clock and records opened addresses. The sound tests share the global
 * Mixer: SoundChannel::play() adds a channel to it, and the channel then ends by the clock, by
 * stop() or when a Speaker finds no output.
 */
#include "platform/runtime/Audio.h"
#include "platform/runtime/Locale.h"
#include "platform/runtime/LogTargets.h"
#include "platform/runtime/Speaker.h"
#include "platform/runtime/Storage.h"
#include "platform/runtime/UrlOpener.h"
#include "support/Printers.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

using namespace runtime;
using namespace std::chrono_literals;

namespace {

class Services : public testing::Test {
protected:
    test::Sandbox sandbox;
};

TEST_F(Services, FormatsAndCollates)
{
    // Inserted text is not searched for placeholders again, so the argument "{1}" stays as it is,
    // and {2}, which has no argument, stays too.
    EXPECT_EQ(format("{1} {0} {2} {0}", "{1}", 2.5), "2.5 {1} {2} {1}");
    // A word agrees with its count; a form without its argument stays as written.
    const std::pair<int, const char*> counted[] = {
        {1, "1 ami, 1 coin"}, {2, "2 amis, 2 coins"}, {0, "0 amis, 0 coins"}, {11, "11 amis, 11 coins"}};
    for (const auto& [count, text] : counted)
        EXPECT_EQ(format("{0} {0:ami/amis}, {0} {0:coin/coins}", count), text);
    EXPECT_EQ(format("{0} {1:ticket/tickets}", 1), "1 {1:ticket/tickets}");
    EXPECT_EQ(formatDate(sandbox.launchDate, "d MMMM yyyy", "fr"), "6 mars 2024");
    EXPECT_EQ(formatNumber(1234567, "en"), "1,234,567");
    // Collation ignores case and accents, so É sorts with e and before F.
    EXPECT_EQ(collate("ÉLODIE", "elodie"), 0);
    EXPECT_LT(collate("élodie", "Fred"), 0);
}

TEST_F(Services, ALogFileTakesMessagesFromItsLevelUpUntilItIsClosed)
{
    const QString path = Storage::folder() + "/logs/today.txt";
    const auto file = std::make_shared<FileLogTarget>(path);
    Logger::addTarget(file);
    const Logger logger{"Shop"};
    logger.debug("hidden");
    logger.warn("{0} coins", 3);
    file->close();
    logger.error("late");
    EXPECT_EQ(Storage::read(path), "12:00:00.000 WARN Shop \"3 coins\"\n");
}

TEST_F(Services, OnlyKnownSchemesAreOpened)
{
    // The scheme is matched without regard to case and opened in lower case, while the first three
    // addresses are dropped silently.
    for (const char* url :
         {"file:///etc/passwd", "javascript:alert(1)", "/bin/sh", "HTTPS://example.org/a", "mailto:a@b"})
        UrlOpener::open(url);
    EXPECT_EQ(sandbox.openedUrls, (QStringList{"https://example.org/a", "mailto:a@b"}));
}

TEST_F(Services, AChannelEndsByTheClockUnlessItIsStopped)
{
    const auto second = std::make_shared<Sound>(Sound{std::vector<float>(Sound::sampleRate)});
    int ends = 0;
    const auto resumed = SoundChannel::play(second, {.from = 600ms}, forever(), [&] { ++ends; });
    SoundChannel::play(second, {}, forever(), [&] { ++ends; })->stop();

    // Starting at 600 ms leaves 400 ms of the one-second sound, so after 399 ms it is at 999 ms
    // and still playing. The stopped channel never reports an end.
    sandbox.advance(399ms);
    EXPECT_EQ(resumed->position(), 999ms);
    EXPECT_EQ(ends, 0);
    sandbox.advance(5s);
    EXPECT_EQ(ends, 1);
}

TEST_F(Services, TheMixerAddsChannelsWithTheirLiveVolumeAndPanAndLoopsWithoutAGap)
{
    Mixer::setDevice([] {});
    const auto sound = std::make_shared<Sound>(Sound{{0.5F, -0.5F}});
    const auto looped = SoundChannel::play(sound, {.loop = true});
    SoundChannel::play(sound, {});
    // The change comes after play() and must still apply. A pan of 1 silences the left side and
    // leaves the right at the channel's volume.
    looped->setTransform({.volume = 0.5, .pan = 1});

    std::array<std::int16_t, 6> frames{};
    Mixer::mix(frames);
    // Values alternate left and right. At first the left has 0.5 of 32767, cut to 16383, and the
    // right 0.5 + 0.25, giving 24575. In the third frame the single sound has ended and the loop
    // has begun again, leaving 8191 on the right.
    EXPECT_THAT(frames, testing::ElementsAre(16383, 24575, -16383, -24575, 0, 8191));
    looped->stop();
    Mixer::mix(frames);
    EXPECT_TRUE(Mixer::isIdle());
}

TEST_F(Services, ASpeakerWithoutAnOutputDropsTheSoundAndTriesAgainAtTheNext)
{
    int asked = 0;
    const Speaker speaker([&] {
        ++asked;
        return QAudioDevice();
    });
    const auto sound = std::make_shared<Sound>(Sound{std::vector<float>(Sound::sampleRate)});
    SoundChannel::play(sound, {.loop = true});
    sandbox.advance();
    EXPECT_TRUE(Mixer::isIdle()) << "A loop that nobody hears is not kept for a later device";

    SoundChannel::play(sound, {});
    sandbox.advance();
    // One question for each sound played shows that a missing device is not remembered.
    EXPECT_EQ(asked, 2);
}

} // namespace
