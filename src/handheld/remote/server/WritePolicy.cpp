#include "handheld/remote/server/WritePolicy.h"

#include <QList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace handheld::remote {

namespace {

const QStringList stockDocumentRights{u"mniSklad"_s, u"VystSklDokl"_s};

const QList<WriteRule> &rules()
{
    static const QList<WriteRule> all{
        // Stock documents: the header and rows under the temporary number,
        // renumbered, summed and posted; a failed check deletes them again.
        {u"SklDokH"_s,
         u"CDokl"_s,
         {u"CDokl"_s, u"Zn"_s, u"Zapsal"_s, u"Sklad"_s, u"DrP"_s, u"DatumPoh"_s, u"Uco"_s,
          u"NaklStred"_s, u"VS"_s, u"Dim1"_s, u"SklKam"_s, u"IDstroje"_s, u"IDprof"_s, u"ProfPC"_s},
         {u"CDokl"_s, u"SumFakCena"_s, u"SumCenaMJ"_s, u"Zapsal"_s, u"DatCasFixace"_s,
          u"NaklStred"_s},
         true,
         stockDocumentRights,
         {u"Sklad"_s, u"SklKam"_s},
         {u"IDstroje"_s}},
        {u"SklDokR"_s,
         u"CDokl;Zn;Sklad;Por;KodPol"_s,
         {u"CDokl"_s,  u"Zn"_s,     u"DatumPoh"_s,  u"Sklad"_s,       u"KodPol"_s,
          u"Por"_s,    u"Dim1"_s,   u"NaklStred"_s, u"IDstroje"_s,    u"IDprof"_s,
          u"ProfPC"_s, u"Uco"_s,    u"Umisteni"_s,  u"Prijem"_s,      u"FakCena"_s,
          u"CenaMJ"_s, u"SklKam"_s, u"Prevod"_s,    u"UmisteniKam"_s, u"Vydej"_s},
         {u"CDokl"_s, u"DrP"_s, u"DatumPoh"_s, u"StavPred"_s, u"StavPo"_s, u"SklUcet"_s,
          u"CenaMJ"_s, u"AktCenaPredFix"_s, u"StavPredKam"_s, u"StavPoKam"_s, u"SklKam"_s,
          u"NaklStred"_s, u"PrijPC"_s},
         true,
         stockDocumentRights,
         {u"Sklad"_s, u"SklKam"_s},
         {u"IDstroje"_s}},
        // Stock per store and per location, and the catalogue's totals.
        {u"SkladStav"_s,
         u"KodMat;CisSklad"_s,
         {u"KodMat"_s, u"CisSklad"_s, u"Prijem"_s, u"PrijemKc"_s, u"PrevodPrij"_s,
          u"PrijemBezPrevodekKc"_s, u"Umisteni"_s, u"Vydej"_s, u"VydejKc"_s, u"PrevodVyd"_s,
          u"VydejBezPrevodekKc"_s, u"Mnozstvi"_s, u"Cena"_s, u"JinyKodMat"_s, u"Specifikace"_s,
          u"DatPoslPoh"_s},
         {u"Prijem"_s, u"PrijemKc"_s, u"PrevodPrij"_s, u"PrijemBezPrevodekKc"_s, u"Umisteni"_s,
          u"Vydej"_s, u"VydejKc"_s, u"PrevodVyd"_s, u"VydejBezPrevodekKc"_s, u"Mnozstvi"_s,
          u"Cena"_s, u"JinyKodMat"_s, u"Specifikace"_s, u"DatPoslPoh"_s},
         false,
         stockDocumentRights,
         {u"CisSklad"_s},
         {}},
        {u"SkladStavUmist"_s,
         u"KodMat;CisSklad;Umisteni"_s,
         {u"KodMat"_s, u"CisSklad"_s, u"Umisteni"_s, u"Prijem"_s, u"Vydej"_s, u"PrevodVyd"_s,
          u"PrevodPrij"_s, u"Mnozstvi"_s, u"JinyKodMat"_s, u"Specifikace"_s, u"DatPoslPoh"_s},
         {u"Prijem"_s, u"Vydej"_s, u"PrevodVyd"_s, u"PrevodPrij"_s, u"Mnozstvi"_s, u"JinyKodMat"_s,
          u"Specifikace"_s, u"DatPoslPoh"_s},
         false,
         stockDocumentRights,
         {u"CisSklad"_s},
         {}},
        {u"MatCis"_s,
         u"KodMat"_s,
         {},
         {u"Prijem"_s, u"PrijemKc"_s, u"PoslPrijPC"_s, u"DatPocPrij"_s, u"Vydej"_s, u"VydejKc"_s,
          u"DatPoslVyd"_s, u"Mnozstvi"_s, u"Cena"_s},
         false,
         stockDocumentRights,
         {},
         {}},
        // A count of the stock-taking, into its row of the counted store.
        {u"InvRd"_s,
         u"PorInv;Sklad;KodMat"_s,
         {},
         {u"Umisteni"_s, u"InvStav"_s, u"ZmenaKdo"_s, u"ZmenaKdy"_s, u"Pozn"_s},
         false,
         {u"mniSklad"_s, u"Inventura"_s},
         {u"Sklad"_s},
         {}},
        // Tool connection: the movement and the tool's row.
        {u"PohNastr"_s,
         u"EvidCislo;PorPoh"_s,
         {u"EvidCislo"_s, u"KdoPoh"_s, u"DatPoh"_s, u"CasPoh"_s, u"MinStav"_s, u"MinKodStav"_s,
          u"Stav"_s, u"KodStav"_s, u"MinPripojenK"_s, u"PripojenK"_s, u"MinDatCasPoh"_s,
          u"Trvani"_s},
         {},
         false,
         {u"mniSklad"_s},
         {},
         {u"EvidCislo"_s, u"PripojenK"_s}},
        {u"Stroje"_s,
         u"EvidCislo"_s,
         {},
         {u"PorPohybu"_s, u"DatCasPoh"_s, u"Stav"_s, u"KodStav"_s, u"PripojenK"_s},
         false,
         {u"mniSklad"_s},
         {},
         {u"EvidCislo"_s, u"PripojenK"_s}},
        // A new failure report: any handheld user reports on his machines,
        // under his own name. Its machine's safety officer is the machine's;
        // its responsible person the machine's or a worker he may pick.
        {u"Hlaseni"_s,
         u"PorHlas"_s,
         {u"EvidCislo"_s,   u"Nazev"_s,         u"TypHlas"_s,
          u"JeStop"_s,      u"JeVystraha"_s,    u"Popis"_s,
          u"Kdo"_s,         u"Kdy"_s,           u"ProstojOd"_s,
          u"ZkratkaHlas"_s, u"BodOdstavky"_s,   u"NaklStredisko"_s,
          u"Umisteni"_s,    u"ZodOsobaStroj"_s, u"ZodOsobaSafety"_s,
          u"Typ1"_s,        u"Typ2"_s,          u"Typ3"_s,
          u"Typ4"_s,        u"JeDok"_s,         u"RozbTyp1"_s,
          u"TypRes"_s},
         {},
         false,
         {},
         {},
         {u"EvidCislo"_s},
         {},
         {u"Kdo"_s},
         false,
         {},
         {},
         {},
         WriteRule::Report::Any,
         {u"ZodOsobaSafety"_s},
         false,
         {u"ZodOsobaStroj"_s}},
        // The report lists' actions on a report of his machines, each naming
        // him as the one who did it and adding to the report's journal: the
        // take-over (the role's right), the postponement of a pending report
        // and the return of a resolved one (his own right).
        {u"Hlaseni"_s,
         u"PorHlas"_s,
         {},
         {u"Prevzato"_s, u"KdoPrevzal"_s, u"KdyPrevzal"_s, u"Popis"_s},
         false,
         {u"PrevzitHlas"_s},
         {},
         {u"EvidCislo"_s},
         {},
         {u"KdoPrevzal"_s},
         false,
         u"Prevzato"_s,
         {u"Prevzato"_s},
         {u"Popis"_s}},
        {u"Hlaseni"_s,
         u"PorHlas"_s,
         {},
         {u"Odsunuto"_s, u"Vyrizeno"_s, u"KdoVyr"_s, u"KdyVyr"_s, u"Popis"_s, u"TypRes"_s,
          u"Dat1Reakce"_s, u"ReDoba"_s, u"DobaStart"_s},
         false,
         {},
         {},
         {u"EvidCislo"_s},
         {},
         {u"KdoVyr"_s},
         false,
         u"Odsunuto"_s,
         {u"Odsunuto"_s},
         {u"Popis"_s},
         WriteRule::Report::Pending},
        {u"Hlaseni"_s,
         u"PorHlas"_s,
         {},
         {u"Odsunuto"_s, u"Vyrizeno"_s, u"JeVraceno"_s, u"ReDoba"_s, u"KdoVyr"_s, u"KdyVyr"_s,
          u"Popis"_s},
         false,
         {},
         {},
         {u"EvidCislo"_s},
         {},
         {u"KdoVyr"_s},
         true,
         u"JeVraceno"_s,
         {u"Odsunuto"_s, u"JeVraceno"_s},
         {u"Popis"_s},
         WriteRule::Report::Resolved},
        // Its photos and voice note (the blobs go by reportItem, a
        // postponement's photo by the named tblQVXfoto).
        {u"DokumentyHla"_s,
         u"PorHlas"_s,
         {u"PorHlas"_s, u"FileName"_s, u"FilePath"_s, u"FilePopis"_s},
         {},
         false,
         {},
         {},
         {},
         {u"PorHlas"_s},
         {},
         false,
         {},
         {},
         {},
         WriteRule::Report::Any,
         {},
         true},
        // The EWO analysis of the one installation that records it.
        {u"EWOhlas"_s,
         u"PorHlas"_s,
         {u"PorHlas"_s, u"EvidCisloStroje"_s, u"NazevStroje"_s, u"Ana1"_s, u"Ana2"_s, u"Ana3"_s,
          u"Ana4"_s, u"Ana5"_s, u"Ana6"_s, u"Datum"_s, u"BodOdstavky"_s, u"Operace"_s, u"Zacatek"_s,
          u"ZavolaniCas"_s, u"PopisPoruchy"_s, u"TypPoruchy"_s},
         {},
         false,
         {},
         {},
         {u"EvidCisloStroje"_s},
         {u"PorHlas"_s}},
        // The STOP and warning flags a report's type sets on its machine;
        // only the server clears them, when the machine's reports are resolved.
        {u"Stroje"_s,
         u"EvidCislo"_s,
         {},
         {u"JeStop"_s, u"JeVystraha"_s},
         false,
         {},
         {},
         {u"EvidCislo"_s},
         {},
         {},
         false,
         {},
         {u"JeStop"_s, u"JeVystraha"_s}},
        // A diagnostic reading: the reading row under the writer's name and
        // the new state of the machine's own diagnostic or of a further one.
        {.table = u"DenikDg"_s,
         .key = u"EvidCislo;PorOdectu;CisDavky"_s,
         .inserts = {u"EvidCislo"_s, u"JineEvCis"_s, u"MinStavDg"_s, u"TypOdectu"_s, u"StavDg"_s,
                     u"DavkaDg"_s, u"DatOdectu"_s, u"CasOdectu"_s, u"Kdo"_s, u"Kdy"_s},
         .machines = {u"EvidCislo"_s},
         .authors = {u"Kdo"_s},
         .dates = {u"DatOdectu"_s, u"Kdy"_s}},
        {.table = u"Stroje"_s,
         .key = u"EvidCislo"_s,
         .updates = {u"StavDg"_s, u"DatZapDg"_s, u"DatCasOdectu"_s, u"PorOdectu"_s},
         .machines = {u"EvidCislo"_s},
         .dates = {u"DatZapDg"_s, u"DatCasOdectu"_s}},
        {.table = u"DGoOdecty"_s,
         .key = u"EvidCislo;Diagnostika;PorOdectu"_s,
         .inserts = {u"EvidCislo"_s, u"Diagnostika"_s, u"DatOdectu"_s, u"CasOdectu"_s,
                     u"TypOdectu"_s, u"MinStavDg"_s, u"DavkaDg"_s, u"StavDg"_s, u"Kdo"_s, u"Kdy"_s},
         .machines = {u"EvidCislo"_s},
         .authors = {u"Kdo"_s},
         .dates = {u"DatOdectu"_s, u"Kdy"_s}},
        {.table = u"DGoStavy"_s,
         .key = u"EvidCislo;Diagnostika"_s,
         .updates = {u"StavDg"_s, u"DatCasOdectu"_s},
         .machines = {u"EvidCislo"_s},
         .dates = {u"DatCasOdectu"_s}},
    };
    return all;
}

} // namespace

bool WriteRule::allows(const QString &op, const QString &column) const
{
    const QStringList &columns = op == u"insert" ? inserts : updates;
    return columns.contains(column, Qt::CaseInsensitive);
}

bool WriteRule::allowsAll(const QString &op, const QStringList &columns) const
{
    if (op == u"delete")
        return deletes;
    if ((op == u"insert" ? inserts : updates).isEmpty())
        return false;
    return std::all_of(columns.begin(), columns.end(),
                       [this, &op](const QString &column) { return allows(op, column); });
}

const WriteRule *WritePolicy::find(const QString &table, const QString &key, const QString &op,
                                   const QStringList &columns)
{
    const WriteRule *first = nullptr;
    for (const WriteRule &rule : rules()) {
        if (rule.table.compare(table, Qt::CaseInsensitive) != 0
            || rule.key.compare(key, Qt::CaseInsensitive) != 0)
            continue;
        if (!rule.mark.isEmpty() && !columns.contains(rule.mark, Qt::CaseInsensitive))
            continue;
        if (!first)
            first = &rule;
        if (rule.allowsAll(op, columns))
            return &rule;
    }
    return first;
}

} // namespace handheld::remote
