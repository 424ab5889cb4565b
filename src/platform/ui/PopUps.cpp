/*
 * Keeps a list of pop-ups, lowest first, in step with their order on the stage, where a modal one
 * is put directly above its own overlay. add() places both and listens for the pop-up leaving the
 * stage. That event leads to forget(), which drops the entry and disposes the overlay, whichever
 * code took the pop-up away. PopUps passes its calls to the one manager held in settings().
 */
#include "platform/ui/PopUps.h"

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/ui/Control.h"

namespace ui {

using display::stage;

namespace {

struct Settings {
    std::unique_ptr<PopUpManager> manager = std::make_unique<PopUpManager>();
    OverlayFactory overlayFactory = [] { return make<display::Quad>(1, 1, 0x000000, 0); };
};

// Never destroyed, like the stage whose children it holds.
Settings& settings()
{
    static auto& instance = *new Settings;
    return instance;
}

} // namespace

void PopUpManager::add(const ObjectPtr& popUp, const PopUpOptions& options)
{
    if (popUp->isDisposed())
        return;
    popUp->removeFromParent();
    const auto above = std::ranges::find(entries_, options.beneath, &Entry::popUp);
    // The overlay takes this index and the pop-up the next. If the entry above has its overlay at
    // 3 and its pop-up at 4, the new pair lands at 3 and 4 and pushes the old one to 5 and 6.
    // Without an entry above, both go on top of all the stage's children.
    int index = above == entries_.end() ? stage().numChildren() : lowestStageIndexOf(*above);
    ObjectPtr overlay;
    if (options.modal) {
        overlay = stage().addChildAt((options.overlayFactory ? options.overlayFactory : settings().overlayFactory)(),
                                     index++);
        overlay->setSize(stage().size());
    }
    // Entered before the pop-up joins the stage, so that the removal listener finds its entry even
    // if the pop-up is taken off again while it is being added. The isOnStage() check below covers
    // the same case.
    entries_.insert(above, {popUp, overlay, options.onBack});
    display::Object& object = *popUp;
    object.addEventListener(display::REMOVED_FROM_STAGE, this, [this, &object] { forget(object); });
    stage().addChildAt(popUp, index);

    if (options.centered && object.isOnStage()) {
        PopUps::center(object);
        object.addEventListener(RESIZE, this, [&object] { PopUps::center(object); });
    }
}

int PopUpManager::lowestStageIndexOf(const Entry& entry)
{
    const auto& children = stage().children();
    return static_cast<int>(std::ranges::find(children, entry.overlay ? entry.overlay : entry.popUp)
                            - children.begin());
}

void PopUpManager::remove(const ObjectPtr& popUp, bool dispose)
{
    if (std::ranges::find(entries_, popUp, &Entry::popUp) == entries_.end())
        return;
    // Neither branch touches entries_: the entry goes when the pop-up leaves the stage and
    // forget() is called.
    if (dispose)
        popUp->dispose();
    else
        popUp->removeFromParent();
}

void PopUpManager::forget(const display::Object& popUp)
{
    const auto found = std::ranges::find(entries_, &popUp, [](const Entry& entry) { return entry.popUp.get(); });
    // A copy, which keeps the pop-up and its overlay alive after the entry is erased. Both
    // listeners have to go as well, or a pop-up that is shown again later would have them twice.
    const Entry entry = *found;
    entries_.erase(found);
    entry.popUp->removeEventListeners(display::REMOVED_FROM_STAGE, this);
    entry.popUp->removeEventListeners(RESIZE, this);
    if (entry.overlay)
        entry.overlay->dispose();
}

Objects PopUpManager::popUps() const
{
    Objects all;
    std::ranges::transform(entries_, std::back_inserter(all), &Entry::popUp);
    return all;
}

ObjectPtr PopUpManager::overlayOf(const ObjectPtr& popUp) const
{
    const auto entry = std::ranges::find(entries_, popUp, &Entry::popUp);
    return entry == entries_.end() ? nullptr : entry->overlay;
}

bool PopUpManager::answerBackKey()
{
    if (entries_.empty() || !entries_.back().onBack)
        return false;
    // A copy, since answering usually removes the pop-up.
    const std::function<void()> onBack = entries_.back().onBack;
    onBack();
    return true;
}

void PopUps::dismiss(const ObjectPtr& object)
{
    if (isPopUp(object))
        remove(object, true);
    else
        object->dispose();
}

bool PopUps::isPopUp(const ObjectPtr& object)
{
    return std::ranges::count(all(), object) > 0;
}

bool PopUps::coverScreens()
{
    return std::ranges::any_of(all(), [](const ObjectPtr& popUp) {
        const ObjectPtr overlay = manager().overlayOf(popUp);
        return overlay && overlay->isVisible() && popUp->isTouchable();
    });
}

void PopUps::center(display::Object& popUp)
{
    // Validated first so that the size is current. Rounding keeps the pop-up on whole units: 301
    // wide on a stage of 800, it goes to 250 and not 249.5.
    popUp.validate();
    popUp.setPosition(std::round((stage().width() - popUp.width()) / 2),
                      std::round((stage().height() - popUp.height()) / 2));
}

PopUpManager& PopUps::manager()
{
    return *settings().manager;
}

void PopUps::setManager(std::unique_ptr<PopUpManager> manager)
{
    settings().manager = std::move(manager);
}

void PopUps::setOverlayFactory(OverlayFactory factory)
{
    settings().overlayFactory = std::move(factory);
}

} // namespace ui
