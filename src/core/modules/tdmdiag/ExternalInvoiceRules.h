#pragma once

#include "core/data/TableDataset.h"
#include "core/modules/tdm2/RecordGuards.h"
#include "core/services/Money.h"

#include <functional>
#include <memory>

namespace core::modules {
class TDM;
class TDMdiag;
} // namespace core::modules
namespace core::modules::tdm {
class LookupSources;
}
namespace core::db {
class SaveScope;
}

namespace core::modules::tdmdiag {

// External invoices and their breakdown onto maintenance records: the
// invoice's distributed and remaining amounts, the external costs of every
// record a row names, the record's lock, VAT rates and units from their
// lists. A deleted invoice takes its rows along, a moved row leaves its old
// invoice and joins the new one, each in one transaction.
class ExternalInvoiceRules
{
public:
    ExternalInvoiceRules(TDMdiag &dm, tdm::LookupSources &lookUps);
    ~ExternalInvoiceRules();

private:
    void setUpHeaders(tdm::LookupSources &lookUps);
    void setUpInvoiceRows(tdm::LookupSources &lookUps);
    void setUpRecordRows(tdm::LookupSources &lookUps);
    void addChecks(data::TableDataset &rows, const QString &prefix);

    void deleteInvoice(const data::Dataset &header);
    void beginRowWrite();
    void finishRowWrite(const std::function<void()> &writes);
    void moveFromOldInvoice(data::Dataset &row);
    void deleteRecordRow(const data::Dataset &row);
    void deleteInvoiceRow(const data::Dataset &row);

    // RozCastka = MimoUdrzbuKc + the rows' Castka, and ZbyvaRoz, of the
    // invoice icf, stored through header (which moves to it); false when
    // there is no such invoice.
    bool redistribute(data::TableDataset &header, const QVariant &icf);
    // The current invoice of nxFEXTNH, as its rows changed.
    void redistributeCurrent();
    // ExtNaklady of the record the key names, written through tblUdrzby.
    void updateNamedRecord(const QVariantList &key);
    // ExtNaklady of DM.fftUdrzbyAll's record.
    void updateCurrentRecord();
    // Whether the record's amount may change to sum (asks when it is above 0).
    bool confirmChange(services::Money current, services::Money sum, bool breakdownRunning);

    services::Money rowsSum(const QString &condition, const QVariantList &values) const;
    // Por of a new row among the rows the condition selects: above the
    // highest (a count would repeat a number once a row is deleted); the
    // byte's last value is shared beyond it, the rows told apart by their
    // record's key.
    static constexpr int maxPor = 255;
    int nextPor(const QString &condition, const QVariantList &values) const;
    // "A = ? AND B = ?" for the ";"-separated fields.
    QString where(const QString &fields) const;

    TDMdiag &m_dm;
    TDM &m_main;
    tdm2::RecordGuards m_guards;
    // A header cursor of the rules' own, so the invoice form's position stays.
    data::TableDataset m_headers;
    data::TableDataset m_rows;
    std::unique_ptr<db::SaveScope> m_rowWrite;
    QVariantList m_movedFrom;
};

} // namespace core::modules::tdmdiag
