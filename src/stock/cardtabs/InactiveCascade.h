#pragma once

#include <QCoreApplication>
#include <QStringList>

namespace core::db {
class Connection;
}

namespace stock::cardtabs {

// A material's inactive flag carried down to its machine-part rows
// (Soucasti), its store rows (SkladStav) and its location rows
// (SkladStavUmist).
class InactiveCascade
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmCisMat)

public:
    explicit InactiveCascade(core::db::Connection &connection);

    // Every row of the material takes the flag; joins the caller's
    // transaction (the material's post) as one save scope.
    void carry(const QString &material, bool inactive);
    // "Kontrola "JeNeaktivni"": the active rows of every inactive material
    // made inactive, one log line each; a flag is never cleared. One
    // transaction.
    QStringList checkAll();

private:
    core::db::Connection &m_connection;
};

} // namespace stock::cardtabs
