#pragma once

#include "ui/forms/WidgetsFirst.h"

#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace core::data {
class TableDataset;
}
namespace core::data {
class Dataset;
}
namespace ui::forms {
class DatasetGrid;
class ListLocate;
class TDBFinderEdit;
} // namespace ui::forms

namespace stock::cardtabs {

class SupplierOrdering;

// "Výběr dodavatele" on the material card's orders tab: the buyer takes one
// of the material's suppliers (or, "všichni dodavatelé", any active partner),
// ticks materials of that supplier below their minimum (or, "všechny
// materiály", of all active ones, the ticks kept) and "Vytvořit objednávku"
// writes the order for the supplier in a series the user chooses.
class SupplierPanel : public QWidget
{
    Q_OBJECT

public:
    // Before the order is written the card makes sure its catalogue lists
    // every chosen material (the purchasing rules look them up there).
    using ListMaterials = std::function<void(const QStringList &codes)>;

    SupplierPanel(core::AppContext &context, const core::ScreenRegistry &screens,
                  ListMaterials listMaterials, QWidget *parent = nullptr);
    ~SupplierPanel() override;

    enum class Step { Hidden, Suppliers, Partners, Materials };
    Step step() const { return m_step; }
    QString caption() const;
    core::data::TableDataset &suppliers() const { return *m_suppliers; }
    core::data::TableDataset &partners() const { return *m_partners; }
    SupplierOrdering &ordering() const { return *m_ordering; }
    ui::forms::DatasetGrid *materialGrid() const { return m_materialGrid; }
    ui::forms::DatasetGrid *partnerGrid() const { return m_partnerGrid; }
    // The finder edit over the list shown and its label; "Najít" searches
    // that list.
    ui::forms::TDBFinderEdit *finder() const { return m_finder; }
    QLabel *finderLabel() const { return m_finderLabel; }
    void findInList();

    void start();
    void showAllPartners();
    void takeSupplier();
    void showAllMaterials();
    void createOrder();
    void closePanel();

Q_SIGNALS:
    void orderCreated();

private:
    void showStep(Step step);
    int chosenPartner() const;
    ui::forms::DatasetGrid *shownGrid() const;
    // The finder on a stored field of the grid's rows; a computed one is
    // left alone.
    void bindFinder(ui::forms::DatasetGrid &grid, const QString &field, const QString &label);

    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
    ListMaterials m_listMaterials;
    std::unique_ptr<core::data::TableDataset> m_suppliers;
    std::unique_ptr<core::data::TableDataset> m_partners;
    std::unique_ptr<SupplierOrdering> m_ordering;
    Step m_step = Step::Hidden;
    int m_partner = 0;
    QLabel *m_caption = nullptr;
    ui::forms::DatasetGrid *m_supplierGrid = nullptr;
    ui::forms::DatasetGrid *m_partnerGrid = nullptr;
    ui::forms::DatasetGrid *m_materialGrid = nullptr;
    QPushButton *m_allPartners = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_create = nullptr;
    QPushButton *m_allMaterials = nullptr;
    QLabel *m_finderLabel = nullptr;
    ui::forms::TDBFinderEdit *m_finder = nullptr;
    ui::forms::ListLocate *m_locate = nullptr;
    // Last: the widgets go before the members they show.
    ui::forms::WidgetsFirst m_widgetsFirst{*this};
};

} // namespace stock::cardtabs
