#pragma once

#include <QCoreApplication>

#include <functional>

class QMenu;
class QToolButton;
class QWidget;

namespace core {
struct AppContext;
}
namespace core::data {
class Dataset;
}
namespace ui::forms {
class DatasetGrid;
}

namespace stock {

// The material card's export and its prints: "Export" with "Seznam" (the
// list's columns) and "Soubor" (every field of the catalogue) through the
// export wizard; in the card's print menu "Skladová karta" (the current
// material's stock rows with their movement lines, key "SklKarta") and
// "Číselník materiálu" (the listed materials with the user's filter, key
// "MatCis"), each with its template pair.
class MaterialCardOutputs
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmCisMat)

public:
    static inline const QString catalogueKey = QStringLiteral("MatCis");
    static inline const QString stockCardKey = QStringLiteral("SklKarta");

    MaterialCardOutputs(core::AppContext &context, core::data::Dataset &catalogue);

    // The file written, empty when the user gave up.
    QString exportList(ui::forms::DatasetGrid &list, QWidget *parent);
    QString exportFields(QWidget *parent);
    void printCatalogue(const QString &filter);
    void printStockCard();

    QToolButton *attachExport(ui::forms::DatasetGrid &list, QWidget *parent);
    // Puts both prints at the head of the print menu; filter gives the
    // user's filter of the list at printing.
    void attachPrints(QMenu &menu, std::function<QString()> filter, QWidget *parent);

private:
    core::AppContext &m_context;
    core::data::Dataset &m_catalogue;
};

} // namespace stock
