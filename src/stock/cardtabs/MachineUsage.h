#pragma once

#include "core/filter/SqlCondition.h"

#include <QStringList>

#include <functional>

namespace core::db {
class Connection;
}

namespace stock::cardtabs {

// The machines a material is a spare part of (Soucasti) as the material card
// changes them in bulk, each change in one transaction.
class MachineUsage
{
public:
    explicit MachineUsage(core::db::Connection &connection);

    // A row per machine the material has no row of yet, named by the
    // material's name; a machine listed twice is added once. Answers the rows
    // added.
    int addMachines(const QString &material, const QString &name, const QStringList &machines);

    using Progress = std::function<bool(int percent)>;
    // "Přepočet ": PocStroj and PocKritStroj of the materials the condition
    // (on MatCis) selects, from their rows and their critical rows; only
    // differing totals are written, in one transaction. The progress is told
    // the percentage done after each batch of materials; when it answers
    // false the run rolls back and answers -1. Answers the materials changed.
    int recount(const core::filter::SqlCondition &materials, const Progress &progress = {});
    // The condition selecting exactly these materials, by bound values.
    static core::filter::SqlCondition codesCondition(const QStringList &codes);

private:
    core::db::Connection &m_connection;
};

} // namespace stock::cardtabs
