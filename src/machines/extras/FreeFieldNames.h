#pragma once

#include <QCoreApplication>
#include <QString>

namespace core::data {
class TableDataset;
}

namespace machines::extras {

// The users' names of the spare columns of a table (`VolUdaje`): the rows of
// one table ("Stroje", "VyrNastrojStr"), with their defaults on first use.
class FreeFieldNames
{
    Q_DECLARE_TR_FUNCTIONS(machines::extras::FreeFieldNames)

public:
    explicit FreeFieldNames(core::data::TableDataset &names);

    // The dataset opened on the rows of that table only (a bound range, not
    // a filter text); none yet: the table's spare columns are created, each
    // named after itself. Answers the rows created.
    int open(const QString &table);
    // The dataset back to all rows, closed (an edit left open is dropped).
    void close();

private:
    void add(const QString &table, const QString &column, const QString &kind);

    core::data::TableDataset &m_names;
};

} // namespace machines::extras
