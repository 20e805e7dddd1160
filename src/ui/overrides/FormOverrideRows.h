#pragma once

#include "ui/overrides/OverrideRow.h"

#include <QHash>

#include <optional>

namespace core::db {
class Connection;
}

namespace ui::overrides {

// The override rows of one form in one language, read once per pass and
// written back row by row (table `FormEditor`).
class FormOverrideRows
{
public:
    explicit FormOverrideRows(core::db::Connection &connection);

    // Reads the rows of a form in a language.
    void load(int lang, const QString &form);
    std::optional<OverrideRow> find(const QString &name) const;

    // Stores a new row unless one with its key exists already (made meanwhile
    // by another workstation); texts longer than their fields are cut. True
    // when this call stored it.
    bool insertIfAbsent(const OverrideRow &row);
    // Stores the place and parent of an existing row.
    void storePlace(const QString &name, const QRect &place, const QString &parent);
    // Deletes every row of a form in a language.
    void removeForm(int lang, const QString &form);

    // The failure reports' screen grew by 171 pixels: rows stored for the old
    // width are moved once (the lowest language's row of each name).
    void fixFailureReportLayout(const QString &form);

private:
    QString column(const char *name) const;

    core::db::Connection &m_connection;
    int m_lang = 1;
    QString m_form;
    QHash<QString, OverrideRow> m_rows; // by name, case-folded
};

} // namespace ui::overrides
