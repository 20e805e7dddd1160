#pragma once

#include <QCoreApplication>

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

// The material card's labels under the key "EtiketyM": the print button's
// "Etikety" (every listed material) with the template pair, and the list's
// popup "Etiketa" (the current material).
class MaterialLabelPrints
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmCisMat)

public:
    static inline const QString key = QStringLiteral("EtiketyM");

    MaterialLabelPrints(core::AppContext &context, core::data::Dataset &catalogue);

    void printCurrent();
    void printListed();

    // The print button (placed by the card) and the list's popup item.
    QToolButton *attach(ui::forms::DatasetGrid &list, QWidget *parent);

private:
    core::AppContext &m_context;
    core::data::Dataset &m_catalogue;
};

} // namespace stock
