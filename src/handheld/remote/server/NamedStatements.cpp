#include "handheld/remote/server/NamedStatements.h"

#include "handheld/maintenance/ReportItems.h"
#include "handheld/remote/server/UserAccess.h"
#include "handheld/remote/server/reports/MaintenanceLists.h"
#include "handheld/remote/server/reports/ReportItemRules.h"
#include "handheld/remote/server/stock/MaterialFilter.h"
#include "handheld/remote/server/WriteGuard.h"
#include "handheld/remote/RemoteError.h"

#include "core/app/Clock.h"
#include "core/db/Connection.h"

#include <QHash>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace handheld::remote {

namespace {

// Machines: the values of the user's machine filter, where the SQL holds
// {InMachines:column}.
enum class Source { Device, DeviceBlob, UserCode, UserRole, UserPerson, False, True, Machines };

struct Statement
{
    QString sql;
    // One entry per '?': a device parameter's name, or a value of the session.
    QList<std::pair<Source, QString>> parameters;
    // A statement that writes: the rights of its screen, and the device
    // parameter that names the machine written, if any.
    QStringList rights = {};
    QString machine = {};
    // The device parameter that names the failure report written, if any.
    QString report = {};
    // The device parameter holding a report item's kind: 3 is the voice note.
    QString itemKind = {};
};

const QString machineColumns =
    u"EvidCislo, Nazev, JineEvidCislo, Poznamka, JeStop, JeVystraha, NaklStredisko, BodOdstavky, "
    "Umisteni, Utvar, JeNastroj, Riziko, Typ1, Typ2, Typ3, Typ4, ZodOsobaStroj, ZodOsobaSafety, "
    "SkMod, CenaProstoje, Diagnostika, TypOdectu, StavDg, DatZapDg, DatCasOdectu, KodStav, Stav, "
    "DatCasPoh, PripojenK, ID, ParentID"_s;

const QHash<QString, Statement> &statements()
{
    static const QHash<QString, Statement> all{
        {u"tblTestWifi"_s, {u"SELECT DPH FROM CisDPH"_s, {}}},
        {u"tblZamekG"_s,
         {u"SELECT KdoZamkKod, KdoZamkCeleJmeno, KdyZamknuto, DoKdy FROM ZamekG"_s, {}}},
        {u"tblParam"_s,
         {u"SELECT AdrKod, DocPath, AutoVydej, PodlimitMail, PodlimitMails, ColHlaVyr, ColHlaVyrF, "
          "ColHlaNev, ColHlaNevF, ColHlaOds, ColHlaOdsF, ColOdsunPoKontrolaDne, "
          "JeColDleKontrolaDne, ColPlanGrid1, ColPlanGrid2, ColPlanGrid3, ColPlanGridF1, "
          "ColPlanGridF2, ColPlanGridF3, VarovatDniPred, JeFiltrPrac, AktDatPrevence, "
          "ImplDruhPohybu, DatVer, OdstavenOdzHlas, JeKontrProstoj, KopieDoPozn, PovUkony, Nazev, "
          "PovolMinusStav FROM Param"_s,
          {}}},
        {u"tblEparam"_s, {u"SELECT SMTPmail FROM Eparam"_s, {}}},
        // The report type and text of an operator's request ("type;text").
        {u"tblCisUisGroup"_s, {u"SELECT Typ, Nazev FROM CisUisGroup WHERE Typ = 'Operator'"_s, {}}},
        {u"tblRights"_s,
         {u"SELECT PrevzitHlas, mniSklad, Inventura, VystSklDokl, mniUdrzba, HlasZapOpr, "
          "mniPlanovani FROM Rights WHERE TYPUIS = ?"_s,
          {{Source::UserRole, {}}}}},
        {u"tblUisParam"_s,
         {u"SELECT ImplOsOpr, SkladKamPrijem, DrPprijem, DrPvydej, SkladOdPrevod, SkladKamPrevod, "
          "DrPprevod, VyberViceHlavnichSkladu, OsSklad, Mail, LzeNulCenyPrij FROM UisParam "
          "WHERE KodUIS = ?"_s,
          {{Source::UserCode, {}}}}},
        {u"tblUiStRightFiltry"_s,
         {u"SELECT Cis FROM UiStRightFiltry WHERE KODUIS = ?"_s, {{Source::UserCode, {}}}}},
        // A stored filter of his own, a shared one, or the one his rights name.
        {u"tblUISFiltr"_s,
         {u"SELECT Popis FROM UISFiltr WHERE Cis = ? AND ({User} = ? OR {User} IS NULL "
          "OR {User} = 0 OR Cis IN (SELECT Cis FROM UiStRightFiltry WHERE KODUIS = ?))"_s,
          {{Source::Device, u"Cis"_s}, {Source::UserCode, {}}, {Source::UserCode, {}}}}},
        // A scanned material: active ones, whatever the letter case.
        {u"tblMatCisKod"_s,
         {u"SELECT KodMat, NazevMat, Jednotka FROM MatCis WHERE JeNeaktivni = ? "
          "AND UPPER(KodMat) = UPPER(?)"_s,
          {{Source::False, {}}, {Source::Device, u"KodMat"_s}}}},
        // Tool movements of kind "Vyroba" and the like, the first one used.
        {u"tblCisDrPnastrStav"_s,
         {u"SELECT Stav, KodStav FROM CisDrPnastr WHERE Stav = ? ORDER BY KodStav"_s,
          {{Source::Device, u"Stav"_s}}}},
        // The further diagnostics of one of his machines.
        {u"tblDGoStavy"_s,
         {u"SELECT EvidCislo, Diagnostika, TypOdectu, StavDg, DatCasOdectu FROM DGoStavy "
          "WHERE EvidCislo = ? AND {InMachines:EvidCislo} ORDER BY Diagnostika"_s,
          {{Source::Device, u"EvidCislo"_s}, {Source::Machines, {}}}}},
        // A photo taken on the device stored as the machine's or the material's.
        {u"tblStrojeFotoEdit"_s,
         {u"UPDATE Stroje SET Foto = ? WHERE EvidCislo = ?"_s,
          {{Source::DeviceBlob, u"vFoto"_s}, {Source::Device, u"vEvidCislo"_s}},
          {},
          u"vEvidCislo"_s}},
        // The material list is a screen of the stock tile.
        {u"tblMaterialFotoEdit"_s,
         {u"UPDATE MatCis SET Foto = ? WHERE KodMat = ?"_s,
          {{Source::DeviceBlob, u"vFoto"_s}, {Source::Device, u"vKodMat"_s}},
          {u"mniSklad"_s}}},
        {u"tblStrojeFoto"_s,
         {u"SELECT Foto FROM Stroje WHERE EvidCislo = ? AND {InMachines:EvidCislo}"_s,
          {{Source::Device, u"EvidCislo"_s}, {Source::Machines, {}}}}},
        // A photo or the voice note of a new failure report (its document
        // row goes by the writer); PorHlas names the report, ProfPC the kind.
        {u"tblQVXfoto"_s,
         {u"INSERT INTO Pocketa (PorHlas, Foto, ProfPC, IDstroje) VALUES (?, ?, ?, ?)"_s,
          {{Source::Device, u"PorHlas"_s},
           {Source::DeviceBlob, u"image"_s},
           {Source::Device, u"ProfPC"_s},
           {Source::Device, u"IDstroje"_s}},
          {},
          {},
          u"PorHlas"_s,
          u"ProfPC"_s}},
        // The flags of a report type, and the name of a machine's type 1.
        {u"tblTypHlasPriznaky"_s,
         {u"SELECT Typ, JeStop, JeVystraha FROM TypHlas WHERE Typ = ?"_s,
          {{Source::Device, u"Typ"_s}}}},
        {u"tblTyp1Nazev"_s,
         {u"SELECT Typ1, Nazev FROM Typ1 WHERE Typ1 = ?"_s, {{Source::Device, u"Typ1"_s}}}},
        {u"tblMaterialFoto"_s,
         {u"SELECT Foto FROM MatCis WHERE KodMat = ?"_s, {{Source::Device, u"KodMat"_s}}}},
        // A scanned report type and storage location, whatever the letter case.
        {u"tblTypHlasKod"_s,
         {u"SELECT Typ, Nazev FROM TypHlas WHERE UPPER(Typ) = UPPER(?)"_s,
          {{Source::Device, u"Typ"_s}}}},
        {u"tblCisSklUmistKod"_s,
         {u"SELECT Sklad, Kod, Nazev FROM CisSklUmist WHERE Sklad = ? AND UPPER(Kod) = UPPER(?)"_s,
          {{Source::Device, u"Sklad"_s}, {Source::Device, u"Kod"_s}}}},
        // The plan of one machine: rows to record, the user's own, open multi-day work.
        {u"tblPlanStroje"_s,
         {u"SELECT A.EvidCisloStroje, A.Nazev, A.DatumP, A.PC, A.DruhUdrzby, A.NaklStredisko, "
          "A.BodOdstavky, A.Umisteni, A.{To}, A.PorHlas, A.DatumStart, B.Popis FROM Plan A "
          "INNER JOIN StupneUdrzby B ON (A.DruhUdrzby = B.Nazev) "
          "WHERE (A.JeKzapisu = ? OR A.TypUdr = 'Oprava') AND A.JeVynech = ? "
          "AND A.EvidCisloStroje = ? AND {InMachines:A.EvidCisloStroje} ORDER BY A.DatumP, "
          "A.DatumStart, A.EvidCisloStroje, A.DruhUdrzby, A.PC"_s,
          {{Source::True, {}},
           {Source::False, {}},
           {Source::Device, u"EvidCislo"_s},
           {Source::Machines, {}}}}},
        {u"tblOsobniPlanStroje"_s,
         {u"SELECT A.EvidCisloStroje, A.Nazev, A.DatumP, A.PC, A.DruhUdrzby, A.NaklStredisko, "
          "A.BodOdstavky, A.Umisteni, A.DatumStart, B.OsobniCislo FROM Plan A "
          "INNER JOIN PlanPrac B ON (A.EvidCisloStroje = B.IDstroje AND A.DruhUdrzby = B.IDprof "
          "AND A.PC = B.ProfPC) WHERE (A.JeKzapisu = ? OR A.TypUdr = 'Oprava') AND A.JeVynech = ? "
          "AND B.OsobniCislo = ? AND A.EvidCisloStroje = ? AND {InMachines:A.EvidCisloStroje} "
          "ORDER BY A.DatumP, A.DatumStart, A.EvidCisloStroje, A.DruhUdrzby, A.PC"_s,
          {{Source::True, {}},
           {Source::False, {}},
           {Source::UserPerson, {}},
           {Source::Device, u"EvidCislo"_s},
           {Source::Machines, {}}}}},
        // JeUcast: "." where the user himself works on the record.
        {u"tblVicedenniStroje"_s,
         {u"SELECT CASE WHEN EXISTS (SELECT 1 FROM UdrzbyPrac P WHERE P.IDstroje = "
          "U.EvidCisloStroje AND P.IDprof = U.DruhUdrzby AND P.ProfPC = U.ProfPC AND "
          "P.OsobniCislo = ?) THEN '.' ELSE '' END AS JeUcast, EvidCisloStroje, NazevStroje, "
          "Datum, DruhUdrzby, ProfPC, Zacatek, Konec, TypUdr, Poznamka, PorHlas, TypOpr1, "
          "TypOpr2, TypOpr3, TypOpr4, TypOpr5, TypOpr6 FROM Udrzby U WHERE JeNP = ? AND "
          "EvidCisloStroje = ? AND {InMachines:EvidCisloStroje} ORDER BY Datum, DruhUdrzby"_s,
          {{Source::UserPerson, {}},
           {Source::True, {}},
           {Source::Device, u"EvidCislo"_s},
           {Source::Machines, {}}}}},
        // The workers of an open multi-day record.
        {u"tblVicedenniPrac"_s,
         {u"SELECT A.OsobniCislo, B.Jmeno, B.Prijmeni, A.Datum, A.CasOd, A.CasDo, A.Hodiny, "
          "A.Minuty, A.KodProfs, A.Smena FROM UdrzbyPrac A LEFT JOIN Pracovnici B ON "
          "(A.OsobniCislo = B.OsobniCislo) WHERE A.IDstroje = ? AND A.IDprof = ? AND "
          "A.ProfPC = ? AND {InMachines:A.IDstroje} ORDER BY A.OsobniCislo, A.Datum, A.CasOd"_s,
          {{Source::Device, u"EvidCislo"_s},
           {Source::Device, u"DruhUdrzby"_s},
           {Source::Device, u"ProfPC"_s},
           {Source::Machines, {}}}}},
        // The tasks of an open multi-day record, which its continuation answers.
        {u"tblVicedenniUkony"_s,
         {u"SELECT IDprof, KodUkon, NazevUkon, Format, hNum, hBool, hDate, hStr40, hMemo, Pozn, "
          "RealMin FROM UkonyUdrzby WHERE IDstroje = ? AND IDprof = ? AND ProfPC = ? "
          "AND {InMachines:IDstroje} ORDER BY KodUkon"_s,
          {{Source::Device, u"EvidCislo"_s},
           {Source::Device, u"DruhUdrzby"_s},
           {Source::Device, u"ProfPC"_s},
           {Source::Machines, {}}}}},
        {u"tblPlanPrac2"_s,
         {u"SELECT A.KodProfs, B.Jmeno, B.Prijmeni FROM PlanPrac A INNER JOIN Pracovnici B "
          "ON (A.OsobniCislo = B.OsobniCislo) WHERE A.IDstroje = ? AND A.IDprof = ? "
          "AND A.ProfPC = ? AND {InMachines:A.IDstroje} ORDER BY B.Prijmeni, B.Jmeno"_s,
          {{Source::Device, u"EvidCisloStroje"_s},
           {Source::Device, u"DruhUdrzby"_s},
           {Source::Device, u"PC"_s},
           {Source::Machines, {}}}}},
        // The machine card: parts, documents, performed maintenance.
        {u"tblSoucasti"_s,
         {u"SELECT EvidCisloStroje, EvidCislo, Nazev, Potreba, KodModul, JeKriticky, SkMod "
          "FROM Soucasti WHERE EvidCisloStroje = ? AND {InMachines:EvidCisloStroje} "
          "ORDER BY EvidCislo"_s,
          {{Source::Device, u"EvidCislo"_s}, {Source::Machines, {}}}}},
        {u"tblDokumenty"_s,
         {u"SELECT EvidCisloStroje, FileName, FilePopis, FilePath, Typ, DatPoslRevize "
          "FROM Dokumenty WHERE EvidCisloStroje = ? AND {InMachines:EvidCisloStroje} "
          "ORDER BY FileName"_s,
          {{Source::Device, u"EvidCislo"_s}, {Source::Machines, {}}}}},
        {u"tblUdrzbyS"_s,
         {u"SELECT EvidCisloStroje, NazevStroje, DruhUdrzby, ProfPC, Datum, Poznamka, Utvar, "
          "NaklStredisko, BodOdstavky, Umisteni, Zacatek, Konec, DatKonec, Trvani, Prostoj, "
          "{Interval}, DatumZapisu, TypOpr1, TypOpr2, TypOpr3, TypOpr4, TypOpr5, TypOpr6, TypOpr7, "
          "TypUdr, Zapsal, Popis40, JeNP FROM Udrzby WHERE EvidCisloStroje = ? "
          "AND {InMachines:EvidCisloStroje} ORDER BY EvidCisloStroje, Datum"_s,
          {{Source::Device, u"EvidCislo"_s}, {Source::Machines, {}}}}},
        // Documents of a maintenance kind, and the named plan filters offered.
        {u"tblDokumentyUdr"_s,
         {u"SELECT DruhUdrzby, FileName, FilePopis, FilePath FROM DokumentyUdr "
          "WHERE DruhUdrzby = ? ORDER BY FileName"_s,
          {{Source::Device, u"DruhUdrzby"_s}}}},
        {u"tblUISFiltrPlan"_s,
         {u"SELECT Cis, Popis FROM UISFiltr WHERE {File} = 'Plan' AND SqlWhere = ? "
          "ORDER BY {User}, Cis"_s,
          {{Source::True, {}}}}},
        {u"tblTypProstoje"_s, {u"SELECT Typ, Nazev FROM CisProstoj ORDER BY Typ"_s, {}}},
        // The new report's lists: types, resolution and analysis types, the
        // maintenance workers with the user's own worker rights, the EWO "when".
        {u"tblTypHlas"_s,
         {u"SELECT Typ, Nazev, JeStop, JeVystraha, JeEWO FROM TypHlas ORDER BY Typ"_s, {}}},
        {u"tblCisTypRes"_s, {u"SELECT Typ, Nazev FROM CisTypRes ORDER BY Typ"_s, {}}},
        {u"tblRozbTyp1"_s, {u"SELECT Typ, Nazev FROM RozbTyp1 ORDER BY Typ"_s, {}}},
        {u"tblPracovnici"_s,
         {u"SELECT OsobniCislo, Prijmeni, Jmeno, KodProfs, AktTeam FROM Pracovnici "
          "WHERE JePracUdrzby = ? "
          "AND KodProfs <> '' AND JeNeaktivni = ? ORDER BY Prijmeni, Jmeno, KodProfs"_s,
          {{Source::True, {}}, {Source::False, {}}}}},
        // The user's own worker, whatever keeps him out of the list above.
        {u"tblPracovnikUzivatele"_s,
         {u"SELECT OsobniCislo, KodProfs, JePracUdrzby, JeNeaktivni FROM Pracovnici "
          "WHERE OsobniCislo = ?"_s,
          {{Source::UserPerson, {}}}}},
        {u"tblPracRights"_s,
         {u"SELECT OsobniCislo FROM PracRights WHERE KODUIS = ?"_s, {{Source::UserCode, {}}}}},
        {u"tblCisEwoKdy"_s, {u"SELECT Kdy FROM CisEwoKdy ORDER BY Kdy"_s, {}}},
        // The signers: the four columns only, never a password.
        {u"tblUisPodpis"_s, {u"SELECT KODUIS, CELEJMENO, Blokace, {Group} FROM Uis"_s, {}}},
        // The stock side: the user's stores, movement kinds, the material list
        // and card (documents themselves are saved whole by the stock calls).
        {u"tblCisSklad"_s,
         {u"SELECT A.Cislo, A.Nazev, A.JeHlavni FROM CisSklad A INNER JOIN SkladRights B "
          "ON (A.Cislo = B.CisSklad AND B.KodUIS = ?) ORDER BY A.Cislo"_s,
          {{Source::UserCode, {}}}}},
        {u"tblCisSkladHlavni"_s,
         {u"SELECT A.Cislo, A.Nazev, A.JeHlavni FROM CisSklad A INNER JOIN SkladRights B "
          "ON (A.Cislo = B.CisSklad AND B.KodUIS = ?) WHERE A.JeHlavni = ? ORDER BY A.Cislo"_s,
          {{Source::UserCode, {}}, {Source::True, {}}}}},
        {u"tblCisSklUmist"_s,
         {u"SELECT Sklad, Kod, Nazev FROM CisSklUmist WHERE Sklad = ? ORDER BY Kod"_s,
          {{Source::Device, u"Sklad"_s}}}},
        {u"tblDruhyPoh"_s,
         {u"SELECT Zn, DrP, NazevDrP, Dim1, Dim2, NaklStred, Dim4 FROM DruhyPoh WHERE Zn = ? "
          "ORDER BY DrP"_s,
          {{Source::Device, u"Zn"_s}}}},
        {u"tblMatCis"_s,
         {u"SELECT KodMat, NazevMat, Jednotka, Cena, Umisteni, MinLimit, MaxLimit, Mnozstvi, "
          "Kategorie1 FROM MatCis WHERE JeNeaktivni = ? ORDER BY KodMat"_s,
          {{Source::False, {}}}}},
        {u"SkladStavLU"_s,
         {u"SELECT KodMat, CisSklad, Mnozstvi, Cena, PocStav, PocStavKc, Prijem, PrijemKc, Vydej, "
          "VydejKc, PrevodVyd, PrevodPrij, PrijemBezPrevodekKc, VydejBezPrevodekKc FROM SkladStav "
          "WHERE KodMat = ? AND CisSklad IN (SELECT CisSklad FROM SkladRights WHERE KodUIS = ?) "
          "ORDER BY CisSklad"_s,
          {{Source::Device, u"KodMat"_s}, {Source::UserCode, {}}}}},
        // The card's movements of a material in one of the user's stores.
        {u"tblSklDokRmat"_s,
         {u"SELECT Zn, DrP, CDokl, Sklad, DatumPoh, KodPol, Prijem, Vydej, Prevod, StavPo "
          "FROM SklDokR WHERE KodPol = ? AND Sklad = ? "
          "AND Sklad IN (SELECT CisSklad FROM SkladRights WHERE KodUIS = ?) "
          "ORDER BY KodPol, Sklad, CDokl"_s,
          {{Source::Device, u"KodMat"_s}, {Source::Device, u"Sklad"_s}, {Source::UserCode, {}}}}},
        {u"tblInvHl"_s, {u"SELECT PorInv, DatumKonce, KdoKon FROM InvHl ORDER BY PorInv"_s, {}}},
        // The repair entry: the machine's kinds, a kind with its tasks, the
        // repair types, who may write a kind, the user's stores holding a material.
        // The stored material filters offered (their conditions stay here).
        {u"tblUISFiltrMat"_s,
         {u"SELECT Cis, Popis FROM UISFiltr WHERE {File} = 'MatCis' AND SqlWhere = ? "
          "ORDER BY {User}, Cis"_s,
          {{Source::True, {}}}}},
        {u"tblStrojeOpr"_s,
         {u"SELECT A.EvidCislostroje AS EvidCisloStroje, A.IDstupneU, B.Popis40 FROM StrojeOpr A "
          "LEFT JOIN StupneUdrzby B ON (B.Nazev = A.IDstupneU) WHERE A.EvidCislostroje = ? "
          "AND {InMachines:A.EvidCislostroje} ORDER BY A.IDstupneU"_s,
          {{Source::Device, u"EvidCislo"_s}, {Source::Machines, {}}}}},
        {u"tblStupneUdrzby"_s,
         {u"SELECT Nazev, Popis, StartTime, TrvaniMin FROM StupneUdrzby WHERE Nazev = ?"_s,
          {{Source::Device, u"DrOpr"_s}}}},
        {u"tblUkonyDrUdr"_s,
         {u"SELECT A.IDprof, A.KodUkon, A.NazevUkon, A.Format, A.hNum, A.hBool, A.hDate, A.hStr40, "
          "A.hMemo, C.PlanMin, CASE WHEN C.Foto IS NULL THEN 0 ELSE 1 END AS Foto FROM UkonyDrUdr "
          "A "
          "LEFT JOIN CisUkony C ON (C.KodUkon = A.KodUkon) WHERE A.IDprof = ? ORDER BY A.KodUkon"_s,
          {{Source::Device, u"IDprof"_s}}}},
        {u"tblUkonFoto"_s,
         {u"SELECT KodUkon, Foto FROM CisUkony WHERE KodUkon = ?"_s,
          {{Source::Device, u"KodUkon"_s}}}},
        {u"tblTypOpr1"_s, {u"SELECT Typ1, Nazev, TypProstoje FROM TypOpr1 ORDER BY Typ1"_s, {}}},
        {u"tblTypOpr2"_s, {u"SELECT Typ2, Nazev FROM TypOpr2 ORDER BY Typ2"_s, {}}},
        {u"tblTypOpr3"_s, {u"SELECT Typ3, Nazev FROM TypOpr3 ORDER BY Typ3"_s, {}}},
        {u"tblTypOpr4"_s, {u"SELECT Typ4, Nazev FROM TypOpr4 ORDER BY Typ4"_s, {}}},
        {u"tblTypOpr5"_s, {u"SELECT Typ5, Nazev FROM TypOpr5 ORDER BY Typ5"_s, {}}},
        {u"tblTypOpr6"_s, {u"SELECT Typ6, Nazev FROM TypOpr6 ORDER BY Typ6"_s, {}}},
        {u"tblDrUdrRights"_s,
         // Whether the kind lists its users and him among them, not who they are.
         {u"SELECT COUNT(*) AS Listed, SUM(CASE WHEN KODUIS = ? THEN 1 ELSE 0 END) AS Mine "
          "FROM DrUdrRights WHERE IDprof = ?"_s,
          {{Source::UserCode, {}}, {Source::Device, u"IDprof"_s}}}},
        {u"tblSkladStavKontr"_s,
         {u"SELECT KodMat, CisSklad, Mnozstvi FROM SkladStav WHERE KodMat = ? AND Mnozstvi > 0 "
          "AND CisSklad IN (SELECT CisSklad FROM SkladRights WHERE KodUIS = ?) "
          "ORDER BY KodMat, CisSklad"_s,
          {{Source::Device, u"KodMat"_s}, {Source::UserCode, {}}}}},
    };
    return all;
}

QJsonValue deviceValue(const QJsonObject &parameters, const QString &name, const QString &statement)
{
    const auto it = parameters.constFind(name);
    if (it == parameters.constEnd())
        throw RemoteError(u"Missing parameter %1 of statement %2"_s.arg(name, statement));
    return *it;
}

} // namespace

