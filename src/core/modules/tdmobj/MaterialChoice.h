#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace core::data {
class Dataset;
class Field;
class TableDataset;
} // namespace core::data

namespace core::modules {
class TDMobj;
}

namespace core::modules::tdmobj {

// A material chosen on a request, enquiry or order row: free-text codes
// ("TXT…") are left alone; an unknown code cancels the row's change; a known
// one brings its name and unit and presets the quantity that fills the stock
// up to its maximum.
class MaterialChoice
{
    Q_DECLARE_TR_FUNCTIONS(TDMobj)

public:
    explicit MaterialChoice(TDMobj &dm);

    // False when nothing is to be done (empty or free-text code). Positions
    // the catalogue of TDM2 on the material; an unknown one cancels the row
    // and aborts after the message.
    bool choose(data::Field &code, bool roundQuantity, bool withNonStock);

    // The quantity that fills the stock up to its maximum, when the maximum is
    // above the minimum and the stock.
    static std::optional<double> fillUpQuantity(double maximum, double minimum, double stock);

    // Brings the supplier's code, name and prices of the header's partner
    // (and, for orders, the supplier's note).
    void takeSupplier(data::Dataset &row, const QVariant &partner, bool withNote);

private:
    TDMobj &m_dm;
};

} // namespace core::modules::tdmobj
