#pragma once

#include "game/model/Types.h"

namespace brivio {

/// A table of functions that a higher layer installs whole, once, at start-up, for the layers below it to call
/// through get(). Until then it holds the table's own defaults.
template<class Table>
class InstalledOnce {
public:
    /// `twice` is the error that a second install throws.
    explicit InstalledOnce(const char* twice)
        : twice_(twice)
    {
    }

    [[nodiscard]] const Table& get() const { return table_; }

    void install(Table table)
    {
        if (std::exchange(isInstalled_, true))
            throw Error(twice_);
        table_ = std::move(table);
    }

private:
    const char* twice_;
    Table table_;
    bool isInstalled_ = false;
};

} // namespace brivio
