#pragma once

#include "game/model/Player.h"

namespace brivio {

class Category : public Entity {
    AMF_RECORD

    explicit Category(QString name = {}, QString color = {}, bool active = false);

    QString name;
    /// "0x" and six hexadecimal digits.
    QString color;
    bool active;
};

class Theme : public Entity {
    AMF_RECORD

    explicit Theme(Ref<Category> category = {}, QString name = {}, int price = 0, bool active = false,
                   QString picto = {}, QString inMobiInterests = {});

    /// May be a reference only.
    Ref<Category> category;
    QString name;
    int price;
    bool active;
    /// One of ThemeSharedAssets::CLASSNAMES.
    QString picto;
    /// Keywords for adverts, between commas.
    QString inMobiInterests;

    [[nodiscard]] QString toString() const override;
};

/// The themes that a player has bought.
class PlayerThemes : public Entity {
    AMF_RECORD

    explicit PlayerThemes(Ref<Player> player = {});

    Ref<Player> player;
    RefList<Theme> themes;
};

} // namespace brivio
