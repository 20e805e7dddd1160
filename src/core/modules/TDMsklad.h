#pragma once

#include "core/app/ShellValues.h"
#include "core/data/DataModule.h"
#include "core/data/MemDataset.h"
#include "core/data/QueryDataset.h"
#include "core/data/TableDataset.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace core::modules {

using namespace Qt::StringLiterals;

namespace tdm {
class LookupSources;
}
namespace tdmsklad {
class ClosingFields;
class DocumentHeaderRules;
class DocumentRowRules;
class MovementKindRules;
class RequisitionRules;
class StockLevelFields;
class StockTakingRules;
class StoreRules;
} // namespace tdmsklad

// The stock data module: stores and their rights, stock levels, stock
// documents, stock-taking, closing tables and requisitions, with the code
// lists they share. Whoever needs a dataset opens it when it is closed and
// leaves it open. The data sources of the screens are the datasets themselves.
class TDMsklad : public data::DataModule
{
    Q_DECLARE_TR_FUNCTIONS(TDMsklad)

public:
    explicit TDMsklad(data::DataModules &modules);
    ~TDMsklad() override;

    // ---- stores, rights, locations, code lists (tdmsklad::StoreRules) -------

    // The stores the logged user may work with (a record filter, always on).
    data::TableDataset &fftCisSklad = table(u"fftCisSklad"_s, u"CisSklad"_s);
    data::TableDataset &tblCisSkladKontr = table(u"tblCisSkladKontr"_s, u"CisSklad"_s);
    // The users allowed to fftCisSklad's store; JmenoLookUp, CeleJmenoLookUp.
    data::TableDataset &fftSkladRights = table(u"fftSkladRights"_s, u"SkladRights"_s);
    data::TableDataset &fftSkladRightsAll = table(u"fftSkladRightsAll"_s, u"SkladRights"_s);
    // Locations of fftCisSklad's store, of fftSkladStav's store and of
    // fftSklDokH's store; every location.
    data::TableDataset &fftCisSklUmist = table(u"fftCisSklUmist"_s, u"CisSklUmist"_s);
    data::TableDataset &fftStavSkladUmist = table(u"fftStavSkladUmist"_s, u"CisSklUmist"_s);
    data::TableDataset &tblSklDokRUmist = table(u"tblSklDokRUmist"_s, u"CisSklUmist"_s);
    data::TableDataset &fftCisSklUmistAll = table(u"fftCisSklUmistAll"_s, u"CisSklUmist"_s);
    // Default location per material group and store.
    data::TableDataset &nxSkupUmist = table(u"nxSkupUmist"_s, u"SkupUmist"_s);
    data::TableDataset &fftCisDruhyMat = table(u"fftCisDruhyMat"_s, u"CisDruhyMat"_s);
    data::TableDataset &fftCisSkupMat = table(u"fftCisSkupMat"_s, u"CisSkupMat"_s);
    // The material category lists, the choices of the catalogue's category fields.
    data::TableDataset &nxKategorie1 = table(u"nxKategorie1"_s, u"Kategorie1"_s);
    data::TableDataset &nxKategorie2 = table(u"nxKategorie2"_s, u"Kategorie2"_s);
    data::TableDataset &nxKategorie3 = table(u"nxKategorie3"_s, u"Kategorie3"_s);
    data::TableDataset &nxCisMJ = table(u"nxCisMJ"_s, u"CisMJ"_s);
    // Files of TDM2::fftMatCis's material; every material file.
    data::TableDataset &fftDokumentyMat = table(u"fftDokumentyMat"_s, u"DokumentyMat"_s);
    data::TableDataset &fftDokumentyMatAll = table(u"fftDokumentyMatAll"_s, u"DokumentyMat"_s);
    // Material cursors of the imports, the consistency checks and the closing.
    data::TableDataset &fftMatCisImp = table(u"fftMatCisImp"_s, u"MatCis"_s);
    data::TableDataset &fftMatCisKontr = table(u"fftMatCisKontr"_s, u"MatCis"_s);
    data::TableDataset &tblMatCisProc = table(u"tblMatCisProc"_s, u"MatCis"_s);
    // Cursors of the material catalogue's delete rule.
    data::TableDataset &fftMatCisDel = table(u"fftMatCisDel"_s, u"MatCisDel"_s);
    data::TableDataset &fftSoucastiDel = table(u"fftSoucastiDel"_s, u"Soucasti"_s);
    data::TableDataset &fftStupneUdrMatDel =
        table(u"fftStupneUdrMatDel"_s, u"StupneUdrzbyMat"_s);
    data::TableDataset &fftUdrzbyMatDel = table(u"fftUdrzbyMatDel"_s, u"UdrzbyMat"_s);

