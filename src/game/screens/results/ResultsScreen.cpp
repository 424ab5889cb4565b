/*
 * Fills the stage with the one content that a subclass makes in `setContent`, and throws when none
 * was made.
 */
#include "game/screens/results/ResultsScreen.h"

#include "game/errors/AppError.h"
#include "platform/display/Stage.h"

namespace brivio {

ResultsScreen::ResultsScreen()
{
    refusesBack = true;
}

void ResultsScreen::initialize()
{
    const QSizeF stage = display::stage().size();
    setClipRect(QRectF({}, stage));
    setContent();
    if (!content)
        throw AppError("Subclasses must instantiate content in their setContent() override !");
    // Sized before it is added, so it joins the screen with its final dimensions.
    content->setSize(stage);
    addChild(content);
}

void ResultsScreen::setContent()
{
    throw AppError("Subclasses must override setContent() to create their own content !");
}

} // namespace brivio
