#pragma once

#include <QCoreApplication>
#include <QStringList>

#include <functional>

namespace handheld::shell {

// The text find of the handheld's lists: a find text and one of four
// directions dropped down under the search button. The walk stops on the
// first matching row; the current row itself is never tested when the walk
// starts beside it.
class DirectionalFind
{
    Q_DECLARE_TR_FUNCTIONS(DirectionalFind)

public:
    enum class Direction { FromFirst, ForwardFromCurrent, BackwardFromCurrent, FromLast };

    // The drop-down's entries, in the order of Direction.
    static QStringList directions();

    struct Result
    {
        bool found = false;
        // The matching row; without a match the row the walk ended on (the
        // last forward, the first backward), -1 in an empty list.
        int row = -1;
    };
    static Result find(int count, int current, Direction direction,
                       const std::function<bool(int row)> &matches);

    // The find text anywhere in one of the texts, whatever the letter case.
    static bool contains(const QString &text, std::initializer_list<QString> fields);
    // "Text "…" nenalezen!"
    static QString notFound(const QString &text);
};

} // namespace handheld::shell
