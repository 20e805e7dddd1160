#pragma once

#include "core/data/FilterExpression.h"

#include <QString>

#include <functional>

#include <QDateTime>

class QSettings;

namespace core {
class Clock;
class Prompt;
class Texts;
struct ShellValues;
namespace log {
class VypisLog;
}
} // namespace core
namespace core::db {
class Connection;
}
namespace core::services {
class BusyIndicator;
}
namespace core::schema {
struct TableDef;
}

namespace core::data {

// Finds a table definition by name (case aside); nullptr for a name the
// database lacks. The framework knows no table of its own: the program hands
// in its schema here.
using TableCatalogue = std::function<const schema::TableDef *(const QString &name)>;

// What every data module works with: the one connection of the process, the
// prompt for messages, the compiler of filter texts and the table catalogue.
struct DataContext
{
    db::Connection &connection;
    Prompt &prompt;
    FilterCompiler filterCompiler;
    TableCatalogue tables;
    // "Now" of the rules; the system time when none is given.
    const Clock *clock = nullptr;
    // The main window's values the rules read, the shared log listing, the
    // user's language, the workstation's settings and the wait cursor; the
    // program's own, absent in plain data tests.
    ShellValues *shell = nullptr;
    log::VypisLog *listing = nullptr;
    const Texts *texts = nullptr;
    const QSettings *registry = nullptr;
    services::BusyIndicator *busy = nullptr;

    QDateTime now() const;

    // The definition of a table; throws DatasetError for one the catalogue lacks.
    const schema::TableDef &table(const QString &name) const;
};

} // namespace core::data
