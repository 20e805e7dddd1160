/*
 * Governs the material rows of a maintenance record through handlers set on fftUdrzbyMat at
 * construction. A new row passes the guards and takes presets from the record; entering a code
 * checks it against the catalogue and fills in price and module. On saving, beforePost() sets date
 * and cost centre, then keepApart() replaces a module that would clash with another row. The
 * handlers read the current row of fftUdrzbyAll, so that cursor has to stand on the record the
 * material belongs to.
 */
#include "core/modules/tdm2/RecordMaterialRules.h"

#include "core/app/Prompt.h"
#include "core/data/Abort.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/Guards.h"
#include "core/modules/TDM.h"
#include "core/modules/tdm/LookupSources.h"
#include "core/modules/TDM2.h"
#include "core/modules/tdm2/CodeListCheck.h"
#include "core/modules/tdm2/CursorUse.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "core/modules/tdm2/MaintenanceScreens.h"
#include "core/modules/tdm2/SettingsRows.h"
#include "core/modules/TDMdiag.h"
#include "core/services/Money.h"
#include "core/services/MoneyError.h"

namespace core::modules::tdm2 {

using namespace Qt::StringLiterals;
using data::Dataset;
using data::Field;

namespace {

// Pairs with rowKey by position: EvidCisloStroje with IDstroje, DruhUdrzby with IDprof, ProfPC
// with ProfPC. Reordering one list alone would link rows to the wrong record.
const QString recordKey = u"EvidCisloStroje;DruhUdrzby;ProfPC"_s;
// Installations (workstation settings naming an installation code) whose
// material rows take the writer's name as module, a quantity of 1 with a new
// code, and the time of the save as date.
const QString writerAsModule = u"MaintenanceMaterial/WriterAsModuleInstallation"_s;
const QString quantityOne = u"MaintenanceMaterial/QuantityOneInstallation"_s;
const QString dateOfSave = u"MaintenanceMaterial/DateOfSaveInstallation"_s;
const QString rowKey = u"IDstroje;IDprof;ProfPC"_s;
// A count, not the highest number: 99 gives X0 to X98, the range named by the refusal in
// keepApart().
constexpr int fillerModules = 99;

bool filled(const Field &field)
{
    return !field.asString().isEmpty();
}


} // namespace

RecordMaterialRules::RecordMaterialRules(TDM2 &dm, tdm::LookupSources &lookUps)
    : m_dm(dm)
    , m_main(dm.modules().get<TDM>())
    , m_guards(m_main, dm.context().prompt)
    , m_sameMaterial(dm.context().connection, dm.context().table(u"UdrzbyMat"_s),
                     u"tblUdrzbyMatModul"_s)
{
    // The index has to begin with the machine, kind, ProfPC and material code, the order in which
    // keepApart() passes its range values. The cursor has no master and no handlers here, so
    // scanning it leaves the row being saved in place.
    m_sameMaterial.setIndexName(u"byDefault"_s);
    for (data::TableDataset *rows : {&dm.fftUdrzbyMat, &dm.fftUdrzbyMat2}) {
        rows->setIndexFieldNames(rowKey);
        rows->setMaster(&m_main.fftUdrzbyAll, recordKey);
    }
    dm.fftUdrzbyMatAll.setIndexName(u"byDefault"_s);

    // Of the two linked cursors only this one gets the handlers below.
    data::TableDataset &material = dm.fftUdrzbyMat;
    material.setIdentificationFields(u"KodMat"_s);
    addLookUps(material, lookUps);
    material.events.beforeInsert += [this](Dataset &) {
        // Material then comes only from requisitions.
        if (setting(m_main, u"UdrzbyMatJenZadankami"_s).toBool())
            throw data::Abort();
        m_guards.checkRecord();
    };
    material.events.onNewRecord += [this](Dataset &row) { newRow(row); };
    material.events.beforeEdit += [this](Dataset &) { m_guards.checkRecord(); };
    material.events.beforePost += [this](Dataset &row) { beforePost(row); };
    material.events.afterPost += [this](Dataset &) {
        MaintenanceScreens &screens = m_dm.screens();
        if (screens.registerActive())
            screens.setCostsChanged();
    };
    material.events.beforeDelete += [this](Dataset &row) {
        m_guards.checkRecord();
        checkNotTied(row, true);
    };
    material[u"KodMat"_s].onChange += [this](Field &code) { codeChanged(code); };
    // codeChanged() also comes through here when it writes the catalogue price; its own check has
    // passed by then.
    material[u"CenaMJ"_s].onChange += [this](Field &price) { checkNotTied(price.dataset(), false); };
    material[u"DPH"_s].onChange += [this](Field &rate) {
        CodeListCheck(m_dm.modules().get<TDMdiag>().nxCisDPH, u"DPH"_s, m_dm.context().prompt)
            .check(rate, u"UdrzbyMatDPH (CisDPH)"_s);
    };
}

void RecordMaterialRules::addLookUps(data::TableDataset &rows, tdm::LookupSources &lookUps)
{
    lookUps.addLookups(rows, {
        {u"NazevMatLookUp"_s, u"MatCis"_s, u"byKodMat"_s, u"KodMat"_s, u"NazevMat"_s},
        {u"JednotkaLookUp"_s, u"MatCis"_s, u"byKodMat"_s, u"KodMat"_s, u"Jednotka"_s},
        {u"CenaMatLookUp"_s, u"MatCis"_s, u"byKodMat"_s, u"KodMat"_s, u"Cena"_s},
        {u"SpecifikaceCalc"_s, u"MatCis"_s, u"byKodMat"_s, u"KodMat"_s, u"Specifikace"_s},
        {u"JinyKodMatCalc"_s, u"MatCis"_s, u"byKodMat"_s, u"KodMat"_s, u"JinyKodMat"_s},
        {u"CenaMatzSKLADSTAVLookUp"_s, u"SkladStav"_s, u"byKodMat"_s, u"KodMat;Sklad"_s,
         u"Cena"_s},
        {u"JeKritickyLookUp"_s, u"Soucasti"_s, u"byEvidCislo"_s, u"IDstroje;KodMat;KodModul"_s,
         u"JeKriticky"_s},
    });
    rows.addCalculatedField(u"CenaCelkemCalc"_s, data::FieldType::Currency);
    rows.events.onCalcFields += [](Dataset &row) {
        // Only a price above zero counts as the row's own. With quantity 2 and CenaMJ 40 the total
        // is 80; with CenaMJ 0 and a catalogue price of 30 it is 60.
        const services::Money own = row[u"CenaMJ"_s].asMoney();
        const services::Money price =
            own > services::Money() ? own : row[u"CenaMatLookUp"_s].asMoney();
        try {
            row[u"CenaCelkemCalc"_s].setValue(
                services::Money::product(row[u"Mnozstvi"_s].asFloat(), price));
        } catch (const services::MoneyError &) {
            // A total no amount can hold shows empty; the row stays readable.
            row[u"CenaCelkemCalc"_s].clear();
        }
    };
}

void RecordMaterialRules::newRow(Dataset &row)
{
    const Dataset &record = m_main.fftUdrzbyAll;
    if (filled(record[u"KodModul"_s])) {
        row[u"KodModul"_s] = record[u"KodModul"_s].value();
        row[u"SkMod"_s] = record[u"SkMod"_s].value();
        row[u"NazevModul"_s] = record[u"NazevModulCalc"_s].asString().left(40);
    }
    if (filled(record[u"RizikoS"_s]))
        row[u"Riziko"_s] = record[u"RizikoS"_s].value();
    const QVariant vat = setting(m_main, u"ImplDPH"_s);
    if (!vat.isNull())
        row[u"DPH"_s] = vat;
    if (filled(record[u"NaklStredisko"_s]))
        row[u"NaklStredisko"_s] = record[u"NaklStredisko"_s].value();
    // Replaces the module name taken from the record above, with an empty text when there is no
    // user row; KodModul stays the record's. Dim4 is not filled in this case.
    if (installationRule(m_main, writerAsModule)) {
        const Dataset &user = m_main.fftUISall;
        row[u"NazevModul"_s] = user.isEmpty() ? QString() : user[u"CELEJMENO"_s].asString().left(40);
    } else if (record[u"ZodOsoba"_s].asLargeInt() != 0) {
        // Surname and first initial, cut to ten characters: a surname of seven letters gives eight
        // characters, while one of ten or more leaves no room for the initial.
        row[u"Dim4"_s] = QString(record[u"PrijmeniZodOsobyLookUp"_s].asString()
                                 + record[u"JmenoZodOsobyLookUp"_s].asString().left(1))
                             .left(10);
    }
}

void RecordMaterialRules::codeChanged(Field &code)
{
    // Clearing the code leaves price, quantity and module as they were.
    if (code.isNull())
        return;
    Dataset &row = code.dataset();
    Prompt &prompt = m_dm.context().prompt;
    data::TableDataset &catalogue = m_dm.fftMatCis;
    ensureOpen(catalogue);
    const QString typed = code.asString();
    // The search ignores case, so ab12 finds AB12. An unknown code drops all pending changes of
    // the row, not only the code.
    if (!catalogue.locate(u"KodMat"_s, {typed}, {.caseInsensitive = true}))
        RecordGuards::refuseAndCancel(prompt, row, TDM2::tr("Kód materiálu není v číselníku."));
    const QString stored = catalogue[u"KodMat"_s].asString();
    if (stored != typed) {
        // The catalogue's spelling; its own change runs the rest.
        code.setValue(stored);
        // The nested call, now with the stored AB12, has already set price and module; going on
        // would do the same work twice.
        return;
    }
    if (installationRule(m_main, quantityOne))
        row[u"Mnozstvi"_s] = 1.0;
    // A refusal cancels the row, which also drops the quantity set just above.
    checkNotTied(row, false);
    row[u"CenaMJ"_s].setValue(catalogue[u"Cena"_s].asMoney());
    data::TableDataset &parts = m_dm.tblSoucasti;
    ensureOpen(parts);
    // A part row found for the machine overrides the module preset in newRow(); without one the
    // preset stays.
    if (parts.locate(u"EvidCisloStroje"_s, {row[u"IDstroje"_s].value()},
                     {.caseInsensitive = true})) {
        row[u"KodModul"_s] = parts[u"KodModul"_s].value();
        row[u"SkMod"_s] = parts[u"SkMod"_s].value();
    }
    // Closing makes the next code change read the parts again.
    parts.close();
}

void RecordMaterialRules::checkNotTied(Dataset &row, bool deleting)
{
    // A row with both numbers is reported as tied to the issue. A delete has no pending value to
    // drop, so it is only refused; a change is cancelled as well, because the new value already
    // stands in the row.
    Prompt &prompt = m_dm.context().prompt;
    // Both texts about requisitions stay Czech in every language.
    if (filled(row[u"CisVyd"_s])) {
        const QString text = deleting ? TDM2::tr("Nelze odstranit, navázáno na výdejku!")
                                      : TDM2::tr("Nelze změnit, navázáno na výdejku!");
        if (deleting)
            data::refuse(prompt, text);
        RecordGuards::refuseAndCancel(prompt, row, text);
    }
    if (filled(row[u"CisZadanky"_s])) {
        const QString text = deleting ? u"Nelze odstranit, navázáno na žádanku!"_s
                                      : u"Nelze změnit, navázáno na žádanku!"_s;
        if (deleting)
            data::refuse(prompt, text);
        RecordGuards::refuseAndCancel(prompt, row, text);
    }
}

void RecordMaterialRules::beforePost(Dataset &row)
{
    const Dataset &record = m_main.fftUdrzbyAll;
    // Written on every save, so a date typed into the row does not last.
    row[u"Datum"_s] = installationRule(m_main, dateOfSave) ? QVariant(m_dm.context().now())
                                                          : record[u"Datum"_s].value();
    if (filled(record[u"NaklStredisko"_s]))
        row[u"NaklStredisko"_s] = record[u"NaklStredisko"_s].value();
    // An empty quantity only brings a warning, and the save goes on. NullUdrMat turns the warning
    // on and UlozitBezUpozorneni silences it.
    if (userSetting(m_dm, u"NullUdrMat"_s).toBool() && row[u"Mnozstvi"_s].asString().isEmpty()
        && !m_dm.UlozitBezUpozorneni)
        m_dm.context().prompt.warning(
            TDM2::tr("Nevyplnil jste množství použitého materiálu! Doplňte."));
    keepApart(row);
}

// The same material and module may stand on a record once; a second row takes
// the first free filler module instead of failing on the key.
void RecordMaterialRules::keepApart(Dataset &row)
{
    const bool editing = row.state() == Dataset::State::Edit;
    // Values are compared as text without case, so null equals empty: two rows without a
    // requisition match in that field.
    const auto same = [](const QVariant &a, const QVariant &b) {
        return a.toString().compare(b.toString(), Qt::CaseInsensitive) == 0;
    };
    const auto asStored = [&row, &same](const QString &name) {
        return same(row[name].value(), row[name].oldValue());
    };
    // An edited row whose material, module and requisition stand as stored
    // meets no other: every row of the same three counts as itself below (the
    // codes are the catalogue's spelling, so the index's range and the
    // comparison agree), so the rows need not be read.
    if (editing && asStored(u"KodMat"_s) && asStored(u"KodModul"_s) && asStored(u"CisZadanky"_s))
        return;
    const QString code = row[u"KodMat"_s].asString();
    // The rule's own cursor reads the record's rows of the material alone (a
    // range set on an open cursor reads them again) and keeps its range.
    m_sameMaterial.setRange(
        {row[u"IDstroje"_s].value(), row[u"IDprof"_s].value(), row[u"ProfPC"_s].value(), code},
        {row[u"IDstroje"_s].value(), row[u"IDprof"_s].value(), row[u"ProfPC"_s].value(), code});
    // On first use the range is already set when the cursor opens, so the other materials are not
    // read.
    ensureOpen(m_sameMaterial);
    QStringList used;
    bool clash = false;
    for (m_sameMaterial.first(); !m_sameMaterial.eof(); m_sameMaterial.next()) {
        const QVariant module = m_sameMaterial[u"KodModul"_s].value();
        const QVariant requisition = m_sameMaterial[u"CisZadanky"_s].value();
        // The stored copy of an edited row still has the old values and is recognised by them.
        // When module A is changed to B, the stored A row is skipped, and only another row with B
        // and the same requisition clashes.
        const bool itself = editing && same(m_sameMaterial[u"KodMat"_s].value(),
                                            row[u"KodMat"_s].oldValue())
                            && same(module, row[u"KodModul"_s].oldValue())
                            && same(requisition, row[u"CisZadanky"_s].oldValue());
        if (itself)
            continue;
        // The modules of all other rows count as used, whatever their requisition, so a filler
        // differs from each of them.
        used.append(module.toString());
        // Module and requisition must both match: two rows with module A and different
        // requisitions may stand side by side.
        clash = clash
                || (same(module, row[u"KodModul"_s].value())
                    && same(requisition, row[u"CisZadanky"_s].value()));
    }
    if (!clash)
        return;
    // With A and X0 on other rows, a new row that clashes on A gets X1.
    const QString filler = freeFillerModule(used);
    if (filler.isEmpty())
        data::refuse(m_dm.context().prompt,
                     TDM2::tr("Materiál je u údržby zapsán už se všemi moduly X0 až X98, "
                              "další řádek nelze uložit."));
    // Only the module code changes; SkMod and NazevModul keep their values.
    row[u"KodModul"_s] = filler;
}

QString RecordMaterialRules::freeFillerModule(const QStringList &used)
{
    // The first gap wins: with x0, X1 and X3 in use the result is X2, as case is ignored.
    for (int n = 0; n < fillerModules; ++n) {
        const QString module = u"X"_s + QString::number(n);
        if (!used.contains(module, Qt::CaseInsensitive))
            return module;
    }
    return {};
}

} // namespace core::modules::tdm2
