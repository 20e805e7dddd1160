#pragma once

#include "core/app/ShellValues.h"
#include "core/data/DataModule.h"
#include "core/data/QueryDataset.h"
#include "core/data/TableDataset.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QString>

#include <memory>

namespace core::modules {

using namespace Qt::StringLiterals;

namespace tdmobj {
class BudgetFilters;
class EnquiryRules;
class OrderHeaderRules;
class OrderNumbering;
class OrderRowRules;
class OrderSeriesRules;
class PurchasingFields;
class RequestRules;
class SupplierPriceRules;
} // namespace tdmobj

// The purchasing data module: requests, enquiries and orders, the order
// series with their numbering and approval chains, budgets, exchange rates,
// supplier prices and the code lists they share.
class TDMobj : public data::DataModule
{
    Q_DECLARE_TR_FUNCTIONS(TDMobj)

public:
    explicit TDMobj(data::DataModules &modules);
    ~TDMobj() override;

    // ---- requests (rules: tdmobj::RequestRules) -----------------------------

    // Purchase request headers; PozadR holds their rows.
    data::TableDataset &fftPozadH = table(u"fftPozadH"_s, u"PozadH"_s);
    // Purchase request rows: material, quantity, the dates of order issued, ordered and finished.
    data::TableDataset &fftPozadR = table(u"fftPozadR"_s, u"PozadR"_s);
    // Purchase request rows (PozadR): every row, without master link or filter.
    data::TableDataset &fftPozadRAll = table(u"fftPozadRAll"_s, u"PozadR"_s);
    // Purchase request rows, walked by processing runs.
    data::TableDataset &tblPozadRproc = table(u"tblPozadRproc"_s, u"PozadR"_s);
    // Purchase request headers; PozadR holds their rows.
    data::TableDataset &tblPozadHcln = table(u"tblPozadHcln"_s, u"PozadH"_s);
    // Purchase request rows: material, quantity, the dates of order issued, ordered and finished.
    data::TableDataset &tblPozadRcln = table(u"tblPozadRcln"_s, u"PozadR"_s);
    // File attached to a purchase request.
    data::TableDataset &nxDokumentyPozad = table(u"nxDokumentyPozad"_s, u"DokumentyPozad"_s);
    // DokumentyPozad: every row, without master link or filter.
    data::TableDataset &nxDokumentyPozadAll = table(u"nxDokumentyPozadAll"_s, u"DokumentyPozad"_s);
    // Code list of operation types of purchase requests (department, securing).
    data::TableDataset &nxCisTypOpePozad = table(u"nxCisTypOpePozad"_s, u"CisTypOpePozad"_s);

    // ---- enquiries (rules: tdmobj::EnquiryRules) ----------------------------

    // Enquiry headers; PoptR holds their rows per partner.
    data::TableDataset &fftPoptH = table(u"fftPoptH"_s, u"PoptH"_s);
    // Enquiry row (material, quantity, offered price).
    data::TableDataset &fftPoptR = table(u"fftPoptR"_s, u"PoptR"_s);
    // Enquiry row (PoptR): every row, without master link or filter.
    data::TableDataset &fftPoptRAll = table(u"fftPoptRAll"_s, u"PoptR"_s);
    // Enquiry headers; PoptR holds their rows per partner.
    data::TableDataset &tblPoptHcln = table(u"tblPoptHcln"_s, u"PoptH"_s);
    // Enquiry row (material, quantity, offered price).
    data::TableDataset &tblPoptRcln = table(u"tblPoptRcln"_s, u"PoptR"_s);
    // File attached to an enquiry.
    data::TableDataset &nxDokumentyPopt = table(u"nxDokumentyPopt"_s, u"DokumentyPopt"_s);
    // File attached to an enquiry (DokumentyPopt): every row, without master link or filter.
    data::TableDataset &nxDokumentyPoptAll = table(u"nxDokumentyPoptAll"_s, u"DokumentyPopt"_s);
    // The material codes (KodMat, CisPopt) of the rows of the open enquiries
    // other than :vCisPopt.
    data::QueryDataset &qMatCisPoptavka = query(u"qMatCisPoptavka"_s);
    // Read by the service that copies the dates of the last order and enquiry
    // into the material catalogue; never written.
    data::TableDataset &nxPoptHdat = table(u"nxPoptHdat"_s, u"PoptH"_s);
    data::TableDataset &nxPoptRdat = table(u"nxPoptRdat"_s, u"PoptR"_s);

