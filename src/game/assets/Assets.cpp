/*
 * Keeps one lazily created AssetsManager and one initialised flag per art group, both indexed by
 * the enum's value. Drawing ahead creates a manager without raising the flag. initAssets() then
 * raises it and reuses that manager, while assetsOf() goes by the flag alone.
 */
#include "game/assets/Assets.h"

#include "game/assets/Asset.h"
#include "platform/runtime/Guard.h"

namespace brivio {

namespace {

AssetsManager*& managerOf(ArtGroup group)
{
    // Never destroyed: the textures would outlive the graphics context.
    static std::array<AssetsManager*, ART_GROUPS.size()> managers{};
    return managers.at(static_cast<std::size_t>(group));
}

bool& isInitialised(ArtGroup group)
{
    static std::array<bool, ART_GROUPS.size()> initialised{};
    return initialised.at(static_cast<std::size_t>(group));
}

AssetsManager& newManager(ArtGroup group)
{
    if (!managerOf(group))
        managerOf(group) = new AssetsManager(listAssets(group));
    return *managerOf(group);
}

} // namespace

void drawAssetsAhead(std::span<const ArtGroup> groups, double scale)
{
    std::vector<AssetsManager*> managers;
    for (const ArtGroup group : groups) {
        // A group listed twice is taken once, since newManager() stores the first before the
        // second is tested.
        if (!managerOf(group))
            managers.push_back(&newManager(group));
    }
    AssetsManager::drawAhead(managers, scale, false);
}

void initAssets(ArtGroup group, double scale, std::function<void()> onComplete)
{
    // Raised before init(), whose completion may run inside the call and already ask assetsOf()
    // for images.
    if (std::exchange(isInitialised(group), true))
        throw runtime::Error("This is a Singleton, and cannot be init() twice !");
    newManager(group).init(scale, false, std::move(onComplete));
}

const AssetsManager& assetsOf(ArtGroup group)
{
    if (!isInitialised(group))
        throw runtime::Error("Assets must create the AssetsManager instance in their init() method.");
    return *managerOf(group);
}

} // namespace brivio