    // The logged user may work with the store: an administrator always, anyone
    // else by a row of SkladRights (for the panel-worker installation, while a
    // worker is identified at a work panel, by that worker's row).
    bool mayUseStore(const QString &store);

    // ---- movement kinds and document headers (tdmsklad::MovementKindRules,
    //      tdmsklad::DocumentHeaderRules) ---------------------------------------

    data::TableDataset &fftDruhyPoh = table(u"fftDruhyPoh"_s, u"DruhyPoh"_s);
    data::TableDataset &fftDrPohUct = table(u"fftDrPohUct"_s, u"DrPohUct"_s);
    data::TableDataset &fftDrPohUctAll = table(u"fftDrPohUctAll"_s, u"DrPohUct"_s);
    // Headers; a delete takes the document's rows with it.
    data::TableDataset &fftSklDokH = table(u"fftSklDokH"_s, u"SklDokH"_s);
    data::TableDataset &fftSklDokHAll = table(u"fftSklDokHAll"_s, u"SklDokH"_s);
    // The sums of fftSklDokH's document: SUM(CAST) = Σ FakCena × Prijem,
    // SUM(CAST)_2 = Σ CenaMJ × Vydej, SUM(CAST)_3 = Σ CenaMJ × Prevod.
    data::QueryDataset &ffqSumFak = query(u"ffqSumFak"_s);
    data::TableDataset &nxDokumentySklDok = table(u"nxDokumentySklDok"_s, u"DokumentySklDok"_s);
    data::TableDataset &fftExUctSkl = table(u"fftExUctSkl"_s, u"ExUctSkl"_s);
    data::TableDataset &fftSklStavDavka = table(u"fftSklStavDavka"_s, u"SklStavDavka"_s);

    // ---- document rows (tdmsklad::DocumentRowRules) ---------------------------

    // The rows of fftSklDokH's document.
    data::TableDataset &fftSklDokR = table(u"fftSklDokR"_s, u"SklDokR"_s);
    data::TableDataset &tblSklDokRpor = table(u"tblSklDokRpor"_s, u"SklDokR"_s);
    data::TableDataset &tblSklDokRkontr = table(u"tblSklDokRkontr"_s, u"SklDokR"_s);
    // The register of movements, and the rows of fftSklDokHAll's document.
    data::TableDataset &fftSklDokRAll = table(u"fftSklDokRAll"_s, u"SklDokR"_s);
    data::TableDataset &fftSklDokRp = table(u"fftSklDokRp"_s, u"SklDokR"_s);
    data::TableDataset &tblSklDokRall = table(u"tblSklDokRall"_s, u"SklDokR"_s);
    // The stock card: movements of fftSkladStavAll's stock level.
    data::TableDataset &nxSklDokRsklad = table(u"nxSklDokRsklad"_s, u"SklDokR"_s);
    data::TableDataset &fftSklDokRdetailKontr = table(u"fftSklDokRdetailKontr"_s, u"SklDokR"_s);
    data::TableDataset &fftSklDokRdetailPrevodKontr =
        table(u"fftSklDokRdetailPrevodKontr"_s, u"SklDokR"_s);
    data::TableDataset &tblSklDokRproc = table(u"tblSklDokRproc"_s, u"SklDokR"_s);
    data::TableDataset &nxSklDokRjou = table(u"nxSklDokRjou"_s, u"SklDokRjou"_s);

    // ---- stock levels and materials to order (tdmsklad::StockLevelFields) ----

    // Stock of TDM2::fftMatCis's material per store.
    data::TableDataset &fftSkladStav = table(u"fftSkladStav"_s, u"SkladStav"_s);
    data::TableDataset &fftSkladStavAll = table(u"fftSkladStavAll"_s, u"SkladStav"_s);
    data::TableDataset &fftSkladStavFind = table(u"fftSkladStavFind"_s, u"SkladStav"_s);
    data::TableDataset &tblSkladStavProc = table(u"tblSkladStavProc"_s, u"SkladStav"_s);
    data::TableDataset &fftSkladStavKontr = table(u"fftSkladStavKontr"_s, u"SkladStav"_s);
    data::TableDataset &fftSkladStavDetailKontr =
        table(u"fftSkladStavDetailKontr"_s, u"SkladStav"_s);
    data::TableDataset &nxSkladStavUmist = table(u"nxSkladStavUmist"_s, u"SkladStavUmist"_s);
    data::TableDataset &nxSkladStavUmistAll = table(u"nxSkladStavUmistAll"_s, u"SkladStavUmist"_s);
    // Materials to order (a record filter, always on); DoobjednatCalc.
    data::TableDataset &fftMatCisPodlimit = table(u"fftMatCisPodlimit"_s, u"MatCis"_s);
    data::TableDataset &nxPohyby = table(u"nxPohyby"_s, u"Pohyby"_s);
    data::TableDataset &nxKatVyuzSklad = table(u"nxKatVyuzSklad"_s, u"KatVyuzSklad"_s);
    data::TableDataset &nxKSklad = table(u"nxKSklad"_s, u"KSklad"_s);

