/*
 * Sets up the failure report cursors of TDMdiag at construction: indexes, master links, lookups,
 * calculated fields and event handlers. From then on the handlers do the work: newReport fills the
 * defaults, beforePost refuses a report without a machine number, and calculateReport with
 * calculateColours fills the shown fields from lists read through m_sources. Several handlers
 * capture this, so the object must live as long as the cursors can raise events. fftHlaseniAll
 * gets the full set of calculated fields and fftHlaseni a smaller one; the allReports flag keeps
 * the handlers from writing fields the smaller one lacks.
 */
#include "core/modules/tdmdiag/FailureReportRules.h"

#include "core/data/Abort.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/Guards.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"

namespace core::modules::tdmdiag {

using namespace Qt::StringLiterals;
using data::Dataset;
using data::FieldType;

namespace {

const QString machines = u"Stroje"_s;
const QString byMachine = u"byEvidCisloAsc"_s;

} // namespace

FailureReportRules::FailureReportRules(TDMdiag &dm)
    : m_dm(dm)
    , m_sources(dm.context())
{
    // Both calls add fields and handlers to cursors owned by dm, so they belong to one run per
    // TDMdiag: a second object on the same dm would attach the handlers again.
    setUpReports(dm);
    setUpCodeLists(dm);
}

void FailureReportRules::setUpReports(TDMdiag &dm)
{
    TDM &main = dm.modules().get<TDM>();
    // Tag 1: read-only users still write and resolve reports, their documents
    // and their material.
    for (data::TableDataset *rows :
         {&dm.fftHlaseniAll, &dm.fftHlaseni, &dm.fftHlaseniTimer, &dm.fftHlasPP, &dm.nxDokumentyHla,
          &dm.nxDokumentyHlaAll, &dm.nxHlaseniMat})
        rows->setTag(1);

    data::TableDataset &all = dm.fftHlaseniAll;
    all.setIndexName(u"byPorHlas"_s);
    all.setIdentificationFields(u"PorHlas"_s);
    all.events.onNewRecord += [this](Dataset &report) { newReport(report); };
    // A machine number made only of spaces counts as missing, since the text is trimmed before the
    // test.
    all.events.beforePost += [&dm](Dataset &report) {
        if (report[u"EvidCislo"_s].asString().trimmed().isEmpty())
            data::refuse(
                dm.context().prompt,
                QCoreApplication::translate("TfrmMain", "Evidenční číslo musí být zadáno !"));
    };

    // The cursors given a master follow its current row: fftHlaseni the machine in TDM's
    // fftStroje, fftHlasPP the plan row, and the documents, material and required data the report
    // current in fftHlaseniAll.
    dm.fftHlaseni.setIndexName(u"byDefault"_s);
    dm.fftHlaseni.setMaster(&main.fftStroje, u"EvidCislo"_s);
    dm.fftHlaseniTimer.setIndexName(u"byDatum"_s);
    dm.fftHlasPP.setIndexName(u"byPorHlas"_s);
    dm.fftHlasPP.setMaster(&main.fftPlan, u"PorHlas"_s);
    // Filtered without a text: every linked report shows.
    dm.fftHlasPP.setFiltered(true);
    dm.nxDokumentyHla.setIndexName(u"byPorHlas"_s);
    dm.nxDokumentyHla.setMaster(&all, u"PorHlas"_s);
    dm.nxHlaseniMat.setIndexName(u"byDefault"_s);
    dm.nxHlaseniMat.setMaster(&all, u"PorHlas"_s);
    dm.tblPovUdajeTypHlas.setIndexName(u"byDefault"_s);
    dm.tblPovUdajeTypHlas.setMaster(&all, u"TypHlas"_s);

    using Spec = tdm::LookupSources::Spec;
    const FieldType text = FieldType::String;
    // An entry reads: shown field, type, text size (0 for other types), list table, its index, the
    // report's field holding the key, the list's field to show. KdoVyrFullLookUp, for example,
    // takes the report's KdoVyr, finds it in Uis by ByJmeno and shows CELEJMENO.
    const Spec allLookUps[] = {
        {u"Typ1LookUp"_s, text, 100, u"Typ1"_s, u"byTyp"_s, u"Typ1"_s, u"Nazev"_s},
        {u"JeMimoProvozLookUp"_s, FieldType::Boolean, 0, machines, byMachine, u"EvidCislo"_s,
         u"JeMimoProvoz"_s},
        {u"NumO2LookUp"_s, FieldType::Float, 0, machines, byMachine, u"EvidCislo"_s, u"Num02"_s},
        {u"KodStavLookUp"_s, text, 4, machines, byMachine, u"EvidCislo"_s, u"KodStav"_s},
        {u"SkModLookUp"_s, text, 15, machines, byMachine, u"EvidCislo"_s, u"SkMod"_s},
        {u"SKPlookUp"_s, text, 20, machines, byMachine, u"EvidCislo"_s, u"SKP"_s},
        {u"AutomotiveTypCalc"_s, text, 20, machines, byMachine, u"EvidCislo"_s, u"AutomotiveTyp"_s},
        {u"KdoVyrFullLookUp"_s, text, 30, u"Uis"_s, u"ByJmeno"_s, u"KdoVyr"_s, u"CELEJMENO"_s},
        {u"SMSLookUp"_s, FieldType::Boolean, 0, u"TypHlas"_s, u"byTyp"_s, u"TypHlas"_s, u"SMS"_s},
        {u"PagerLookUp"_s, FieldType::Boolean, 0, u"TypHlas"_s, u"byTyp"_s, u"TypHlas"_s,
         u"Pager"_s},
        {u"JeEwoTypHlasLookUp"_s, FieldType::Boolean, 0, u"TypHlas"_s, u"byTyp"_s, u"TypHlas"_s,
         u"JeEWO"_s},
        {u"MailLookUp"_s, FieldType::Boolean, 0, u"TypHlas"_s, u"byTyp"_s, u"TypHlas"_s, u"Mail"_s},
        {u"RozbTyp2Calc"_s, FieldType::Boolean, 0, u"TypHlas"_s, u"byTyp"_s, u"TypHlas"_s,
         u"RozbTyp2"_s},
        {u"VyrHlasJenOprCalc"_s, FieldType::Boolean, 0, u"TypHlas"_s, u"byTyp"_s, u"TypHlas"_s,
         u"VyrHlasJenOpr"_s},
    };
    // Shown by both report cursors.
    const Spec sharedLookUps[] = {
        {u"Str01LookUp"_s, text, 40, machines, byMachine, u"EvidCislo"_s, u"Str01"_s},
        {u"KdoFullLookUp"_s, text, 30, u"Uis"_s, u"ByJmeno"_s, u"Kdo"_s, u"CELEJMENO"_s},
        {u"NazevTypHlasLookUp"_s, text, 100, u"TypHlas"_s, u"byTyp"_s, u"TypHlas"_s, u"Nazev"_s},
        {u"NazevTypResLookUp"_s, text, 100, u"CisTypRes"_s, u"byTyp"_s, u"TypRes"_s, u"Nazev"_s},
        {u"NaklStredLookUp"_s, text, 100, u"NaklStrediska"_s, u"byKod"_s, u"NaklStredisko"_s,
         u"Nazev"_s},
    };
    for (const Spec &spec : allLookUps)
        m_sources.addLookup(all, spec);
    // Both cursors need these fields, because calculateReport writes NazevLookUp and the three
    // colours whichever of the two raised the event.
    for (data::TableDataset *rows : {&all, &dm.fftHlaseni}) {
        for (const Spec &spec : sharedLookUps)
            m_sources.addLookup(*rows, spec);
        // Explicitly empty for a deleted machine.
        rows->addCalculatedField(u"NazevLookUp"_s, text, 50);
        for (const QString &colour :
             {u"ColorTypHlasCalc"_s, u"ColorTypResCalc"_s, u"Color2TypResCalc"_s})
            rows->addCalculatedField(colour, FieldType::Integer);
    }
    // From here on the fields exist on fftHlaseniAll only and are written only when allReports is
    // true. Giving one of them to fftHlaseni as well means changing that condition too.
    for (const QString &colour :
         {u"ColorFTypHlasCalc"_s, u"ColorFTypResCalc"_s, u"Color2FTypResCalc"_s})
        all.addCalculatedField(colour, FieldType::Integer);
    all.addCalculatedField(u"ZodOsobaSafetyCalc"_s, text, 36);
    all.addCalculatedField(u"ZodOsobaNazevStrojCalc"_s, text, 36);
    all.addCalculatedField(u"HlTeamCalc"_s, text, 1);
    all.addCalculatedField(u"TeamPopisRozbTyp2Calc"_s, text, 50);
    all.addCalculatedField(u"Str03calc"_s, text, 40);
    all.addCalculatedField(u"Str05calc"_s, text, 40);
    all.addCalculatedField(u"VyrCisloCalc"_s, text, 20);
    all.addCalculatedField(u"RizikoModCalc"_s, text, 10);
    all.events.onCalcFields += [this](Dataset &report) { calculateReport(report, true); };
    dm.fftHlaseni.events.onCalcFields += [this](Dataset &report) { calculateReport(report, false); };

    m_sources.addLookup(
        dm.nxHlaseniMat,
        {u"NazevCalc"_s, text, 100, u"MatCis"_s, u"byKodMat"_s, u"KodMat"_s, u"NazevMat"_s});
    m_sources.addLookup(
        dm.nxHlaseniMat,
        {u"MJcalc"_s, text, 10, u"MatCis"_s, u"byKodMat"_s, u"KodMat"_s, u"Jednotka"_s});
    dm.nxHlaseniMat.addCalculatedField(u"Rozdil"_s, FieldType::Float);
    // The sign tells the direction: Mnozstvi 5 with RealMnozstvi 3 gives 2, the reverse gives -2.
    dm.nxHlaseniMat.events.onCalcFields += [](Dataset &material) {
        material[u"Rozdil"_s] =
            material[u"Mnozstvi"_s].asFloat() - material[u"RealMnozstvi"_s].asFloat();
    };
}

void FailureReportRules::setUpCodeLists(TDMdiag &dm)
{
    dm.fftTypHlas.setIndexName(u"byTyp"_s);
    dm.fftCisTypRes.setIndexName(u"byTyp"_s);
    for (data::TableDataset *types :
         {&dm.fftRozbTyp1, &dm.fftRozbTyp2, &dm.fftRozbTyp3, &dm.fftRozbTyp4})
        types->setIndexName(u"byTyp"_s);
    dm.nxCisEwoKdy.setIndexName(u"byDefault"_s);
    dm.nxPovUdajeTypHlas.setIndexName(u"byDefault"_s);
    // Follows the type current in fftTypHlas, while tblPovUdajeTypHlas follows the type of the
    // current report.
    dm.nxPovUdajeTypHlas.setMaster(&dm.fftTypHlas, u"Typ"_s);

    dm.fftTypHlas.addCalculatedField(u"ReguiredFields"_s, FieldType::String, 255);
    dm.fftTypHlas.events.onCalcFields += [this](Dataset &type) {
        // The field holds 255 characters, so a longer list is cut, possibly in the middle of a
        // caption. Callers of requiredFields get the whole text.
        type[u"ReguiredFields"_s] = requiredFields(type[u"Typ"_s].asString()).left(255);
    };
}

void FailureReportRules::newReport(Dataset &report)
{
    const TDM &main = m_dm.modules().get<TDM>();
    // Set before the user's row is tested, so the author is filled in even when that row is
    // missing; only the defaults drawn from the row are then left out.
    report[u"Kdo"_s] = main.loggedUserName();
    const data::Dataset &user = main.fftUISall;
    if (!user.isActive() || user.eof())
        return;
    const DiagnosticsInstallations &installations = m_dm.installations();
    const QString group = user[u"Group"_s].asString();
    if (!group.isEmpty() && m_dm.isInstallation(installations.reportRepairTypeFromGroup))
        report[u"TypOpr7"_s] = group;
    if (m_dm.isInstallation(installations.reportOrderFromWriter)) {
        report[u"Objednavka"_s] = user[u"CELEJMENO"_s].value();
        report[u"Zdroj"_s] = user[u"Tel"_s].value();
    }
    // May apply together with the setting above; both write the same Tel into Zdroj, so their
    // order does not matter.
    if (m_dm.isInstallation(installations.reportSourceFromPhone))
        report[u"Zdroj"_s] = user[u"Tel"_s].value();
}

QString FailureReportRules::requiredFields(const QString &reportType)
{
    data::TableDataset &required = m_sources.cursor(u"PovUdajeTypHlas"_s, u"byDefault"_s);
    // Equal bounds keep only the rows of this type. The cursor is left open, so a later call sets
    // a new range and reads from first() again.
    required.setRange({reportType}, {reportType});
    if (!required.isActive())
        required.open();
    // A separator follows the last caption too: captions A and B give "A;B;". A type without
    // required data gives an empty text.
    QString captions;
    for (required.first(); !required.eof(); required.next())
        captions += required[u"Caption"_s].asString() + u';';
    return captions;
}

// Reads one field of the list row with a single-part key. A null or empty key returns an invalid
// QVariant without reading, so a blank field in a report cannot match a list row with a blank key.
// Callers turn the missing value into a text with toString or into a fallback with colourOr.
QVariant FailureReportRules::value(const QString &table, const QString &index, const QVariant &key,
                                   const QString &field)
{
    if (key.toString().isEmpty())
        return {};
    return m_sources.value(table, index, {key}, field);
}

void FailureReportRules::calculateReport(Dataset &report, bool allReports)
{
    report[u"NazevLookUp"_s] =
        value(machines, byMachine, report[u"EvidCislo"_s].value(), u"Nazev"_s).toString();
    calculateColours(report, allReports);
    // The fields written below are not declared on fftHlaseni, so this return has to stay ahead of
    // them.
    if (!allReports)
        return;
    const QVariant machine = report[u"EvidCislo"_s].value();
    // Takes two steps: the machine's row gives the person's key, and workerName turns that key
    // into the name to show.
    report[u"ZodOsobaSafetyCalc"_s] =
        m_sources.workerName(value(machines, byMachine, machine, u"ZodOsobaSafety"_s));
    report[u"ZodOsobaNazevStrojCalc"_s] =
        m_sources.workerName(value(machines, byMachine, machine, u"ZodOsobaStroj"_s));
    const QString analysis = report[u"RozbTyp2"_s].asString();
    // Only the first character is shown: an analysis type "B12" gives "B".
    report[u"HlTeamCalc"_s] = analysis.left(1);
    // The analysis type's row names the team and CisTeam describes it. When no team is found, the
    // second call to value gets an empty key and returns without reading.
    const QVariant team = value(u"RozbTyp2"_s, u"byTyp"_s, analysis, u"Team"_s);
    report[u"TeamPopisRozbTyp2Calc"_s] =
        value(u"CisTeam"_s, u"byDefault"_s, team, u"Popis"_s).toString();
    // Leaving here spares the machine and module reads below on installations that do not show
    // these details.
    if (!m_dm.isInstallation(m_dm.installations().reportMachineDetails))
        return;
    for (const QString &detail : {u"Str03"_s, u"Str05"_s, u"VyrCislo"_s})
        report[detail + u"calc"_s] = value(machines, byMachine, machine, detail).toString();
    const QVariant module = report[u"KodModul"_s].value();
    // The module's row is found by module and machine group together, so this read goes to
    // m_sources directly instead of through value. Only an empty module skips it; an empty group
    // is still passed on as part of the key.
    const QVariant group = value(machines, byMachine, machine, u"SkMod"_s);
    if (!module.toString().isEmpty())
        report[u"RizikoModCalc"_s] =
            m_sources.value(u"Moduly"_s, u"byDefault"_s, {module, group}, u"RizikoMod"_s)
                .toString();
}

void FailureReportRules::calculateColours(Dataset &report, bool allReports)
{
    // Tests for null and not for zero, so a stored colour 0 is kept: 0 stays 0, while a missing
    // colour becomes the given fallback.
    const auto colourOr = [](const QVariant &colour, int missing) {
        return colour.isNull() ? missing : colour.toInt();
    };
    const QString type = report[u"TypHlas"_s].asString();
    // The register's own cursor leaves a report without a type uncoloured.
    if (!type.isEmpty() || !allReports)
        report[u"ColorTypHlasCalc"_s] =
            colourOr(value(u"TypHlas"_s, u"byTyp"_s, type, u"Color"_s), tooltipBackground);
    // Unlike ColorTypHlasCalc, this field is written for a report without a type as well, and is
    // then 0.
    if (allReports)
        report[u"ColorFTypHlasCalc"_s] =
            colourOr(value(u"TypHlas"_s, u"byTyp"_s, type, u"ColorF"_s), 0);

    const QString resolution = report[u"TypRes"_s].asString();
    const auto resolutionColour = [&](const QString &field) {
        return value(u"CisTypRes"_s, u"byTyp"_s, resolution, field);
    };
    // Written for both cursors even when the report has no resolution: value then returns nothing
    // and both fields take tooltipBackground.
    report[u"ColorTypResCalc"_s] = colourOr(resolutionColour(u"Color"_s), tooltipBackground);
    report[u"Color2TypResCalc"_s] =
        colourOr(resolutionColour(u"ColorPoKontrolaDne"_s), tooltipBackground);
    // Without a resolution these two fields stay unwritten, while the two above already hold their
    // fallback. A resolution that has no ColorF gets 0.
    if (allReports && !resolution.isEmpty()) {
        report[u"ColorFTypResCalc"_s] = colourOr(resolutionColour(u"ColorF"_s), 0);
        report[u"Color2FTypResCalc"_s] = colourOr(resolutionColour(u"ColorPoKontrolaDneF"_s), 0);
    }
}

} // namespace core::modules::tdmdiag
