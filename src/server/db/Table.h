#pragma once

#include "server/db/Database.h"

namespace brivio::server {

/// Reads and writes a struct as a row of one table.
template<class T>
class Table {
public:
    struct Column {
        template<class Member, class Base>
        Column(const char* name, Member Base::*member)
            : name(name)
            , get([member](const T& row) { return toCell(row.*member); })
            , set([member](T& row, const Cell& cell) { row.*member = fromCell<Member>(cell); })
        {
        }

        std::string name;
        std::function<Cell(const T&)> get;
        std::function<void(T&, const Cell&)> set;
    };

    /// `key` lists the columns of the primary key.
    Table(const std::string& name, const std::string& key, std::initializer_list<Column> columns)
        : columns_(columns)
    {
        std::string names, values, updates;
        for (const Column& column : columns) {
            const std::string comma = names.empty() ? "" : ", ";
            names += comma + column.name;
            values += comma + "?";
            // Assigning a key, even its own value, makes SQLite search every table that refers to it.
            if (column.name != key)
                updates += (updates.empty() ? "" : ", ") + column.name + " = excluded." + column.name;
        }
        select_ = "SELECT " + names + " FROM " + name + " ";
        save_ = "INSERT INTO " + name + " (" + names + ") VALUES (" + values + ") ON CONFLICT (" + key
            + ") DO UPDATE SET " + updates;
    }

    /// The rows that a clause such as "WHERE id = ?" selects.
    [[nodiscard]] std::vector<T> all(Database& database, const char* clause, const auto&... parameters) const
    {
        std::vector<T> rows;
        for (const Database::Row& cells : database.query(select_ + clause, {toCell(parameters)...})) {
            T& row = rows.emplace_back();
            for (std::size_t index = 0; index < columns_.size(); ++index)
                columns_[index].set(row, cells[index]);
        }
        return rows;
    }

    [[nodiscard]] std::optional<T> first(Database& database, const char* clause, const auto&... parameters) const
    {
        std::vector<T> rows = all(database, clause, parameters...);
        return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
    }

    /// Adds the row, or replaces the one with the same key.
    void save(Database& database, const T& row) const
    {
        Database::Row cells;
        for (const Column& column : columns_)
            cells.push_back(column.get(row));
        database.query(save_, cells);
    }

private:
    std::vector<Column> columns_;
    std::string select_;
    std::string save_;
};

} // namespace brivio::server