    // ---- stock-taking (tdmsklad::StockTakingRules) ----------------------------

    data::TableDataset &nxInvHl = table(u"nxInvHl"_s, u"InvHl"_s);
    data::TableDataset &nxInvRd = table(u"nxInvRd"_s, u"InvRd"_s);
    data::TableDataset &nxInvRdUmist = table(u"nxInvRdUmist"_s, u"InvRdUmist"_s);
    data::TableDataset &nxInvDokl = table(u"nxInvDokl"_s, u"InvDokl"_s);
    data::TableDataset &nxInvSklUcet = table(u"nxInvSklUcet"_s, u"InvSklUcet"_s);

    // ---- closing and FIFO (tdmsklad::ClosingFields) ---------------------------

    data::TableDataset &nxSkladStavUcoH = table(u"nxSkladStavUcoH"_s, u"SkladStavUcoH"_s);
    data::TableDataset &nxSkladStavUco = table(u"nxSkladStavUco"_s, u"SkladStavUco"_s);
    data::TableDataset &nxSkladSmStavUco = table(u"nxSkladSmStavUco"_s, u"SkladSmStavUco"_s);
    data::TableDataset &nxSkladStavUcoU = table(u"nxSkladStavUcoU"_s, u"SkladStavUcoU"_s);
    data::TableDataset &nxSkladStavUcoUmist =
        table(u"nxSkladStavUcoUmist"_s, u"SkladStavUcoUmist"_s);
    // The periods of tblSkladStavProc's stock level and of tblMatCisProc's material.
    data::TableDataset &tblSkladStavUcoProc = table(u"tblSkladStavUcoProc"_s, u"SkladStavUco"_s);
    data::TableDataset &tblSkladSmStavUcoProc =
        table(u"tblSkladSmStavUcoProc"_s, u"SkladSmStavUco"_s);
    // Cursors of the reopening of a closed period.
    data::TableDataset &tblSkladStavUcoHvratit =
        table(u"tblSkladStavUcoHvratit"_s, u"SkladStavUcoH"_s);
    data::TableDataset &tblSkladStavUcoVratit =
        table(u"tblSkladStavUcoVratit"_s, u"SkladStavUco"_s);
    data::TableDataset &tblSkladSmStavUcoVratit =
        table(u"tblSkladSmStavUcoVratit"_s, u"SkladSmStavUco"_s);
    data::TableDataset &tblSkladStavUcoUvratit =
        table(u"tblSkladStavUcoUvratit"_s, u"SkladStavUcoU"_s);
    data::TableDataset &tblSkladStavUcoUmistVratit =
        table(u"tblSkladStavUcoUmistVratit"_s, u"SkladStavUcoUmist"_s);
    data::TableDataset &SkladStavUcoHkontr = table(u"SkladStavUcoHkontr"_s, u"SkladStavUcoH"_s);
    data::TableDataset &nxSklPrijPol = table(u"nxSklPrijPol"_s, u"SklPrijPol"_s);
    data::TableDataset &nxSklDokRPP = table(u"nxSklDokRPP"_s, u"SklDokRPP"_s);
    data::TableDataset &tblSklPrijPolVratit = table(u"tblSklPrijPolVratit"_s, u"SklPrijPol"_s);
    data::TableDataset &tblSklDokRPPvratit = table(u"tblSklDokRPPvratit"_s, u"SklDokRPP"_s);
    // Receipt batches of the period :vUCO whose receipt row's Dim1 holds a date
    // "dd.mm.yyyy" due within 10 days (KodMat, Dim1), by material code.
    data::QueryDataset &qDulvane = query(u"qDulvane"_s);

    // ---- requisitions (tdmsklad::RequisitionRules) ----------------------------

