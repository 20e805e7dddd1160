#pragma once

#include "admin/renumbering/KeyReferences.h"
#include "admin/renumbering/RenumberPlan.h"

#include "core/data/MemDataset.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace core::db {
class Connection;
}

namespace admin::renumbering {

// The list of a renumbering window: one row per key of the main table, in key
// order, with the names that help the user find it and the new key he types
// or imports (and, for machines turned into modules, the module code).
class RenumberList
{
    Q_DECLARE_TR_FUNCTIONS(admin::renumbering::RenumberList)

public:
    explicit RenumberList(KeyKind kind);

    KeyKind kind() const { return m_kind; }
    core::data::MemDataset &rows() { return m_rows; }
    QString oldField() const;
    QString newField() const;
    QStringList displayFields() const;
    static QString moduleField() { return QStringLiteral("KodModulNew"); }

    // Reads every key of the main table again; typed new keys are lost.
    void fill(core::db::Connection &connection);
    // Every key as stored.
    QStringList keys();

    // The rows that take part: the new key, blanks around it removed, is not
    // empty and differs from the old key. A worker's new number that is not
    // a number in the key's range is a mistake the user is told of.
    struct Changes
    {
        std::vector<KeyChange> changes;
        QString mistake;
    };
    Changes changes();

    // The module codes of the rows that take part, by old key.
    QString moduleCode(const QString &oldKey);

    // Sets the new keys (and module codes) of the rows whose old key a file
    // row names: column A the old key, B the new one, C the module code.
    // Answers how many rows were set; file rows naming no key are ignored.
    int importRows(const std::vector<QStringList> &fileRows);

    // The next row after the current one (from the first when at the end)
    // whose old key or names contain the text, without regard to case; the
    // list stands on it. False when none does.
    bool findNext(const QString &text);
    // Puts the list on the row of the key (compared without regard to case).
    bool locate(const QString &key);

private:
    KeyKind m_kind;
    core::data::MemDataset m_rows;
};

} // namespace admin::renumbering
