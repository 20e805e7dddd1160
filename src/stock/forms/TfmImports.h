#pragma once

#include "stock/erp/AbraSession.h"

#include <QDialog>

#include <functional>
#include <vector>

class QHBoxLayout;
class QPushButton;
class QTabWidget;

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}
namespace stock::erp {
class AbraClient;
}

namespace stock {

// "ABRA importy": the ERP system's store cards, divisions and firms taken
// into the catalogue, the cost-centre tree and the partners. One logon per
// dialog, asked for at its first action.
class TfmImports : public QDialog
{
    Q_OBJECT

public:
    enum class Page { StoreCards, Divisions, Firms };

    TfmImports(core::AppContext &context, erp::AbraClient &client, QWidget *owner = nullptr);

    // Shows the page with the button focused (none: the page only).
    void showPage(Page page, QPushButton *focused = nullptr);
    // The screen's argument: "pick", "refresh", "firms" or empty.
    void openOn(const QString &argument);

    QTabWidget *pages() const { return m_pages; }
    QPushButton *btnRefreshStavu() const { return m_refreshCards; }
    QPushButton *btnCisSkladKarty() const { return m_pickCard; }
    QPushButton *btnImportSkladKarty() const { return m_importCards; }
    QPushButton *btnImportStrediska() const { return m_importDivisions; }
    QPushButton *btnCisFirmy() const { return m_pickFirm; }
    QPushButton *btnImportFirmy() const { return m_importFirms; }

private:
    // Runs an action with the wait cursor, showing an unexpected error.
    void run(const std::function<void()> &action, bool waiting);

    core::AppContext &m_context;
    erp::AbraSession m_session;
    QTabWidget *m_pages = nullptr;
    // The pages' button rows and the datasets their grids show.
    QHBoxLayout *m_cards = nullptr;
    QHBoxLayout *m_divisions = nullptr;
    QHBoxLayout *m_firms = nullptr;
    std::vector<core::data::TableDataset *> m_shown;
    QPushButton *m_refreshCards = nullptr;
    QPushButton *m_pickCard = nullptr;
    QPushButton *m_importCards = nullptr;
    QPushButton *m_importDivisions = nullptr;
    QPushButton *m_pickFirm = nullptr;
    QPushButton *m_importFirms = nullptr;
};

} // namespace stock