NamedStatements::Call NamedStatements::build(const QString &name, const QJsonObject &parameters,
                                             const RemoteUser &user, const UserAccess &access,
                                             core::db::Connection &connection,
                                             const BlobLimits &limits, const core::Clock &clock)
{
    if (auto list = MaintenanceLists::build(name, parameters, user, access, connection, clock))
        return *list;
    if (auto list = MaterialFilter::build(name, parameters, connection, clock))
        return *list;
    if (name == u"tblStroje" || name == u"tblStrojeKod") {
        // The machine list: the machines of the user's rights filter.
        Call call{u"SELECT "_s + machineColumns + u" FROM Stroje WHERE JeMimoProvoz = ?"_s,
                  {false}};
        const core::filter::SqlCondition &condition = access.machines();
        if (!condition.sql.isEmpty()) {
            call.sql += u" AND ("_s + condition.sql + u')';
            call.values += condition.values;
        }
        // The tool screen's pickers list tools or machines only.
        if (name == u"tblStroje"_s && parameters.contains(u"JeNastroj"_s)) {
            call.sql += u" AND JeNastroj = ?"_s;
            call.values << deviceValue(parameters, u"JeNastroj"_s, name).toBool();
        }
        // A scanned machine: one of the list, whatever the letter case.
        if (name == u"tblStrojeKod"_s) {
            call.sql += u" AND UPPER(EvidCislo) = UPPER(?)"_s;
            call.values << deviceValue(parameters, u"EvidCislo"_s, name).toVariant();
        }
        call.sql += u" ORDER BY EvidCislo"_s;
        return call;
    }
    const auto it = statements().constFind(name);
    if (it == statements().constEnd())
        throw RemoteError(u"Unknown statement %1"_s.arg(name));
    access.requireRights(it->rights);
    if (!it->machine.isEmpty())
        access.requireMachine(connection,
                              deviceValue(parameters, it->machine, name).toVariant().toString());
    if (!it->report.isEmpty())
        WriteGuard::requireReport(connection, access,
                                  deviceValue(parameters, it->report, name).toVariant().toString());

    const bool voice = !it->itemKind.isEmpty()
        && deviceValue(parameters, it->itemKind, name).toInt()
            == maintenance::ReportItems::voiceItem;
    // Column names that are SQL words stand as {Name}, quoted as the backend
    // quotes them; {InMachines:column} keeps a machine column to the user's machines.
    static const QRegularExpression marker(u"\\{(?:InMachines:)?([\\w.]+)\\}"_s);
    QString sql = it->sql;
    for (auto match = marker.match(sql); match.hasMatch(); match = marker.match(sql)) {
        QString replacement;
        if (match.captured(0).startsWith(u"{InMachines:"_s)) {
            const QString &condition = access.machines().sql;
            replacement = condition.isEmpty() ? u"1 = 1"_s
                                              : match.captured(1)
                    + u" IN (SELECT EvidCislo FROM Stroje WHERE "_s + condition + u')';
        } else {
            replacement = connection.dialect().identifier(match.captured(1));
        }
        sql.replace(match.capturedStart(), match.capturedLength(), replacement);
    }
    Call call{sql, {}};
    for (const auto &[source, parameter] : it->parameters) {
        switch (source) {
        case Source::Device:
            call.values << deviceValue(parameters, parameter, name).toVariant();
            break;
        case Source::DeviceBlob: {
            // Text that is not Base64 is refused rather than stored as whatever it decodes to.
            auto decoded = QByteArray::fromBase64Encoding(
                deviceValue(parameters, parameter, name).toString().toLatin1(),
                QByteArray::AbortOnBase64DecodingErrors);
            if (!decoded)
                throw RemoteError(u"Invalid value of %1 of statement %2"_s.arg(parameter, name));
            ReportItemRules::requireSize(decoded.decoded.size(), voice, limits);
            if (!it->report.isEmpty()) {
                // A report's item names no machine of its own (the report's is
                // his): IDstroje only marks the voice note.
                const QJsonValue marker = parameters.value(u"IDstroje"_s);
                if (!marker.toString().isEmpty() && !(voice && marker.toString() == u"Voice.wav"))
                    throw RemoteError(u"Invalid value of IDstroje of statement %1"_s.arg(name));
                ReportItemRules::require(connection,
                                         deviceValue(parameters, it->report, name).toInteger(),
                                         *decoded, voice, limits, user, clock);
            }
            call.values << *decoded;
            break;
        }
        case Source::UserCode: call.values << user.kodUis; break;
        case Source::UserRole: call.values << user.typUis; break;
        case Source::UserPerson: call.values << user.osCis; break;
        case Source::False: call.values << false; break;
        case Source::True: call.values << true; break;
        case Source::Machines: call.values += access.machines().values; break;
        }
    }
    return call;
}

} // namespace handheld::remote
