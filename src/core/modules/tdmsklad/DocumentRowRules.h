#pragma once

#include <QStringList>

#include <functional>

namespace core::data {
class Dataset;
class Field;
class TableDataset;
} // namespace core::data
namespace core::modules {
class TDM;
class TDM2;
class TDMsklad;
} // namespace core::modules
namespace core::modules::tdm {
class LookupSources;
}

namespace core::modules::tdmsklad {

// Stock document rows: the defaults of a new row, what choosing a material
// fills in, labels per piece, the calculated fields of the document, the
// register of movements and the stock card, and the post error.
class DocumentRowRules
{
public:
    DocumentRowRules(TDMsklad &dm, tdm::LookupSources &lookUps);

    void setReceiptNotes(std::function<void(const QStringList &lines)> notes)
    {
        m_receiptNotes = std::move(notes);
    }

private:
    // Which of the three views a cursor is: the document's rows, the register
    // of movements, the stock card.
    enum class View { Document, Register, StockCard };

    void setUpOrders();
    void addFields(data::TableDataset &rows, View view);
    void calculate(data::Dataset &row, View view);
    void newRow(data::Dataset &row);
    void materialChosen(data::Field &code);
    void takeReceiptDefaults(data::Dataset &row, const data::Dataset &material);
    void takeStockPrice(data::Dataset &row, const data::Dataset &material);
    void receivedChanged(data::Dataset &row);
    // The stock before the movement in store (and, with locations, location),
    // to 4 decimals; null without a stock row (0 with locations).
    QVariant stockBefore(const QString &material, const QString &store, const QString &location,
                         bool byLocation);

    TDMsklad &m_dm;
    TDM &m_main;
    TDM2 &m_dm2;
    tdm::LookupSources &m_lookUps;
    std::function<void(const QStringList &lines)> m_receiptNotes;
};

} // namespace core::modules::tdmsklad
