#include "game/assets/Assets.h"

#include "game/assets/Asset.h"
#include "platform/runtime/Guard.h"

namespace brivio {

namespace {

const AssetsManager*& managerOf(ArtGroup group)
{
    // Never destroyed: the textures would outlive the graphics context.
    static std::array<const AssetsManager*, ART_GROUPS.size()> managers{};
    return managers.at(static_cast<std::size_t>(group));
}

} // namespace

void initAssets(ArtGroup group, double scale, std::function<void()> onComplete)
{
    if (managerOf(group))
        throw runtime::Error("This is a Singleton, and cannot be init() twice !");
    auto* manager = new AssetsManager(listAssets(group));
    managerOf(group) = manager;
    manager->init(scale, false, std::move(onComplete));
}

const AssetsManager& assetsOf(ArtGroup group)
{
    if (!managerOf(group))
        throw runtime::Error("Assets must create the AssetsManager instance in their init() method.");
    return *managerOf(group);
}

} // namespace brivio
