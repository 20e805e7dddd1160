#pragma once

#include <QCoreApplication>
#include <QStringList>

#include <functional>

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
    // transaction; the progress is told the percentage before each
    // material, and false from it rolls everything back (nothing logged).
    using Progress = std::function<bool(int percent)>;
    QStringList checkAll(const Progress &progress = {});

private:
    core::db::Connection &m_connection;
};

} // namespace stock::cardtabs
