#pragma once

#include "ui/forms/WidgetsFirst.h"

#include <QDialog>

#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace ui::forms {
class DatasetGrid;
class TDBFinderEdit;
}

namespace stock {

namespace cardtabs {
class UsageCategories;
}

// "Evidence využití skladových položek": "Soupis" lists every material with
// its last two issues in the range and the days between them, "Hodnota
// skladu" the usage categories with their counts and stock values; a
// category's double click shows its materials on the material card.
class TfrmEvidVyuzSklad : public QDialog
{
    Q_OBJECT

public:
    TfrmEvidVyuzSklad(core::AppContext &context, const core::ScreenRegistry &screens,
                      QWidget *owner = nullptr);
    ~TfrmEvidVyuzSklad() override;

    cardtabs::UsageCategories &usage() const { return *m_usage; }
    QLineEdit *from() const { return m_from; }
    QLineEdit *to() const { return m_to; }
    QLabel *period() const { return m_period; }

    // "NAČÍST", "PŘEPOČET", the range's "OK", a category's materials.
    void load();
    // False when the list could not be read or the run failed.
    bool recompute();
    void applyRange();
    void showCategoryMaterials();
    // The list's "Filtr" choice (its index in the drop-down).
    void filterList(int choice);
    // "Karta" and a row's double click: the material card on the row's
    // material.
    void showCard();
    QComboBox *listFilter() const { return m_filter; }
    ui::forms::TDBFinderEdit *locateEdit() const { return m_locate; }
    QPushButton *cardButton() const { return m_card; }

private:
    // The range's dates; false (told) when one is not a date.
    bool range(std::optional<QDate> &from, std::optional<QDate> &to);
    void dropListFilter();

    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
    std::unique_ptr<cardtabs::UsageCategories> m_usage;
    QLineEdit *m_from = nullptr;
    QLineEdit *m_to = nullptr;
    QLabel *m_period = nullptr;
    QTabWidget *m_tabs = nullptr;
    QPushButton *m_load = nullptr;
    QPushButton *m_recompute = nullptr;
    QComboBox *m_filter = nullptr;
    ui::forms::TDBFinderEdit *m_locate = nullptr; // "Kód" on KodMat
    QPushButton *m_card = nullptr;
    ui::forms::DatasetGrid *m_list = nullptr;
    ui::forms::DatasetGrid *m_categories = nullptr;
    bool m_recomputed = false;
    ui::forms::WidgetsFirst m_widgets{*this}; // last: the grids go before the categories
};

} // namespace stock
