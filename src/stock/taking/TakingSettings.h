#pragma once

#include "stock/closing/ClosingSettings.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace core::db {
class Connection;
}

namespace stock::taking {

// What a stock-taking reads of the shared settings row.
struct TakingSettings
{
    bool jeInventura = false;
    bool jeInventuraSK = false;
    bool jeUcoSkl = false;
    bool jeFifo = false;
    bool sledSkladLokace = false;
    QString aktUcoSkl;
    QString aktUcoSklDokl;
    QString drPprebytek;
    QString drPmanko;
    qint64 cisSkladDokl = 0;

    static TakingSettings read(const core::db::Connection &connection);
};

using closing::userEnteringDocument;

// "Nelze spustit, uživatel (<login>) právě pořizuje skl.doklad!"
QString enteringRefusal(const QString &login);

// Param.JeInventuraSK, set for other workstations to see while a
// stock-taking is started or ended, and cleared on every way out.
class StartingFlag
{
public:
    explicit StartingFlag(const core::db::Connection &connection);
    ~StartingFlag();
    StartingFlag(const StartingFlag &) = delete;
    StartingFlag &operator=(const StartingFlag &) = delete;

private:
    const core::db::Connection &m_connection;
};

} // namespace stock::taking
