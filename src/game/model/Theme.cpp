/*
 * Builds categories, themes and a player's list of bought themes by moving the arguments into the
 * fields; a new PlayerThemes starts with no themes, and a theme prints as its name and id.
 */
#include "game/model/Theme.h"

namespace brivio {

Category::Category(QString name, QString color, bool active)
    : name(std::move(name))
    , color(std::move(color))
    , active(active)
{
}

Theme::Theme(Ref<Category> category, QString name, int price, bool active, QString picto, QString inMobiInterests)
    : category(std::move(category))
    , name(std::move(name))
    , price(price)
    , active(active)
    , picto(std::move(picto))
    , inMobiInterests(std::move(inMobiInterests))
{
}

QString Theme::toString() const
{
    return runtime::format("<Theme[{0}|{1}]>", name, id);
}

PlayerThemes::PlayerThemes(Ref<Player> player)
    : player(std::move(player))
{
}

} // namespace brivio
