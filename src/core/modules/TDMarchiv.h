#pragma once

#include "core/data/DataModule.h"
#include "core/data/TableDataset.h"

#include <QString>

#include <memory>

namespace core::modules {

namespace archiv {
class ArchiveFields;
}

using namespace Qt::StringLiterals;

// The archive twins of the main tables (name + "A") shown by the read-only
// archive browsers, the change journals and the database benchmark results.
class TDMarchiv : public data::DataModule
{
public:
    explicit TDMarchiv(data::DataModules &modules);
    ~TDMarchiv() override;

    // Archived maintenance and its details.
    data::TableDataset &fftUdrzbyA = table(u"fftUdrzbyA"_s, u"UdrzbyA"_s);
    // Archive of UdrzbyProfs.
    data::TableDataset &fftUdrzbyProfsA = table(u"fftUdrzbyProfsA"_s, u"UdrzbyProfsA"_s);
    // Archive of UdrzbyPrac.
    data::TableDataset &fftUdrzbyPracA = table(u"fftUdrzbyPracA"_s, u"UdrzbyPracA"_s);
    // Archive of UdrzbyMat.
    data::TableDataset &fftUdrzbyMatA = table(u"fftUdrzbyMatA"_s, u"UdrzbyMatA"_s);
    // Archive of DokProvUdr.
    data::TableDataset &nxDokProvUdrA = table(u"nxDokProvUdrA"_s, u"DokProvUdrA"_s);
    // Archive of EWO.
    data::TableDataset &nxEwoA = table(u"nxEwoA"_s, u"EwoA"_s);
    // Archive of UkonyUdrzby.
    data::TableDataset &nxUkonyUdrzbyA = table(u"nxUkonyUdrzbyA"_s, u"UkonyUdrzbyA"_s);
    // Archive of UdrzbyProfs (UdrzbyProfsA): every row, without master link or filter.
    data::TableDataset &fftUdrzbyProfsAall = table(u"fftUdrzbyProfsAall"_s, u"UdrzbyProfsA"_s);
    // Archive of UdrzbyPrac (UdrzbyPracA): every row, without master link or filter.
    data::TableDataset &fftUdrzbyPracAall = table(u"fftUdrzbyPracAall"_s, u"UdrzbyPracA"_s);
    // Archive of UdrzbyMat (UdrzbyMatA): every row, without master link or filter.
    data::TableDataset &fftUdrzbyMatAall = table(u"fftUdrzbyMatAall"_s, u"UdrzbyMatA"_s);
    // Archive of DokProvUdr (DokProvUdrA): every row, without master link or filter.
    data::TableDataset &nxDokProvUdrAall = table(u"nxDokProvUdrAall"_s, u"DokProvUdrA"_s);
    // Archive of UdrzbyPrac, walked by processing runs.
    data::TableDataset &tblUdrzbyPracAproc = table(u"tblUdrzbyPracAproc"_s, u"UdrzbyPracA"_s);
    // Worker time rows of a maintenance record (from, to, hours).
    data::TableDataset &tblUdrzbyPracProc = table(u"tblUdrzbyPracProc"_s, u"UdrzbyPrac"_s);
    // Maintenance records (key EvidCisloStroje, DruhUdrzby, ProfPC) (Udrzby).
    data::TableDataset &tblUdrzbbyProc = table(u"tblUdrzbbyProc"_s, u"Udrzby"_s);

    // Archived maintenance kinds.
    data::TableDataset &fftStupneUdrA = table(u"fftStupneUdrA"_s, u"StupneUdrzbyA"_s);
    // Archive of StupneUdrzbyMat (StupneUdrzbyMatA).
    data::TableDataset &fftStupneUdrMatA = table(u"fftStupneUdrMatA"_s, u"StupneUdrzbyMatA"_s);
    // Archive of StupneUdrzbyProfs (StupneUdrzbyProfsA).
    data::TableDataset &fftStupneUdrProfsA =
        table(u"fftStupneUdrProfsA"_s, u"StupneUdrzbyProfsA"_s);
    // Machines that had a maintenance kind when it was archived.
    data::TableDataset &fftStupneUdrzbyS = table(u"fftStupneUdrzbyS"_s, u"StupneUdrzbyS"_s);
    // Archive of StupneUdrzbyPrac (StupneUdrzbyPracA).
    data::TableDataset &fftStupneUdrPracA = table(u"fftStupneUdrPracA"_s, u"StupneUdrzbyPracA"_s);