    // ---- order headers and rows (rules: tdmobj::OrderHeaderRules, OrderRowRules)

    // Purchase order headers; ObjR holds their rows.
    data::TableDataset &fftObjH = table(u"fftObjH"_s, u"ObjH"_s);
    // File attached to a purchase order.
    data::TableDataset &fftDokumentyObj = table(u"fftDokumentyObj"_s, u"DokumentyObj"_s);
    // File attached to a purchase order (DokumentyObj): every row, without master link or filter.
    data::TableDataset &fftDokumentyObjAll = table(u"fftDokumentyObjAll"_s, u"DokumentyObj"_s);
    // Copy of an order header taken when approval is requested.
    data::TableDataset &fftObjHz = table(u"fftObjHz"_s, u"ObjHz"_s);
    // Copy of order rows taken with ObjHz.
    data::TableDataset &fftObjRz = table(u"fftObjRz"_s, u"ObjRz"_s);
    // Copy of order rows taken (ObjRz): every row, without master link or filter.
    data::TableDataset &fftObjRzAll = table(u"fftObjRzAll"_s, u"ObjRz"_s);
    // Purchase order row (material, quantity, price, received).
    data::TableDataset &fftObjR = table(u"fftObjR"_s, u"ObjR"_s);
    // Purchase order row (ObjR): every row, without master link or filter.
    data::TableDataset &fftObjRAll = table(u"fftObjRAll"_s, u"ObjR"_s);
    // Purchase order row, walked by processing runs.
    data::TableDataset &tblObjRproc = table(u"tblObjRproc"_s, u"ObjR"_s);
    // Purchase order headers; ObjR holds their rows.
    data::TableDataset &nxObjHdat = table(u"nxObjHdat"_s, u"ObjH"_s);
    // Purchase order row (material, quantity, price, received).
    data::TableDataset &nxObjRdat = table(u"nxObjRdat"_s, u"ObjR"_s);
    // Material (spare part) catalogue: code, name, stock totals, price, min limit.
    data::TableDataset &nxMatCisDat = table(u"nxMatCisDat"_s, u"MatCis"_s);

    // ---- order series, users and approvals (rules: tdmobj::OrderSeriesRules)

    // Only active series (JeNeaktivni false) while filtered, as it opens.
    data::TableDataset &fftRadyObj = table(u"fftRadyObj"_s, u"RadyObj"_s);
    data::TableDataset &fftUisRadyObj = table(u"fftUisRadyObj"_s, u"UisRadyObj"_s);
    data::TableDataset &fftUisRadyObjAll = table(u"fftUisRadyObjAll"_s, u"UisRadyObj"_s);
    data::TableDataset &fftPostSchObj = table(u"fftPostSchObj"_s, u"PostSchObj"_s);
    data::TableDataset &fftPostSchObjAll = table(u"fftPostSchObjAll"_s, u"PostSchObj"_s);
    data::TableDataset &fftSchvalObj = table(u"fftSchvalObj"_s, u"SchvalObj"_s);
    data::TableDataset &fftSchvalObjF = table(u"fftSchvalObjF"_s, u"SchvalObj"_s);
    data::TableDataset &fftSchvalObjAll = table(u"fftSchvalObjAll"_s, u"SchvalObj"_s);
    data::TableDataset &fftCisTypRozh = table(u"fftCisTypRozh"_s, u"CisTypRozh"_s);

    // ---- settings, rates, budgets, accounts, code lists (tdmobj::BudgetFilters)

