#pragma once

#include <QString>

namespace core::data {
class Dataset;
}

namespace ui::kit {

// The find of a grid's list: a text in the chosen field of the rows the list
// shows (any part of it, its start or all of it, case aside unless asked),
// from the first or the last row, or on from the current one forwards or
// backwards. A found row becomes current; without one the list stays where
// it was.
class GridFind
{
public:
    enum class Match { AnyPart, Start, Whole };
    enum class Scope { FromFirst, FromCurrent, FromCurrentBack, FromLast };

    struct Search
    {
        QString field;
        QString text;
        Match match = Match::AnyPart;
        Scope scope = Scope::FromFirst;
        bool caseSensitive = false;
    };

    explicit GridFind(core::data::Dataset &rows);

    bool find(const Search &search);
    bool matches(const QString &value, const Search &search) const;

    // Where the next search goes after one from this scope: from the first
    // row on from the current one, from the last backwards.
    static Scope nextScope(Scope scope);

private:
    core::data::Dataset &m_rows;
};

} // namespace ui::kit
