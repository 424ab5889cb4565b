/*
 * Shows a title with a link under it, and opens the target when a touch on the link ends.
 */
#include "game/controls/legals/LegalsLink.h"

#include "game/controls/factory/ControlFactory.h"
#include "platform/runtime/Logger.h"
#include "platform/runtime/UrlOpener.h"

namespace brivio {

namespace {

const runtime::Logger logger{"LegalsLink"};

} // namespace

LegalsLink::LegalsLink(const QString& title, QString target, const QString& text)
    : target_(std::move(target))
{
    setClipContent(false);
    // Only the link below listens for touches; the title takes none.
    addChild(ControlFactory::getLabel(title, LabelsTheme::LEGALS_LINK_TITLE))->setTouchable(false);
    // Without a text, the target itself is shown. It is read from target_, since the parameter has
    // been moved from.
    const auto link = addChild(ControlFactory::getLabel(text.isEmpty() ? target_ : text, LabelsTheme::LEGALS_LINK));
    link->addEventListener(display::TOUCH_ENDED, this, [this] { open(); });
}

void LegalsLink::open() const
{
    logger.info("Opening {0} ...", target_);
    runtime::UrlOpener::open(target_);
}

} // namespace brivio
