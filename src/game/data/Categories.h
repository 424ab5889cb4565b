#pragma once

#include "game/model/Theme.h"

namespace brivio {

class Categories {
public:
    [[nodiscard]] static RefList<Category> categories();
    [[nodiscard]] static Ref<Category> getCategoryById(const QString& id);
    /// Also hands the new copies to their themes.
    static void update(const RefList<Category>& incoming);
};

} // namespace brivio
