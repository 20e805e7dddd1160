#pragma once

#include "core/services/Money.h"
#include "ui/kit/RegisterDeclaration.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>

#include <vector>

namespace core::data {
class DataModules;
class TableDataset;
} // namespace core::data
namespace core::db {
class Connection;
}

namespace costs::rows {

// "Evidence FEXTNR": every breakdown row of the external-cost invoices in one
// list, declared on the register piece (filter and stored filters, locate,
// find in the descriptions, title sort), with the names looked up.
class InvoiceRowsRegister
{
    Q_DECLARE_TR_FUNCTIONS(costs::TfrmEvidFEXTNR)

public:
    static inline const QString formName = QStringLiteral("TfrmEvidFEXTNR");
    static inline const QString menuItem = QStringLiteral("EvidenceFEXTNR1");
    // The register's one tab, the list.
    static inline const QString listTab = QStringLiteral("TabSheet1");

    // The supplier's and the cost centre's names, the repair type's and the
    // group's (Str02, a blank, the repair type's name).
    static void addNames(core::data::TableDataset &rows, core::data::DataModules &modules);
    static ui::kit::RegisterDeclaration declaration(core::data::TableDataset &rows);

    // The rows of the days from, to (both counted) as a filter text.
    static QString periodFilter(const QDate &from, const QDate &to);

    // One line of "Externí náklady za Skupiny".
    struct Group
    {
        QString group; // Skupina
        QString name;  // Str02, a blank, the name of the first repair type
        core::services::Money amount;
    };
    // The groups of the rows of the period (none: every row), by group.
    static std::vector<Group> groups(const core::db::Connection &connection, const QDate &from,
                                     const QDate &to);

    // "Zpětné naplnění uložených údajů": every row takes its invoice's
    // responsible person and supplier where the invoice has them (not 0); a
    // row whose invoice has neither keeps its own. One transaction; answers
    // the rows changed.
    static int fillFromInvoices(core::db::Connection &connection);
};

} // namespace costs::rows
