#pragma once

#include "handheld/remote/RemoteRows.h"

#include <QJsonObject>
#include <QObject>

namespace handheld::remote {
class RemoteDatabase;
}

namespace handheld::maintenance {

// A list of the handheld's screens: the rows of one named statement with the
// parameters of its last load, and a current row. Its refresh reads the
// same statement again.
class RemoteList : public QObject
{
    Q_OBJECT

public:
    explicit RemoteList(remote::RemoteDatabase &database, QObject *parent = nullptr);

    // Throws RemoteError; the rows on show then stay.
    void load(const QString &statement, const QJsonObject &parameters = {});
    // The last load again, staying on the current row's key value when it is
    // still there, else on the first row.
    void refresh(const QString &keyField = {});
    void close();
    bool isOpen() const { return !m_statement.isEmpty(); }
    const QString &statement() const { return m_statement; }
    const QJsonObject &parameters() const { return m_parameters; }
    // The rows of a load (tests give their own).
    void setRows(remote::RemoteRows rows);

    const remote::RemoteRows &rows() const { return m_rows; }
    int count() const { return m_rows.count(); }
    int current() const { return m_current; }
    void setCurrent(int row);
    QVariant value(int row, const QString &field) const { return m_rows.value(row, field); }
    QVariant currentValue(const QString &field) const { return m_rows.value(m_current, field); }
    // The row whose field holds the value, -1.
    int find(const QString &field, const QVariant &value) const;

Q_SIGNALS:
    void rowsReset();
    void currentChanged(int row);

protected:
    remote::RemoteDatabase &database() const { return m_database; }

private:
    remote::RemoteDatabase &m_database;
    remote::RemoteRows m_rows;
    QString m_statement;
    QJsonObject m_parameters;
    int m_current = -1;
};

} // namespace handheld::maintenance
