/*
 * Keeps the material catalogue consistent while a row is created, edited, stored and deleted. The
 * constructor orders the private cursors and hooks the handlers onto fftMatCis. Choosing a group
 * may propose a code through m_codes; m_generated remembers it until the post, where the group
 * counter, the last batch and the journal are written in one m_save scope. A delete first searches
 * for uses, then removes the material with its stock in one SaveScope. The private cursors are
 * opened or refreshed before they are read, so no handler depends on what an earlier one loaded.
 */
#include "core/modules/tdm2/MaterialRules.h"

#include "core/data/AfterRollback.h"
#include "core/app/ShellValues.h"
#include "core/app/Texts.h"
#include "core/data/Abort.h"
#include "core/data/DataModules.h"
#include "core/data/Guards.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/tdm/LookupSources.h"
#include "core/modules/tdm2/MaterialCodeSource.h"
#include "core/services/BusyScope.h"

#include <QSqlQuery>

#include <optional>

namespace core::modules::tdm2 {

using namespace Qt::StringLiterals;
using data::Dataset;
using data::Field;

namespace {

// Brings the rows up to date whether or not the cursor is open already, so callers need not know
// its state.
void openFresh(data::TableDataset &rows)
{
    if (rows.isActive())
        rows.refresh();
    else
        rows.open();
}

} // namespace

MaterialRules::MaterialRules(TDM2 &dm, tdm::LookupSources &lookUps)
    : m_dm(dm)
    , m_main(dm.modules().get<TDM>())
    , m_groups(dm.context().connection, dm.context().table(u"CisSkupMat"_s),
               u"tblCisSkupMatCitac"_s)
    , m_userParams(dm.context().connection, dm.context().table(u"UisParam"_s), u"tblUisParamMat"_s)
    , m_stock(dm.context().connection, dm.context().table(u"SkladStav"_s), u"tblSkladStavDel"_s)
    , m_kindUses(dm.context().connection, dm.context().table(u"StupneUdrzbyMat"_s),
                 u"tblStupneUdrMatDel"_s)
    , m_recordUses(dm.context().connection, dm.context().table(u"UdrzbyMat"_s),
                   u"tblUdrzbyMatDel"_s)
    , m_documentRows(dm.context().connection, dm.context().table(u"SklDokR"_s),
                     u"tblSklDokRprijPC"_s)
    , m_deleted(dm.context().connection, dm.context().table(u"MatCisDel"_s), u"tblMatCisDel"_s)
    , m_materials(dm.context().connection, dm.context().table(u"MatCis"_s), u"tblMatCisDel2"_s)
    , m_journal(m_main, u"JouMatCis"_s, u"KodMat"_s)
    , m_save(dm.fftMatCis, dm.context().connection)
{
    for (data::TableDataset *codeList : {&m_groups, &m_userParams})
        codeList->setIndexName(u"byDefault"_s);
    // Read for every new material (an import adds thousands): the one
    // setting, not the user's whole wide row.
    m_userParams.setReadFields(u"KodUIS;MonoPrijemka"_s);
    for (data::TableDataset *byMaterial : {&m_stock, &m_deleted, &m_materials})
        byMaterial->setIndexName(u"byKodMat"_s);
    m_recordUses.setIndexName(u"byKodMat&Datum"_s);
    m_documentRows.setIndexName(u"byKodPol&CDokl"_s);

    data::TableDataset &materials = dm.fftMatCis;
    materials.setIndexName(u"byKodMat"_s);
    // Inactive materials are hidden in this cursor only; the private m_materials has no such
    // filter.
    materials.setFilterText(u"JeNeaktivni=False"_s);
    materials.setIdentificationFields(u"KodMat;NazevMat"_s);
    materials[u"KodMat"_s].setRequired(true);
    materials[u"NazevMat"_s].setRequired(true);
    lookUps.addLookups(
        materials,
        {{u"DruhMatLookUp"_s, u"CisDruhyMat"_s, u"byDefault"_s, u"DruhMat"_s, u"Nazev"_s},
         {u"ArtGrpLookUp"_s, u"CisSkupMat"_s, u"byDefault"_s, u"ArtGrp"_s, u"Nazev"_s}});

    materials.events.onNewRecord += [this](Dataset &material) { newMaterial(material); };
    materials[u"KodMat"_s].onChange += [this](Field &code) { codeChanged(code); };
    materials[u"ArtGrp"_s].onChange += [this](Field &group) { groupChanged(group); };
    materials.events.beforePost += [this](Dataset &material) { beforePost(material); };
    materials.events.beforeDelete += [this](Dataset &material) { beforeDelete(material); };

    // The three cursors below are details of the current material. The last one matches by
    // position, its KodPol against the material's KodMat.
    dm.tblSoucasti.setIndexName(u"byKodMat"_s);
    dm.tblSoucasti.setMaster(&materials, u"KodMat"_s);
    dm.tblSklPrijPolKontr.setIndexFieldNames(u"KodMat;Uco;Sklad;PrijPC"_s);
    dm.tblSklPrijPolKontr.setMaster(&materials, u"KodMat"_s);
    dm.tblSklDokRkontr.setIndexName(u"byKodPol&CDokl"_s);
    dm.tblSklDokRkontr.setMaster(&materials, u"KodMat"_s);
}

// Without a text catalogue the language counts as Czech.
bool MaterialRules::czech() const
{
    const Texts *texts = m_dm.context().texts;
    return !texts || texts->language() == Texts::Czech;
}

// Uses the program's shared listing when the context has one, otherwise the listing owned by these
// rules.
log::VypisLog &MaterialRules::listing()
{
    log::VypisLog *shared = m_dm.context().listing;
    return shared ? *shared : m_ownListing;
}

// Reads the parameter row anew on each call. With no row the setting counts as off.
bool MaterialRules::paramSet(const QString &name)
{
    data::TableDataset &param = m_main.fftParam;
    openFresh(param);
    return !param.isEmpty() && param[name].asBool();
}

void MaterialRules::newMaterial(Dataset &material)
{
    // A code generated for an earlier row must not be taken for this row's own when it is posted.
    m_generated.clear();
    const ShellValues *shell = m_dm.context().shell;
    openFresh(m_userParams);
    // findKey comes first, because the setting may be read only once the cursor stands on the
    // user's row.
    const bool singleGroup =
        m_userParams.findKey({m_main.loggedUserCode()}) && m_userParams[u"MonoPrijemka"_s].asBool();
    if (singleGroup && shell && shell->JePrijemkaSkupina) {
        material[u"ArtGrp"_s] = shell->PrijemkaSkupina;
        material[u"Jednotka"_s] = u"ks"_s;
        material[u"JeTiskEtiketNaKs"_s] = true;
    }
    // The unit is preset for Czech in any case; in another language only the receipt group above
    // sets it.
    if (czech())
        material[u"Jednotka"_s] = u"ks"_s;
}

void MaterialRules::codeChanged(Field &code)
{
    const QString text = code.asString();
    // The test for empty text has to come first, since front and back need at least one character.
    if (text.isEmpty() || (!text.front().isSpace() && !text.back().isSpace()))
        return;
    if (czech())
        m_dm.context().prompt.warning(TDM2::tr("Na začátku a konci Kódu nelze vkládat mezery!")
                                      + u"\n\r"_s + TDM2::tr("Mezery budou odstraněny."));
    // Trimming happens in each language; only the warning is limited to Czech. Should this
    // assignment raise the change event again, the trimmed text passes the check above and the
    // handler ends.
    code = text.trimmed();
}

void MaterialRules::groupChanged(Field &group)
{
    // Clearing the group is allowed and keeps the code as it is.
    if (group.isNull())
        return;
    Dataset &material = group.dataset();
    openFresh(m_groups);
    if (!m_groups.findKey({group.value()})) {
        m_dm.context().prompt.warning(TDM2::tr("Skupina není v číselníku."));
        // An unknown group discards the whole edit of the material, not just the group, and the
        // exception stops the assignment that led here.
        material.cancel();
        throw data::Abort();
    }
    // A stored material keeps its code when its group changes. A proposal also needs a group with
    // automatic codes and a plugged code source.
    if (material.state() != Dataset::State::Insert || !m_groups[u"JeAutomatKod"_s].asBool()
        || !m_codes)
        return;
    const QString proposed = m_codes->PriradIntCisMat(group.asString());
    if (proposed.isEmpty())
        return;
    Field &code = material[u"KodMat"_s];
    // An empty code is filled without asking; the question appears only when a code would be
    // overwritten, whether typed or proposed earlier.
    if (code.asString().isEmpty()
        || m_dm.context().prompt.confirm(
            TDM2::tr("Chcete přepsat ručně zadaný kód automaticky generovaným kódem %1 ?")
                .arg(proposed))) {
        code = proposed;
        // Read back from the field rather than taken from the proposal, because codeChanged may
        // trim it, and takeGroupNumber compares it with the field's text.
        m_generated = code.asString();
    }
}

void MaterialRules::beforePost(Dataset &material)
{
    Prompt &prompt = m_dm.context().prompt;
    if (material[u"KodMat"_s].asString().trimmed().isEmpty()) {
        prompt.error(u"MatCis : "_s + TDM2::tr("Kód musí být zadán !"));
        throw data::Abort();
    }
    if (material[u"NazevMat"_s].asString().trimmed().isEmpty()) {
        prompt.error(u"MatCis : "_s + TDM2::tr("Název musí být zadán !"));
        throw data::Abort();
    }
    // The state is read before the scope runs, and the steps inside rely on it to tell a new
    // material from a changed one.
    const bool inserting = material.state() == Dataset::State::Insert;
    const ShellValues *shell = m_dm.context().shell;
    // Changes are journaled only while the shell reports the catalogue as open and the parameter
    // is on.
    const bool journaled = shell && shell->JeOtevrenCisMat && paramSet(u"JouMatCis"_s);
    // The order matters: the group number may replace the code, the batch search uses the final
    // code, and the journal comes last so that it records the values both steps have set.
    m_save.run(
        [&] {
            const QString group = material[u"ArtGrp"_s].asString();
            if (inserting && !group.isEmpty())
                takeGroupNumber(material, group);
            if (inserting && paramSet(u"JeFIFO"_s))
                restoreLastBatch(material);
            if (journaled)
                m_journal.writeChange(material);
        },
        {&m_groups, &m_journal.cursor()});
}

// The group's counter is read under a row lock held until the material's
// insert commits (PostgreSQL FOR UPDATE; SQLite's write transaction holds the
// file), so a second workstation waits and then reads the advanced counter. A
// code generated from the counter before is generated again from it now.
void MaterialRules::takeGroupNumber(Dataset &material, const QString &group)
{
    const db::Connection &connection = m_dm.context().connection;
    QSqlQuery counter = connection.exec(u"SELECT DalsiIntCis FROM CisSkupMat WHERE Skupina = ?"_s
                                            + connection.dialect().lockRowsSql(),
                                        {group});
    // A group without a row has no counter to advance, and the material keeps its code.
    if (!counter.next())
        return;
    const int number = counter.value(0).toInt();
    Field &code = material[u"KodMat"_s];
    // Only an untouched proposal is renewed. If the user typed over it, the texts differ and the
    // typed code stays.
    if (m_codes && !m_generated.isEmpty() && code.asString() == m_generated) {
        if (const QString now = m_codes->PriradIntCisMat(group); !now.isEmpty())
            code = now;
    }
    // The counter is advanced after the code has been generated, so the code source still sees the
    // old number. If 41 was read, 42 is stored, and this also happens for a code typed by hand.
    openFresh(m_groups);
    if (m_groups.findKey({group})) {
        m_groups.edit();
        m_groups[u"DalsiIntCis"_s] = number + 1;
        m_groups.post();
    }
}

void MaterialRules::restoreLastBatch(Dataset &material)
{
    // Null and 0 both mean that no batch is set; another value is kept.
    if (!material[u"PoslPrijPC"_s].isNull() && material[u"PoslPrijPC"_s].asInt() != 0)
        return;
    const QString code = material[u"KodMat"_s].asString();
    openFresh(m_documentRows);
    // The same code at both ends limits the rows to this material.
    m_documentRows.setRange({code}, {code});
    std::optional<int> last;
    for (m_documentRows.first(); !m_documentRows.eof(); m_documentRows.next()) {
        // Among rows P 5, P 7 and another type with 9, the result is 7. Rows without a batch are
        // skipped, and the optional keeps "none found" apart from a batch numbered 0.
        if (m_documentRows[u"Zn"_s].asString() != u"P"_s || m_documentRows[u"PrijPC"_s].isNull())
            continue;
        const int batch = m_documentRows[u"PrijPC"_s].asInt();
        if (!last || batch > *last)
            last = batch;
    }
    m_documentRows.close();
    if (!last)
        return;
    material[u"PoslPrijPC"_s] = *last;
    m_dm.context().prompt.message(u"Change %1 - PoslPrijPC=%2"_s.arg(code).arg(*last),
                                  Prompt::Icon::None);
}

// Asks once before the search for uses and once more after it has found none, then does the
// deletion itself inside deleteTogether.
void MaterialRules::beforeDelete(Dataset &material)
{
    Prompt &prompt = m_dm.context().prompt;
    data::requireDeleteYes(
        prompt,
        QCoreApplication::translate("TfrmMain", "Opravdu chcete smazat vybranou větu souboru  ?"));
    if (listUses(material)) {
        listing().showModal();
        data::refuse(prompt, TDM2::tr("Aktuální položku nelze nyní odstranit! Obsahuje stavy."));
    }
    data::requireYes(prompt, TDM2::tr("Chcete opravdu odstranit aktuální položku?"));
    deleteTogether(material);
}

// Appends a line for each use it finds and returns whether there was one. It does not stop at the
// first, so the user sees the reasons together.
bool MaterialRules::listUses(const Dataset &material)
{
    const QString code = material[u"KodMat"_s].asString();
    const QString item =
        TDM2::tr("Položka skladu %1 %2").arg(code, material[u"NazevMat"_s].asString());
    const services::BusyScope busy(m_dm.context().busy);
    bool used = false;
    const auto list = [&](const QString &line) {
        listing().append(line);
        used = true;
    };
    openFresh(m_stock);
    m_stock.setRange({code}, {code});
    for (m_stock.first(); !m_stock.eof(); m_stock.next()) {
        // Only a quantity above 0 blocks the deletion. Rows with 0 are left out here and go with
        // the material in deleteTogether.
        if (m_stock[u"Mnozstvi"_s].asFloat() > 0)
            list(TDM2::tr("%1 na místním skladu %2 je se stavem %3 !")
                     .arg(item, m_stock[u"CisSklad"_s].asString(),
                          QString::number(m_stock[u"Mnozstvi"_s].asFloat())));
    }
    openFresh(m_kindUses);
    // The search stops at the first match, so this check and the next add at most one line each,
    // however many rows use the material.
    if (m_kindUses.locate(u"KodMat"_s, {code}))
        list(TDM2::tr("%1 je přiřazena jako materiál k druhu údržby %2 !")
                 .arg(item, m_kindUses[u"IDprof"_s].asString()));
    openFresh(m_recordUses);
    if (m_recordUses.locate(u"KodMat"_s, {code}))
        list(TDM2::tr("%1 je přiřazena jako materiál k provedené údržbě %2 !")
                 .arg(item, m_recordUses[u"IDprof"_s].asString()));
    return used;
}

void MaterialRules::deleteTogether(const Dataset &material)
{
    // The code is copied first, because it is still needed as a key after other rows have been
    // removed.
    const QString code = material[u"KodMat"_s].asString();
    db::Connection &connection = m_dm.context().connection;
    db::SaveScope write(connection,
                        data::releasedCursors({&m_stock, &m_deleted, &m_journal.cursor()}));
    openFresh(m_stock);
    m_stock.setRange({code}, {code});
    // Each removal shrinks the range, so the loop tests for emptiness and does not step forward,
    // which would skip rows.
    for (m_stock.first(); !m_stock.isEmpty();)
        m_stock.remove();
    openFresh(m_deleted);
    // An empty code gets no copy, and a copy that already exists under this code is left
    // unchanged.
    if (!code.isEmpty() && !m_deleted.findKey({code})) {
        m_deleted.append();
        for (int i = 0; i < material.fieldCount(); ++i) {
            const Field &field = material.fieldAt(i);
            // Columns are matched by name; calculated ones and those absent from the copy's table
            // are passed over.
            if (!field.isCalculated() && m_deleted.findField(field.name()))
                m_deleted[field.name()] = field.value();
        }
        // Set after the loop, so that copied values cannot overwrite who deleted the material and
        // when.
        m_deleted[u"KdoZrusil"_s] = m_main.loggedUserName();
        m_deleted[u"KdyZrusil"_s] = m_dm.context().now();
        m_deleted.post();
    }
    if (paramSet(u"JouMatCis"_s))
        m_journal.writeDelete(material);
    // The material goes with its stock, copy and journal; the cursor's own
    // delete then finds nothing left to remove.
    openFresh(m_materials);
    // Removed through a separate cursor, so the deletion belongs to this scope and is committed
    // together with the steps above.
    if (m_materials.findKey({code}))
        m_materials.remove();
    if (ShellValues *shell = m_dm.context().shell)
        shell->PocetMatCis = QString::number(m_materials.recordCount());
    write.commit();
}

} // namespace core::modules::tdm2
