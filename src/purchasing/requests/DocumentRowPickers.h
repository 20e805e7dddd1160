#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace core::data {
class TableDataset;
}
namespace core::modules {
class TDMobj;
}

namespace purchasing::requests {

// Many rows at once for a purchasing document (an order, a request or an
// enquiry, the current one of TDMobj): catalogue materials or machine parts
// picked together, each one row of the document filled up to its
// material's maximum stock.
class DocumentRowPickers
{
    Q_DECLARE_TR_FUNCTIONS(TfrmPoptavky)

public:
    enum class Document { Order, Request, Enquiry };

    // A picked item: its material and, for a machine part, the part's name;
    // a given quantity replaces the fill-up quantity (a stock line's 1).
    struct Item
    {
        QString material;
        QVariant name;
        std::optional<double> quantity = {};
    };

    // The stores whose stock lines are offered for an order's rows.
    enum class Stores { One, All, Unfiltered };
    // The stock lines' filter: one store's lines holding stock, all stores'
    // lines, none of them inactive; an empty text leaves them unfiltered.
    static QString stockLineFilter(Stores stores, const QString &store);
    // Whether stock is kept per location (the store choice then offers its
    // location variants, which leave the lines unfiltered).
    bool storesKeepLocations() const;

    DocumentRowPickers(core::modules::TDMobj &dm, Document document);

    // The quantity that fills the stock up to the maximum limit when that
    // lies above the minimum and the stock (rounded to four decimals, halves
    // to even); else 1. An empty value lies below every number.
    static double fillUpQuantity(std::optional<double> maximum, std::optional<double> minimum,
                                 std::optional<double> stock);

    // Whether the document takes picked rows: an order or an enquiry names
    // its partner, a request exists.
    bool takesRows() const;
    // The header's machine; empty when none.
    QString machine() const;

    // One row per item, each posted through the document's row table with
    // its rules (an order's or enquiry's rows take the partner's offer). A
    // refused row stops the picking; the rows before it stay.
    void add(const std::vector<Item> &items);

    // The document's header and row tables of TDMobj.
    core::data::TableDataset &header() const;
    core::data::TableDataset &rows() const;

private:
    core::modules::TDMobj &m_dm;
    Document m_document;
};

} // namespace purchasing::requests
