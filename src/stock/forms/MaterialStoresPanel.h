#pragma once

#include <QCoreApplication>
#include <QGroupBox>

#include <functional>

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace ui::forms {
class DatasetGrid;
}

namespace stock {

// "Stav na místních skladech" of the material card: the material's store rows
// (an empty one removed, its stock by location) and the document lines behind
// the current row, coloured by kind, the newest current, a double click on
// the document; the stamp repairs for administrators in their menu.
class MaterialStoresPanel : public QGroupBox
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmCisMat)

public:
    struct Hooks
    {
        std::function<bool()> mayEdit; // the user edits the catalogue
        std::function<void(bool lastLinesOnly)> rechainStamps;
    };

    MaterialStoresPanel(core::AppContext &context, const core::ScreenRegistry &screens,
                        bool administrator, Hooks hooks, QWidget *parent);

    ui::forms::DatasetGrid *stores() const { return m_stores; }
    ui::forms::DatasetGrid *movements() const { return m_movements; }
    // A double click on a document line: the register of stock documents on
    // its document, refused while a stock document is being entered.
    void showDocument();
    // "Delete" of the store rows' popup: an empty store row of the material
    // removed after the question.
    void deleteStoreRow();
    // "Lokace": the stock of the current store row by location.
    void showLocations();

private:
    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
    Hooks m_hooks;
    ui::forms::DatasetGrid *m_stores = nullptr;
    ui::forms::DatasetGrid *m_movements = nullptr;
};

} // namespace stock
