#pragma once

#include <QWidget>

#include <array>
#include <memory>

class QLabel;
class QPushButton;

namespace core {
class ScreenRegistry;
struct AppContext;
} // namespace core
namespace core::data {
class TableDataset;
}
namespace ui::forms {
class DatasetGrid;
}
namespace purchasing::requests {
class EnquiryPartnerRows;
}

namespace purchasing {

// The partners of a side-by-side enquiry (TDMobj.fftPoptH with PocetPartner
// 2 to 5) in columns: per slot its partner (lime when chosen for the order),
// its own grid of rows with a navigator and their totals in the footer (the
// lowest offer's light green), its payment terms and transport mode; the
// buttons that add partners 3 to 5. The grids keep to the row of one material.
class EnquiryPartnersPanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int slotCount = 5;

    EnquiryPartnersPanel(core::AppContext &context, const core::ScreenRegistry &screens,
                         QWidget *parent);
    ~EnquiryPartnersPanel() override;

    // Shows the current enquiry's slots; hidden when it has fewer than two.
    // The active slot becomes 1.
    void setUp();
    // The slots' partners again, with the lowest offer's footer marked.
    void markOffers();

    // The partner column entered last (1 to 5).
    int activeSlot() const { return m_active; }
    ui::forms::DatasetGrid *grid(int slot) const;
    core::data::TableDataset &rows(int slot) const;
    QPushButton *addButton(int slot) const;

    // The slot's partner from the partners register.
    void pickSlotPartner(int slot);
    // The slot's partner chosen for the order (a double click on its grid).
    void chooseSlot(int slot);
    // Partner 3, 4 or 5 added.
    void addPartner(int slot);
    // The material of the slot's current row from the catalogue.
    void pickMaterial(int slot);

private:
    struct Slot
    {
        QWidget *column = nullptr;
        QLabel *head = nullptr;
        ui::forms::DatasetGrid *grid = nullptr;
    };

    void buildSlot(int slot, QWidget *columns);
    void rowsWritten(int slot);

    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
    // Declared so that the grids go before the rows they show, and the rows
    // before the rules they carry.
    std::unique_ptr<requests::EnquiryPartnerRows> m_rules;
    std::array<std::unique_ptr<core::data::TableDataset>, slotCount> m_rows;
    std::unique_ptr<QWidget> m_columns;
    std::array<Slot, slotCount> m_slots;
    std::array<QPushButton *, slotCount> m_add{};
    int m_active = 1;
    bool m_aligning = false;
};

} // namespace purchasing
