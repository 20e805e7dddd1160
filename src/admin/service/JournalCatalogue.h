#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace admin::service {

// The change journals the viewer shows, one tab each, in tab order.
struct JournalKind
{
    QString table;       // "JouStroje"
    const char *caption; // the tab's caption, translated in TfrmJournal
    QStringList keys;    // the journalled row's key fields
    // The field a register's opening filters on (empty: none opens it so).
    QString presetField;
};

class JournalCatalogue
{
public:
    static const std::vector<JournalKind> &journals();
    // By table name, ignoring case; null when it is not a journal.
    static const JournalKind *find(const QString &table);
    // A key field of the journal or one of the bookkeeping fields every
    // journal row starts with.
    static bool isBookkeeping(const JournalKind &journal, const QString &field);
    // "[field] = 'value'", the apostrophes of the value doubled.
    static QString presetFilter(const JournalKind &journal, const QString &value);
};

// How a journal row's cell is coloured, by the kind of change: inserts
// black on lime, deletions white on red; of an edit, the old row's cells
// with a value red, the new row's green, on yellow for a data field and on
// white for a key or bookkeeping one. Default: the grid's own.
class JournalCellColours
{
public:
    enum class Colour { Default, Black, White, Lime, Red, Green, Yellow };
    struct Cell
    {
        Colour text = Colour::Default;
        Colour background = Colour::Default;
    };

    static Cell of(const QString &state, const QString &stav, bool bookkeeping, bool hasValue);
};

} // namespace admin::service
