#pragma once

#include <QCoreApplication>
#include <QList>

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
}
namespace core::db {
class Connection;
}
namespace core::log {
class VypisLog;
}
namespace core::modules {
class TDMsklad;
}

namespace stock::taking {

// "Procedury" of an open stock-taking, each in one transaction: the counts
// of the rows as filtered cleared to 0 or set to the book quantity; the
// location rows rolled up into the material rows (recomputed from zero, so
// twice gives the same figures); the material codes checked against the
// catalogue; and the rows of ended stock-takings deleted.
class CountingProcedures
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmInventura)

public:
    CountingProcedures(core::modules::TDMsklad &stock, core::Prompt &prompt);

    // "Vynulovat pořízené inv.stavy" over the rows as the dataset shows them.
    bool clearCounts(core::data::Dataset &rows);
    // "Naplnit do inv.stavů účetní stavy".
    bool copyBook(core::data::Dataset &rows);
    // "Přepočet": the location rows of the stock-taking into its material rows.
    bool rollUp(int porInv);
    // "Procedure": the rows whose code the catalogue does not know, logged.
    bool checkCodes(core::data::Dataset &rows, core::log::VypisLog *listing);
    // "Vymazat vybrané": the rows of the ended stock-takings among `headers`.
    bool deleteRows(const QList<int> &headers);

private:
    bool setCounts(core::data::Dataset &rows, const QString &question, bool fromBook);

    core::modules::TDMsklad &m_stock;
    core::Prompt &m_prompt;
    core::db::Connection &m_connection;
};

} // namespace stock::taking
