/*
 * Decides the locale once and answers questions about it from then on. init() tries the preset,
 * the cache, the developer's picker and detection, in that order. Detection uses a stored country
 * if there is one, and otherwise asks the server until it gets a usable answer. Every path ends in
 * decide(), which releases the callbacks that init() put in the file's shared state.
 */
#include "game/localization/LocaleManager.h"

#include "game/backend/Backend.h"
#include "game/cache/Cache.h"
#include "game/localization/ClusterPicker.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/Http.h"
#include "platform/runtime/Locale.h"
#include "platform/runtime/Logger.h"
#include "platform/runtime/Timer.h"

#include <QRegularExpression>
#include <utility>

namespace brivio {

namespace {

const runtime::Logger logger{"LocaleManager"};

constexpr auto LOOKUP_PATH = "/getCluster";
constexpr Millis RETRY_DELAY{1000};
constexpr auto DEFAULT_LANGUAGE = "fr";
constexpr auto CLUSTER_OF_EARLY_PLAYERS = "FR";
constexpr int DEFAULT_FRACTION_DIGITS = 2;

// Null until decide() runs. The getters and init() both take it as the sign that the choice is
// made.
Ref<Locale> decided;
bool isInitializing = false;
Callback completed;
Callback lookupFailed;

const Locale& decidedLocale(const char* otherwise = "LocaleManager has not been initialized !")
{
    if (!decided)
        throw Error(otherwise);
    return *decided;
}

void decide(const Ref<Locale>& locale)
{
    logger.info("Locale : {0}", locale);
    decided = locale;
    isInitializing = false;
    // Both callbacks are dropped here, so what they captured is not kept for the rest of the
    // process.
    lookupFailed = {};
    // Runs last, so the callback can already use the getters. The exchange empties `completed`
    // before the call.
    callIfSet(std::exchange(completed, {}));
}

void storeAndDecide(const Ref<Locale>& locale)
{
    Cache::locale.put(locale);
    decide(locale);
}

QString deviceLanguage()
{
    // Takes two or three letters that no further letter follows: "en-us" gives "en" and "fil-ph"
    // gives "fil", while "english" does not match. An empty language list gives an empty tag,
    // which falls back to the default too.
    static const QRegularExpression languagePart("^[a-z]{2,3}(?![a-z])");
    const QString tag = runtime::Device::current().languages.value(0).toLower();
    if (const auto match = languagePart.match(tag); match.hasMatch())
        return match.captured();
    logger.error(
        "Failed determining device's language from locale ! Falling back to the default language : {0}. Error :\n{1}",
        DEFAULT_LANGUAGE, tag);
    return DEFAULT_LANGUAGE;
}

/// The cluster enters every URL and is kept for good, so a captive portal's page must not pass for one.
Ref<Locale> parseAnswer(const runtime::HttpResponse& response, const QString& language)
{
    static const QRegularExpression token(R"(\A[A-Za-z0-9_-]{1,16}\z)");
    // The first line is the cluster and the second the country: "FR" then "BE" gives cluster FR
    // and country BE. A missing second line reads as empty.
    const QStringList lines = QString::fromUtf8(response.body).split('\n');
    const QString cluster = lines.value(0).trimmed();
    const QString country = lines.value(1).trimmed();
    if (!response.isSuccess() || !cluster.contains(token))
        return nullptr;
    // A bad country is only blanked, whereas a bad cluster refuses the whole answer.
    return make<Locale>(cluster, language, country.contains(token) ? country : QString());
}

void lookUp(const QString& language)
{
    const auto request = runtime::HttpRequest::postForm(Backend::origin() + LOOKUP_PATH, {{"language", language}});
    runtime::HttpExchange::send(request, runtime::forever(), [language](const runtime::HttpResponse& response) {
        if (const auto locale = parseAnswer(response, language))
            return storeAndDecide(locale);
        logger.warn("Failed to retrieve country from the server. Error : {0}",
                    response.wasAnswered() ? "the answer names no cluster" : response.error);
        // The retry is booked before the callback runs, so it does not depend on what the callback
        // does. There is no limit on the attempts, and each uses the language of the first.
        runtime::Timer::after(RETRY_DELAY, runtime::forever(), [language] { lookUp(language); });
        callIfSet(lookupFailed);
    });
}

void detect()
{
    const OptionalText country = Cache::country.get();
    if (!country)
        return lookUp(deviceLanguage());
    // The stored country is used up here: from now on the complete locale in the cache takes its
    // place.
    Cache::country.put(std::nullopt);
    storeAndDecide(make<Locale>(CLUSTER_OF_EARLY_PLAYERS, deviceLanguage(), *country));
}

} // namespace

void LocaleManager::init(Callback onComplete, Callback onError)
{
    if (decided)
        throw Error("LocaleManager is already initialized!");
    if (isInitializing)
        throw Error("LocaleManager is already initializing!");
    // This state is set before a path is chosen, because a preset or cached locale calls decide()
    // at once, and onComplete then runs before init() returns.
    isInitializing = true;
    completed = std::move(onComplete);
    lookupFailed = std::move(onError);

    // A preset locale skips storeAndDecide(), so it leaves the cached one untouched.
    if (const auto& forced = AppParams::PRESET.LOCALE)
        decide(make<Locale>(forced->cluster, forced->language, forced->country));
    else if (const auto cached = Cache::locale.get())
        decide(cached);
    else if (AppParams::PRESET.SELECT_CLUSTER)
        ClusterPicker::show([](const Ref<Locale>& picked) { picked ? storeAndDecide(picked) : detect(); });
    else
        detect();
}

QString LocaleManager::cluster()
{
    return decidedLocale().cluster;
}

QString LocaleManager::language()
{
    return decidedLocale().language;
}

QString LocaleManager::country()
{
    return decidedLocale().country;
}

OptionalText LocaleManager::getIso639Language()
{
    static const std::map<QString, QString> codes{
        {"cs", "ces"}, {"da", "dan"}, {"nl", "dut"},    {"en", "eng"}, {"fi", "fin"}, {"fr", "fre"},    {"de", "deu"},
        {"hu", "hun"}, {"it", "ita"}, {"ja", "jpn"},    {"ko", "kor"}, {"no", "nor"}, {"xu", "und"},    {"pl", "pol"},
        {"pt", "por"}, {"ru", "rus"}, {"zh-CN", "zho"}, {"es", "spa"}, {"sv", "swe"}, {"zh-TW", "zho"}, {"tr", "tur"},
    };
    // The match is on the exact language code, and one that is not in the table gives no value.
    const auto code = codes.find(decidedLocale("LocaleManager has not been initialized!").language);
    return code == codes.end() ? std::nullopt : OptionalText(code->second);
}

QString LocaleManager::getFormattedNumber(double number, int fractionDigits)
{
    // Called only for its exception: the format follows the device's language, not the decided
    // one.
    decidedLocale("LocaleManager has not been initialized!");
    return runtime::formatNumber(number, runtime::Device::current().languages.value(0),
                                 fractionDigits < 0 ? DEFAULT_FRACTION_DIGITS : fractionDigits);
}

} // namespace brivio
