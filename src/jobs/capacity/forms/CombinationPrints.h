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

// "Tisky" of the combinations through the program's print services
// (context.prints): the login labels of the current combination or of every
// one shown, the list per worker (printed by worker, the list's order put
// back), and for both the user's own layout and the way back to the built-in.
class CombinationPrints
{
    Q_DECLARE_TR_FUNCTIONS(jobs::capacity::forms::CombinationPrints)

public:
    CombinationPrints(core::AppContext &context, core::data::TableDataset &combinations);

    // The menu items ("Etikety", "Seznam dle pracovníků") on a print menu.
    static void addTo(QMenu &menu, core::AppContext &context,
                      core::data::TableDataset &combinations);

    void printLabels(bool currentOnly);
    void printWorkers();
    void editTemplate(const QString &key);
    void resetTemplate(const QString &key);

private:
    reporting::Report *report(const QString &key);

    core::AppContext &m_context;
    core::data::TableDataset &m_combinations;
};

} // namespace jobs::capacity::forms
