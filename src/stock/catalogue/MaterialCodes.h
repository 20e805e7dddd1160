#pragma once

#include "core/modules/tdm2/MaterialCodeSource.h"

#include <functional>

class QDate;

namespace core::db {
class Connection;
}

namespace stock::catalogue {

// The code a new material of a group gets from the group's stored formula
// and its running number as the database holds it now; nothing for a group
// without a formula. Read inside the material's insert transaction, after the
// counter's row is locked, it is the code no other workstation can take.
class MaterialCodes : public core::modules::tdm2::MaterialCodeSource
{
public:
    MaterialCodes(const core::db::Connection &connection, std::function<QDate()> today);

    QString PriradIntCisMat(const QString &group) override;

private:
    const core::db::Connection &m_connection;
    std::function<QDate()> m_today;
};

} // namespace stock::catalogue
