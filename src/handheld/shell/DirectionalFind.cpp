/*
 * Searches a list by row number alone: the caller supplies the row count and a test for one row,
 * so the walk knows nothing of the list's contents.
 */
#include "handheld/shell/DirectionalFind.h"

#include "handheld/shell/HandheldTexts.h"

using namespace Qt::StringLiterals;

namespace handheld::shell {

QStringList DirectionalFind::directions()
{
    return {tr("od první věty"), tr("od aktuální věty vpřed"), tr("od aktuální věty vzad"),
            tr("od poslední věty")};
}

DirectionalFind::Result DirectionalFind::find(int count, int current, Direction direction,
                                              const std::function<bool(int row)> &matches)
{
    if (count <= 0)
        return {};
    const bool forward = direction == Direction::FromFirst || direction == Direction::ForwardFromCurrent;
    int row = 0;
    switch (direction) {
    case Direction::FromFirst: row = 0; break;
    // A current row of -1 starts the forward walk at row 0.
    case Direction::ForwardFromCurrent: row = current + 1; break;
    case Direction::BackwardFromCurrent: row = current - 1; break;
    case Direction::FromLast: row = count - 1; break;
    }
    // A start outside the list skips the loop: forward from row 4 of 5 starts at 5, tests nothing
    // and reports row 4 as not found.
    for (; row >= 0 && row < count; row += forward ? 1 : -1) {
        if (matches(row))
            return {true, row};
    }
    return {false, forward ? count - 1 : 0};
}

bool DirectionalFind::contains(const QString &text, std::initializer_list<QString> fields)
{
    // The fields are tested separately, so a text spanning two of them does not match.
    const QString upper = text.toUpper();
    return std::any_of(fields.begin(), fields.end(),
                       [&upper](const QString &field) { return field.toUpper().contains(upper); });
}

QString DirectionalFind::notFound(const QString &text)
{
    return tr("Text") + u" \""_s + text + u"\" "_s + HandheldTexts::text(HandheldTexts::Nenalezen);
}

} // namespace handheld::shell
