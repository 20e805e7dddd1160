/*
 * Holds the rows of tblStroje together with one current row that other screens share. Each load
 * ends in setRows(), which replaces the rows, looks up the column positions again, puts the
 * current row on the first one and then signals. open() reads only when the list is marked as not
 * open, and narrow() and close() clear that mark.
 */
#include "handheld/maintenance/MachineList.h"

#include "handheld/remote/RemoteDatabase.h"
#include "handheld/shell/HandheldTexts.h"

using namespace Qt::StringLiterals;

namespace handheld::maintenance {

MachineList::MachineList(remote::RemoteDatabase &database, QObject *parent)
    : QObject(parent)
    , m_database(database)
{
    // The array has no initialiser of its own; -1 stands for "no column" until setRows() looks the
    // positions up.
    std::fill(std::begin(m_columns), std::end(m_columns), -1);
}

void MachineList::narrow(Kinds kinds)
{
    // Only the mark is cleared here: the old rows stay until open() reads with the new filter.
    if (kinds != m_kinds)
        m_open = false;
    m_kinds = kinds;
}

remote::RemoteRows MachineList::read()
{
    if (m_kinds == Kinds::All)
        return m_database.query(u"tblStroje"_s);
    // Tools asks for JeNastroj true and Machines for false; All has returned above without a
    // filter.
    return m_database.query(u"tblStroje"_s, {{u"JeNastroj"_s, m_kinds == Kinds::Tools}});
}

void MachineList::open()
{
    if (!m_open)
        setRows(read());
}

void MachineList::refresh()
{
    // The number has to be taken before setRows(), which puts the current row back to 0. A row
    // index would not do, as the same machine may have moved in the new read.
    const QString evidCislo = m_current < 0 ? QString() : text(m_current, EvidCislo);
    setRows(read());
    // A machine gone meanwhile leaves the list on its first row.
    if (const int row = find(evidCislo); row >= 0)
        setCurrent(row);
}

void MachineList::close()
{
    setRows({});
    // Must follow setRows(), which marks the list as open.
    m_open = false;
}

void MachineList::setRows(remote::RemoteRows rows)
{
    m_rows = std::move(rows);
    // The names stand in the order of the Field enum, since the enum value is the index into both
    // arrays. A new field needs its name at the same position.
    static const QString names[FieldCount]{u"EvidCislo"_s,     u"Nazev"_s,       u"JineEvidCislo"_s,
                                           u"NaklStredisko"_s, u"BodOdstavky"_s, u"Umisteni"_s,
                                           u"JeNastroj"_s,     u"ID"_s,          u"ParentID"_s};
    for (int field = 0; field < FieldCount; ++field)
        m_columns[field] = m_rows.column(names[field]);
    m_open = true;
    m_current = m_rows.isEmpty() ? -1 : 0;
    Q_EMIT rowsReset();
    // Sent even if the index is the same as before, because row 0 may now be another machine. Both
    // signals come after the rows, columns and current row agree with each other.
    Q_EMIT currentChanged(m_current);
}

void MachineList::setCurrent(int row)
{
    // An index outside the rows is ignored, so this cannot set the list back to "no current row";
    // only setRows() with no rows does that.
    if (row < 0 || row >= count() || row == m_current)
        return;
    m_current = row;
    Q_EMIT currentChanged(row);
}

ReportMachine MachineList::machine(int row) const
{
    return reportMachine(m_rows, row);
}

std::optional<ReportMachine> MachineList::currentMachine() const
{
    if (m_current < 0)
        return std::nullopt;
    return machine(m_current);
}

int MachineList::find(const QString &evidCislo) const
{
    // Keeps an empty number from matching a row that has none, which refresh() relies on when
    // there was no current row.
    if (evidCislo.isEmpty())
        return -1;
    for (int row = 0; row < count(); ++row) {
        if (text(row, EvidCislo).compare(evidCislo, Qt::CaseInsensitive) == 0)
            return row;
    }
    return -1;
}

QString MachineList::caption() const
{
    const QString title = m_kinds == Kinds::Tools
        ? tr("NÁSTROJE [")
        : shell::HandheldTexts::text(shell::HandheldTexts::StrojeTab);
    // Only the count and the closing bracket are added, so the title must bring the opening one:
    // 12 tools give "NÁSTROJE [12]".
    return title + QString::number(count()) + u']';
}

} // namespace handheld::maintenance
