#pragma once

#include "handheld/maintenance/NewReport.h"
#include "handheld/remote/RemoteRows.h"

#include <QObject>

#include <optional>

namespace handheld::remote {
class RemoteDatabase;
}

namespace handheld::maintenance {

// tblStroje: the machines in service within the user's rights, ordered by
// registration number. Its current row is the current machine of the whole
// handheld: every screen that works on "this machine" reads it here.
class MachineList : public QObject
{
    Q_OBJECT

public:
    // The fields of a row the list, the tree and the find read.
    enum Field { EvidCislo, Nazev, JineEvidCislo, NaklStredisko, BodOdstavky, Umisteni, JeNastroj,
                 ID, ParentID, FieldCount };

    // What the list holds: a picker of the tool screen narrows it.
    enum class Kinds { All, Tools, Machines };

    explicit MachineList(remote::RemoteDatabase &database, QObject *parent = nullptr);

    // The next read holds these; a change makes the list read again when
    // it is next opened.
    void narrow(Kinds kinds);
    Kinds kinds() const { return m_kinds; }

    bool isOpen() const { return m_open; }
    // Reads the list when it is not open yet (its position kept otherwise).
    void open();
    // Reads the list again and stays on the current machine while it is
    // there, else on the first row. Throws RemoteError; the rows then stay.
    void refresh();
    // Forgets the rows (a new login reads the new user's machines).
    void close();
    // The rows of a read (open and refresh; tests and figures give their own).
    void setRows(remote::RemoteRows rows);

    int count() const { return m_rows.count(); }
    // -1 without rows.
    int current() const { return m_current; }
    void setCurrent(int row);

    QVariant value(int row, Field field) const { return m_rows.value(row, m_columns[field]); }
    QString text(int row, Field field) const { return value(row, field).toString(); }
    // Any column of tblStroje, by name.
    QVariant value(int row, const QString &field) const { return m_rows.value(row, field); }
    QVariant currentValue(const QString &field) const { return m_rows.value(m_current, field); }
    // What a new report copies from a row; none without a current row.
    ReportMachine machine(int row) const;
    std::optional<ReportMachine> currentMachine() const;

    // The row of the registration number, whatever the letter case; -1.
    int find(const QString &evidCislo) const;
    // "STROJE [" + rows + "]", "NÁSTROJE [" + rows + "]" for tools.
    QString caption() const;

Q_SIGNALS:
    // New rows were read.
    void rowsReset();
    void currentChanged(int row);

private:
    remote::RemoteDatabase &m_database;
    remote::RemoteRows m_rows;
    int m_columns[FieldCount];
    int m_current = -1;
    bool m_open = false;
    Kinds m_kinds = Kinds::All;

    remote::RemoteRows read();
};

} // namespace handheld::maintenance
