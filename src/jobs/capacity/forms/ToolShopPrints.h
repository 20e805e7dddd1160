#pragma once

#include <QCoreApplication>
#include <QString>

class QMenu;

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}
namespace reporting {
class Report;
}

namespace jobs::capacity::forms {

// The tool shop's prints through the program's print services
// (reporting::printsOf(context)): the login labels of the current combination or of every
// one shown, the list per worker (printed by worker, the list's order put
// back), the month capacity as listed, and for each the user's own layout and
// the way back to the built-in one.
class ToolShopPrints
{
    Q_DECLARE_TR_FUNCTIONS(jobs::capacity::forms::ToolShopPrints)

public:
    // rows: the combinations, or the month rows.
    ToolShopPrints(core::AppContext &context, core::data::TableDataset &rows);

    // The combinations' items ("Etikety", "Seznam dle pracovníků") on a print menu.
    static void addTo(QMenu &menu, core::AppContext &context,
                      core::data::TableDataset &combinations);
    // The month rows' "Tisk" and its layout items on a print menu.
    static void addMonthsTo(QMenu &menu, core::AppContext &context,
                            core::data::TableDataset &months);

    void printLabels(bool currentOnly);
    void printWorkers();
    void printMonths();
    void editTemplate(const QString &key);
    void resetTemplate(const QString &key);

private:
    reporting::Report *report(const QString &key);

    core::AppContext &m_context;
    core::data::TableDataset &m_rows;
};

} // namespace jobs::capacity::forms
