/*
 * Prepares the cursors of a material list, describes its grid and adds up quantities per material
 * code. The name and unit are not fields of the material table: cursors() adds them as look-ups
 * into a read-only catalogue, and both declaration() and totals() rely on their names. The
 * declaration keeps a plain pointer to the material cursor, which therefore has to outlive it.
 */
#include "jobs/registers/MaterialRegister.h"

#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/data/ViewHold.h"
#include "jobs/registers/RecordColumns.h"

#include <QCoreApplication>

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace jobs {

MaterialRegister::Cursors MaterialRegister::cursors(core::db::Connection &connection,
                                                    core::data::DataModules &modules)
{
    using core::data::FieldType;
    Cursors c;
    c.catalogue = std::make_unique<core::data::TableDataset>(
        connection, *modules.context().tables(u"MatCis"_s), u"tblEvidZakMatMatCis"_s);
    // The catalogue is ordered by the code on which both look-ups below match.
    c.catalogue->setIndexFieldNames(u"KodMat"_s);
    c.catalogue->setReadOnly(true);
    c.material = std::make_unique<core::data::TableDataset>(
        connection, *modules.context().tables(u"ZakMat"_s), u"tblEvidZakMat"_s);
    core::data::TableDataset &material = *c.material;
    material.setIndexName(u"byDefault"_s);
    material.setFilterCompiler(modules.context().filterCompiler);
    // Returning the cursors moves only the owning pointers, so the catalogue the look-ups were
    // given stays at its address. Members are destroyed in reverse order, the material before its
    // catalogue.
    material.addLookupField(u"NazevLookUp"_s, FieldType::String, 50, *c.catalogue, u"KodMat"_s,
                            u"NazevMat"_s);
    material.addLookupField(u"JednotkaLookUp"_s, FieldType::String, 10, *c.catalogue, u"KodMat"_s,
                            u"Jednotka"_s);
    return c;
}

ui::kit::RegisterDeclaration MaterialRegister::declaration(core::data::TableDataset &material)
{
    ui::kit::RegisterDeclaration d;
    d.formName = u"TfrmEvidZakMat"_s;
    d.master = &material;
    d.keyField = u"CisZak"_s;
    d.tabs = {ui::kit::RegisterTab{
        .name = listTab,
        .caption = QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakMat", " Materiál podsestav")}};
    d.context = "jobs::forms::TfrmEvidZakMat";
    // CisZak is paired with byDefault, the index cursors() starts the material on.
    d.list = {
        .page = listTab,
        .grid = u"SMDBGrid1"_s,
        .columns =
            {{u"CisZak"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakMat", "Č.zak"), 8},
             {u"CisVykres"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakMat", "Č.výkresu"), 16},
             {u"KodMat"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakMat", "Kód mat."), 16},
             {u"NazevLookUp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakMat", "Název mat."), 24},
             {u"Mnozstvi"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakMat", "Množství"), 8},
             {u"JednotkaLookUp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakMat", "Jednotka"), 6},
             {u"Jakost"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakMat", "Jakost"), 4},
             {u"Rozmer"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakMat", "Rozměr"), 8},
             {u"Kc"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakMat", "Kč"), 10},
             {u"JeKon"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakMat", "Ukončeno"), 6},
             {u"Datkon"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakMat", "Datum ukončení"), 10},
             {u"JeVydejka"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakMat", "Výdejka"), 6}},
        .sort = {{u"CisZak"_s, u"byDefault"_s}, {u"KodMat"_s, u"byKodMat"_s}},
        .locateField = u"CisZak"_s,
        .locateTitle = QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakMat", "Č.zak"),
        .filter = {.lamp = u"btnFiltr"_s},
    };
    return d;
}

std::vector<MaterialRegister::Total> MaterialRegister::totals(core::data::Dataset &material)
{
    // The map's key order gives the result its code order, whatever index the list is sorted by.
    std::map<QString, Total> byCode;
    // The walk moves the very cursor it is given. The hold lasts until the function returns, so it
    // also spans the jump back to the starting row.
    const core::data::ViewHold hold({&material});
    // An empty dataset has no row to mark; the null bookmark then skips the return below.
    const core::data::Bookmark at =
        material.isEmpty() ? core::data::Bookmark() : material.bookmark();
    for (material.first(); !material.eof(); material.next()) {
        const QString code = material[u"KodMat"_s].asString();
        // The descriptive values are taken only when a code is new, while the quantity starts at 0
        // and grows with each row, the first included. Rows A 2, B 1, A 3 give A 5 and B 1.
        auto [total, first] = byCode.try_emplace(code);
        if (first)
            total->second = {code,
                             0,
                             material[u"Jakost"_s].value(),
                             material[u"Rozmer"_s].value(),
                             material[u"NazevLookUp"_s].value(),
                             material[u"JednotkaLookUp"_s].value()};
        total->second.quantity += material[u"Mnozstvi"_s].asFloat();
    }
    if (!at.isNull())
        material.gotoBookmark(at);
    std::vector<Total> totals;
    totals.reserve(byCode.size());
    for (auto &[code, total] : byCode)
        totals.push_back(std::move(total));
    return totals;
}

} // namespace jobs
