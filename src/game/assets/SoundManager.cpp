/*
 * Starts sounds while they are switched on and shares ownership of the started units, so that a
 * sound goes on when its caller drops the pointer. The lifecycle listeners from init() pause and
 * resume the units in that list.
 */
#include "game/assets/SoundManager.h"

#include "game/data/Settings.h"
#include "platform/runtime/Lifecycle.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"SoundManager"};

bool isEnabled = false;
std::vector<SoundUnitPtr> started;

void forgetSilentUnits()
{
    // A paused unit still counts as playing, so it stays in the list for resume().
    std::erase_if(started, [](const SoundUnitPtr& unit) { return !unit->isPlaying(); });
}

} // namespace

void SoundManager::init()
{
    using runtime::Lifecycle;
    setEnabled(Settings::soundsEnabled());
    Lifecycle::events().addEventListener(Lifecycle::DEACTIVATE, runtime::forever(),
                                         [] { std::ranges::for_each(started, &SoundUnit::pause); });
    Lifecycle::events().addEventListener(Lifecycle::ACTIVATE, runtime::forever(),
                                         [] { std::ranges::for_each(started, &SoundUnit::resume); });
}

bool SoundManager::enabled()
{
    return isEnabled;
}

void SoundManager::setEnabled(bool enabled)
{
    isEnabled = enabled;
    logger.info("Sounds {0}", enabled ? "enabled" : "disabled");
}

SoundUnitPtr SoundManager::play(SoundClass sound, double volume, bool loop)
{
    if (!isEnabled)
        return nullptr;
    forgetSilentUnits();
    return started.emplace_back(
        std::make_shared<SoundUnit>(sound, SoundUnit::Options{.loop = loop, .volume = volume * MAIN_VOLUME}));
}

// This refers to the live list, so starting a sound while walking it can invalidate the iterators.
const std::vector<SoundUnitPtr>& SoundManager::units()
{
    forgetSilentUnits();
    return started;
}

} // namespace brivio