    // The requisitions of TDM::fftUdrzbyAll's record, their rows, the series.
    data::TableDataset &nxZadankyH = table(u"nxZadankyH"_s, u"ZadankyH"_s);
    data::TableDataset &nxZadankyR = table(u"nxZadankyR"_s, u"ZadankyR"_s);
    data::TableDataset &nxZadankyRady = table(u"nxZadankyRady"_s, u"ZadankyRady"_s);
    data::TableDataset &tblUdrzbyMatZad = table(u"tblUdrzbyMatZad"_s, u"UdrzbyMat"_s);
    // Writable for a read-only user too (Tag 1).
    data::TableDataset &tblHlaseni = table(u"tblHlaseni"_s, u"Hlaseni"_s);
    // Requisition lines read from a text file: PorHlas, KodMat, Pocet, Sklad;
    // NazevMatCalc, CenaCalc.
    data::MemDataset &rxFeltrona = memory(u"rxFeltrona"_s);

    // The number of a new requisition of the series: Prefix + DalsiIntCis
    // with at least PocetCislic digits; empty for an unknown series.
    QString PriradIntCisZad(const QString &rada);

    // Fills rxFeltrona from the semicolon-separated file (no header row, no
    // quotes, decimal comma); stops at the first bad line and answers its
    // message, empty when every line was read.
    QString importRequisitions(const QString &fileName);

    // ---- the stock forms' flags, raised by scoped guards -----------------------

    // A form numbers the rows it writes itself (Por is left alone).
    bool VlastniPorSklDokR = false;
    // A document is being fixed, or a stock-taking or personal-receipt bulk
    // command runs: stock-taking rows keep their change stamp.
    bool FixaceSklDokBezi = false;
    // The personal receipt import writes rows: headers are not read again.
    bool OsobniPrijemkaBezi = false;
    // The receipt form is open; it takes over a purchase order's rows.
    bool JeOtevrenaPrijemka = false;
    bool PrijemkaZObjednavky = false;
    // A caller fixes documents with nobody at the keyboard: no confirmation,
    // no print offer.
    bool FixaceBezDotazu = false;
    // The job screen opened the issue form with a job's material; a fix of
    // that issue sets the second flag.
    bool VydejkaZeZakazky = false;
    bool VydejkaZeZakazkyZafixovana = false;

    [[nodiscard]] QScopedValueRollback<bool> ownRowNumbers()
    {
        return QScopedValueRollback<bool>(VlastniPorSklDokR, true);
    }
    [[nodiscard]] QScopedValueRollback<bool> bulkFixing()
    {
        return QScopedValueRollback<bool>(FixaceSklDokBezi, true);
    }
    [[nodiscard]] QScopedValueRollback<bool> personalReceiptRunning()
    {
        return QScopedValueRollback<bool>(OsobniPrijemkaBezi, true);
    }
    [[nodiscard]] QScopedValueRollback<bool> receiptOpen()
    {
        return QScopedValueRollback<bool>(JeOtevrenaPrijemka, true);
    }
    [[nodiscard]] QScopedValueRollback<bool> fixWithoutQuestions()
    {
        return QScopedValueRollback<bool>(FixaceBezDotazu, true);
    }
    [[nodiscard]] QScopedValueRollback<bool> issueFromJob()
    {
        VydejkaZeZakazkyZafixovana = false;
        return QScopedValueRollback<bool>(VydejkaZeZakazky, true);
    }
    [[nodiscard]] QScopedValueRollback<bool> receiptFromOrder()
    {
        return QScopedValueRollback<bool>(PrijemkaZObjednavky, true);
    }

    // The receipt form takes the note lines of a chosen material (one
    // installation) and shows its note panel; unplugged, they go nowhere.
    void setReceiptNotes(std::function<void(const QStringList &lines)> notes);

    // The main window's values (the data context's, or the module's own in
    // plain data tests).
    ShellValues &shared() { return context().shell ? *context().shell : m_ownShared; }

private:
    ShellValues m_ownShared;
    std::unique_ptr<tdm::LookupSources> m_lookUps;
    std::unique_ptr<tdmsklad::StoreRules> m_stores;
    std::unique_ptr<tdmsklad::MovementKindRules> m_movementKinds;
    std::unique_ptr<tdmsklad::DocumentHeaderRules> m_headers;
    std::unique_ptr<tdmsklad::DocumentRowRules> m_rows;
    std::unique_ptr<tdmsklad::StockLevelFields> m_levels;
    std::unique_ptr<tdmsklad::StockTakingRules> m_stockTaking;
    std::unique_ptr<tdmsklad::ClosingFields> m_closing;
    std::unique_ptr<tdmsklad::RequisitionRules> m_requisitions;
};

} // namespace core::modules
