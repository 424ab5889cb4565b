/*
 * Fills the stage's overlay with a drawing whose buttons each stand for a locale, and hands the
 * tapped one to the callback after removing the picker.
 */
#include "game/localization/ClusterPicker.h"

#include "game/App.h"
#include "game/art/Art.h"
#include "platform/display/Stage.h"
#include "platform/display/VectorView.h"

namespace brivio {

void ClusterPicker::show(ResultCallback<Ref<Locale>> onPicked)
{
    const QRectF screen = display::stage().localBounds();
    const auto art = art::symbols().create("ClusterPicker");
    art->setScale(App::scaleFor(screen.size().toSize()));
    // Comes after the scaling, because the bounds in the parent depend on it.
    art->setPosition(screen.center() - art->boundsInParent().center());

    const auto view = display::stage().overlay().add<display::VectorView>(art);
    const auto addButton = [&](const QString& name, const Ref<Locale>& locale) {
        view->onTap(art->part(name + "Btn"), [&picker = *view, onPicked, locale] {
            picker.dispose();
            onPicked(locale);
        });
    };
    addButton("auto", nullptr);
    // The drawing needs a part for each entry, named after the lower-case cluster: "FR" looks for
    // "frBtn".
    for (const auto& [cluster, language, country] : CLUSTERS)
        addButton(QString(cluster).toLower(), make<Locale>(cluster, language, country));
}

} // namespace brivio