    // Archived failure reports.
    data::TableDataset &nxHlaseniA = table(u"nxHlaseniA"_s, u"HlaseniA"_s);
    // Archive of EWOhlas.
    data::TableDataset &nxEWOhlasA = table(u"nxEWOhlasA"_s, u"EWOhlasA"_s);
    // Archive of DokumentyHla.
    data::TableDataset &nxDokumentyHlaA = table(u"nxDokumentyHlaA"_s, u"DokumentyHlaA"_s);
    // Archive of HlaseniMat.
    data::TableDataset &nxHlaseniMatA = table(u"nxHlaseniMatA"_s, u"HlaseniMatA"_s);
    // Archive of DokumentyHla (DokumentyHlaA): every row, without master link or filter.
    data::TableDataset &nxDokumentyHlaAall = table(u"nxDokumentyHlaAall"_s, u"DokumentyHlaA"_s);

    // Archived purchase orders and jobs.
    data::TableDataset &nxObjHa = table(u"nxObjHa"_s, u"ObjHa"_s);
    // Archive of ObjR.
    data::TableDataset &nxObjRa = table(u"nxObjRa"_s, u"ObjRa"_s);
    // Archive of DokumentyObj.
    data::TableDataset &nxDokumentyObjA = table(u"nxDokumentyObjA"_s, u"DokumentyObjA"_s);
    // Archive of SchvalObj.
    data::TableDataset &nxSchvalObjA = table(u"nxSchvalObjA"_s, u"SchvalObjA"_s);
    // Archive of ZakH.
    data::TableDataset &nxZakHA = table(u"nxZakHA"_s, u"ZakHA"_s);
    // Archive of ZakMat.
    data::TableDataset &nxZakMatA = table(u"nxZakMatA"_s, u"ZakMatA"_s);
    // Archive of ZakOp.
    data::TableDataset &nxZakOpA = table(u"nxZakOpA"_s, u"ZakOpA"_s);
    // Archive of ZakR.
    data::TableDataset &nxZakRA = table(u"nxZakRA"_s, u"ZakRA"_s);
    // Archive of ZakVyk.
    data::TableDataset &nxZakVykA = table(u"nxZakVykA"_s, u"ZakVykA"_s);

    // Other archives and the change journals.
    data::TableDataset &nxLoginA = table(u"nxLoginA"_s, u"LoginA"_s);
    data::TableDataset &nxOperDnyA = table(u"nxOperDnyA"_s, u"OperDnyA"_s);
    data::TableDataset &nxOperMesA = table(u"nxOperMesA"_s, u"OperMesA"_s);
    data::TableDataset &nxJouMatCis = table(u"nxJouMatCis"_s, u"JouMatCis"_s);
    data::TableDataset &nxJouPartneri = table(u"nxJouPartneri"_s, u"JouPartneri"_s);
    data::TableDataset &nxJouStroje = table(u"nxJouStroje"_s, u"JouStroje"_s);

    // Database benchmark results; only finished runs show, with the user's
    // full name (CeleJmenoLookUp).
    data::TableDataset &tblTestZaznam = table(u"tblTestZaznam"_s, u"TestZaznam"_s);
    data::TableDataset &tblTestRus = table(u"tblTestRus"_s, u"TestRus"_s);

private:
    void setUpMaintenance();
    void setUpKindsAndReports();
    void setUpOrdersAndJobs();
    void setUpJournals();

    // The users, for the benchmark results' names.
    std::unique_ptr<data::TableDataset> m_users;
    // The look-ups and calculated columns of the archive browsers.
    std::unique_ptr<archiv::ArchiveFields> m_fields;
};

} // namespace core::modules
