#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVariant>

#include <optional>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}

namespace core::modules::tdmobj {

// The series a "Kopie z jiné řady" copies from: asked for by its ID, the
// copy confirmed, the series looked up in its table. An unknown or
// non-numeric ID is named in the refusal.
class SeriesCopySource
{
    Q_DECLARE_TR_FUNCTIONS(core::modules::tdmobj::SeriesCopySource)

public:
    SeriesCopySource(db::Connection &connection, Prompt &prompt, QString table);

    // What the user typed as the source's ID; none when he cancelled.
    std::optional<QString> ask() const;
    // The source's ID once the user confirmed the copy from typed into
    // target; none when he said No or no such series is in the table.
    std::optional<uint> confirmed(const QString &typed, const QVariant &target) const;

private:
    db::Connection &m_connection;
    Prompt &m_prompt;
    QString m_table;
};

} // namespace core::modules::tdmobj
