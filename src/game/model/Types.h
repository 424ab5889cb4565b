#pragma once

#include "platform/runtime/Clock.h"
#include "platform/runtime/Guard.h"
#include "platform/runtime/Make.h"
#include "platform/runtime/Text.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace brivio {

using amf::Date;
using amf::Ref;
using amf::toInt;
using runtime::Error;
using runtime::make;
using runtime::Millis;

using OptionalDate = std::optional<Date>;
/// For the few texts where none and empty differ.
using OptionalText = std::optional<QString>;

template<class T>
using RefList = std::vector<Ref<T>>;

class BackendError;
class ChallengeGame;
class Game;
class HeadsUpGame;
class Player;
class PlayerDevice;
class Theme;
class TournamentGame;
class TournamentStep;
class TournamentWeek;
class Turn;
class TwoPlayersGame;
class User;

/// The item at an index that comes from outside; null, zero or false when there is none.
template<class T>
[[nodiscard]] T itemAt(const std::vector<T>& list, std::ptrdiff_t index)
{
    return index >= 0 && index < std::ssize(list) ? list[index] : T{};
}

/// Sets an item, growing the list when it is too short.
template<class List>
void setItemAt(List& list, std::ptrdiff_t index, typename List::value_type item)
{
    if (index >= std::ssize(list))
        list.resize(index + 1);
    list[index] = std::move(item);
}

/// The index of the first match, or -1.
template<class List, class Predicate>
[[nodiscard]] int indexWhere(const List& list, Predicate matches)
{
    const auto found = std::ranges::find_if(list, matches);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

/// The first match, or null.
template<class T, class Predicate>
[[nodiscard]] T findFirst(const std::vector<T>& list, Predicate matches)
{
    return itemAt(list, indexWhere(list, matches));
}

template<class T, class Predicate>
[[nodiscard]] std::vector<T> filtered(std::vector<T> list, Predicate keeps)
{
    std::erase_if(list, std::not_fn(keeps));
    return list;
}

/// Returns whether there was a match.
template<class T, class Predicate>
bool eraseFirst(std::vector<T>& list, Predicate matches)
{
    const int index = indexWhere(list, matches);
    if (index >= 0)
        list.erase(list.begin() + index);
    return index >= 0;
}

template<class T, class Predicate>
void replaceOrAppend(std::vector<T>& list, const T& item, Predicate matches)
{
    const int index = indexWhere(list, matches);
    setItemAt(list, index >= 0 ? index : std::ssize(list), item);
}

/// Every match takes the item's place; without one, the item is appended. `replaces` may keep a match as it is.
template<class T, class Predicate, class Replaces>
void replaceEveryOrAppend(std::vector<T>& list, const T& item, Predicate matches, Replaces replaces)
{
    bool isKnown = false;
    for (T& each : list) {
        if (!matches(each))
            continue;
        isKnown = true;
        if (replaces(each))
            each = item;
    }
    if (!isKnown)
        list.push_back(item);
}

template<class T, class Predicate>
void replaceEveryOrAppend(std::vector<T>& list, const T& item, Predicate matches)
{
    replaceEveryOrAppend(list, item, matches, [](const T&) { return true; });
}

/// The text forms of a list's items.
template<class List>
[[nodiscard]] QString joined(const List& list, const QString& separator = ",")
{
    QStringList texts;
    for (const auto& item : list)
        texts << runtime::toText(item);
    return texts.join(separator);
}

} // namespace brivio