    // Purchasing settings, one row.
    data::TableDataset &fftObjParam = table(u"fftObjParam"_s, u"ObjParam"_s);
    // Exchange rate of a currency for a date range.
    data::TableDataset &nxKurzy = table(u"nxKurzy"_s, u"Kurzy"_s);
    // Budget of an order series for a date range.
    data::TableDataset &nxObjBudget = table(u"nxObjBudget"_s, u"ObjBudget"_s);
    // The budgets of the series of the current approval row.
    data::TableDataset &tblObjBudget = table(u"tblObjBudget"_s, u"ObjBudget"_s);
    // Per series the sum of KcNab of its orders not rejected, issued from
    // :DatumOd to :DatumDo (both included); filtered like tblObjBudget.
    data::QueryDataset &qBudget = query(u"qBudget"_s);
    // The same by the orders' delivery date Termin.
    data::QueryDataset &qBudgetKorvel = query(u"qBudgetKorvel"_s);
    data::TableDataset &nxObjUcty = table(u"nxObjUcty"_s, u"ObjUcty"_s);
    // The accounts of the cost centre of the current order series.
    data::TableDataset &nxObjUctyRady = table(u"nxObjUctyRady"_s, u"ObjUcty"_s);
    data::TableDataset &fftTypyObj = table(u"fftTypyObj"_s, u"TypyOBJ"_s);
    data::TableDataset &nxCisDoprava = table(u"nxCisDoprava"_s, u"CisDoprava"_s);
    data::TableDataset &nxFazeReseniObj = table(u"nxFazeReseniObj"_s, u"FazeReseniObj"_s);
    data::TableDataset &nxCisObjPriority = table(u"nxCisObjPriority"_s, u"CisObjPriority"_s);
    data::TableDataset &nxCisObjSkupiny = table(u"nxCisObjSkupiny"_s, u"CisObjSkupiny"_s);
    data::TableDataset &nxCisObjProjekty = table(u"nxCisObjProjekty"_s, u"CisObjProjekty"_s);
    data::TableDataset &tblUisParam = table(u"tblUisParam"_s, u"UisParam"_s);

    // ---- supplier prices and evaluation (rules: tdmobj::SupplierPriceRules) --

    // The suppliers of the material the catalogue of TDM2 stands on.
    data::TableDataset &fftMatDod = table(u"fftMatDod"_s, u"MatDod"_s);
    data::TableDataset &fftMatDodAll = table(u"fftMatDodAll"_s, u"MatDod"_s);
    data::TableDataset &nxPartHod = table(u"nxPartHod"_s, u"PartHod"_s);
    data::TableDataset &nxPartHodArch = table(u"nxPartHodArch"_s, u"PartHodArch"_s);
    data::TableDataset &nxPartHodPrum = table(u"nxPartHodPrum"_s, u"PartHod"_s);
    data::TableDataset &nxZnamkyDod = table(u"nxZnamkyDod"_s, u"ZnamkyDod"_s);
    data::TableDataset &nxZnamkyDodCol = table(u"nxZnamkyDodCol"_s, u"ZnamkyDodCol"_s);
    data::TableDataset &nxCisKritHDod = table(u"nxCisKritHDod"_s, u"CisKritHDod"_s);

    // ---- services ------------------------------------------------------------

    // The number the next order of the series gets now (nothing is written);
    // empty when it cannot be built. Leaves fftRadyObj on the counter row.
    QString PriradIntCisObj(int series);
    // Copies the five state flags of the current order to all its rows.
    void PrepocetObjR();
    // Writes the offered and catalogue totals of the current enquiry (KcNab,
    // KcPrum); runs after every post and delete of its rows.
    void PrepocetSum();
    // The budget sums this installation uses: qBudgetKorvel where the setting
    // Purchasing/BudgetByDeliveryDateInstallation names it, else qBudget.
    data::QueryDataset &budgetQuery();

    // The series picker's choice and the request bypass, shared with screens.
    ShellValues &shared() { return context().shell ? *context().shell : m_ownShared; }
    // While the guard lives a screen's own edit of a request header skips the
    // header's edit guard (marking it processed or finished).
    [[nodiscard]] QScopedValueRollback<bool> editRequestFromCode()
    {
        return QScopedValueRollback<bool>(shared().PozadHEditZKodu, true);
    }

    // Where the order deletion log "ObjDel.txt" is written (the user-files
    // folder, ending with a separator).
    void setUserFilesFolder(const QString &folder) { m_userFilesFolder = folder; }
    const QString &userFilesFolder() const { return m_userFilesFolder; }

    tdmobj::OrderNumbering &numbering() { return *m_numbering; }

private:
    void setUpOrder();
    void setUpLinks();

    ShellValues m_ownShared;
    QString m_userFilesFolder;
    std::unique_ptr<tdmobj::OrderNumbering> m_numbering;
    std::unique_ptr<tdmobj::OrderSeriesRules> m_series;
    std::unique_ptr<tdmobj::OrderHeaderRules> m_orderHeaders;
    std::unique_ptr<tdmobj::OrderRowRules> m_orderRows;
    std::unique_ptr<tdmobj::RequestRules> m_requests;
    std::unique_ptr<tdmobj::EnquiryRules> m_enquiries;
    std::unique_ptr<tdmobj::BudgetFilters> m_budgets;
    std::unique_ptr<tdmobj::SupplierPriceRules> m_suppliers;
    std::unique_ptr<tdmobj::PurchasingFields> m_fields;
};

} // namespace core::modules
