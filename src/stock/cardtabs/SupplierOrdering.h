#pragma once

#include "core/data/QueryDataset.h"

#include <QCoreApplication>
#include <QStringList>

namespace core::data {
class DataModules;
}

namespace stock::cardtabs {

// The material card's order for one supplier: the supplier's materials
// strictly below their minimum limit (or every active material), and the
// order with one line of quantity 1 per chosen material, written with its
// number through the purchasing rules in one transaction.
class SupplierOrdering
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmCisMat)

public:
    explicit SupplierOrdering(core::data::DataModules &modules);

    // KodMat, NazevMat, JeNeskl, Jednotka of the listed materials, by code.
    core::data::QueryDataset &materials() { return m_materials; }

    // The partner's materials below their minimum; false (the list closed)
    // when there is none.
    bool listBelowLimit(int partner);
    // Every active material.
    void listAll();

    // A new order of the partner in TDMobj.fftObjH, the series and numbering
    // as purchasing gives them, with its lines in the order given; answers
    // its number. A material no longer in the catalogue is refused (told,
    // Abort) before anything is written. A failure leaves no order, no line and the series counter
    // as it was, and the order cursors out of edit.
    qint64 createOrder(int partner, const QStringList &materials);

private:
    core::data::DataModules &m_modules;
    core::data::QueryDataset m_materials;
};

} // namespace stock::cardtabs
