#pragma once

#include <QCoreApplication>
#include <QStringList>

namespace core::data {
class Dataset;
}
namespace core::db {
class Connection;
}

namespace maintenance::kinds {

// Fills the kind current in the kinds' cursor from another kind of the same
// type: its settings overwrite the kind's (through the cursor, so the kind's
// own rules apply), its professions with their workers, its material and its
// tasks are merged into the kind's by their keys, rows only the kind has
// stay. One transaction: a refused save or a failing statement leaves the
// kind as it was.
class KindCopy
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::forms::TfrmStupneUdrzby)

public:
    KindCopy(core::db::Connection &connection, core::data::Dataset &kinds);

    // The warning when the types differ; empty when they are the same. The
    // types as their fields show them.
    static QString refusal(const QString &sourceType, const QString &targetType);
    static QString question(const QString &source, const QString &target);
    // The kind's fields taken from the source, in the order they are written.
    static const QStringList &copiedFields();

    // Copies `source` into the current kind; the cursor stands on the kind
    // afterwards.
    void copy(const QString &source);

private:
    void copyRows(const QString &source, const QString &target);

    core::db::Connection &m_connection;
    core::data::Dataset &m_kinds;
};

} // namespace maintenance::kinds
