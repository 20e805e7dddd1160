/*
 * Attaches handlers to the request header and row datasets that decide who may change them, fill
 * in defaults and carry three states from the rows to the header. After the constructor has done
 * the wiring, the datasets' events drive everything. Rows are judged by their header, so fftPozadH
 * has to stand on the parent request. A state set on a row dates and posts that row, then rollUp()
 * reads the rows again and updates the header once all of them have the state. Inserting a header
 * also writes the notice.
 */
#include "core/modules/tdmobj/RequestRules.h"

#include "core/data/DataModules.h"
#include "core/data/DisplayFormat.h"
#include "core/data/Guards.h"
#include "core/db/SaveScope.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMobj.h"
#include "core/modules/TDMsklad.h"
#include "core/modules/tdmobj/FreshReads.h"

#include <QLocale>
#include <QScopeGuard>

namespace core::modules::tdmobj {

using namespace Qt::StringLiterals;

namespace {

// Static because the row handlers keep references to its entries after the constructor ends. The
// messages are only marked for translation here; rollUp() translates them when it shows them.
const RequestRules::State *states()
{
    static const RequestRules::State list[] = {
        {u"POBJvystaveno"_s, u"POBJvystavenoDate"_s, u"POBJvystavenoDate"_s,
         QT_TRANSLATE_NOOP("TDMobj", "Změna \"POBJvystaveno\" v hlavičce - ")},
        {u"Objednano"_s, u"ObjednanoDate"_s, u"ObjednanoDate"_s,
         QT_TRANSLATE_NOOP("TDMobj", "Změna \"Objednáno\" v hlavičce - ")},
        {u"JeUkonceno"_s, u"UkoncenoDate"_s, u"UkoncenoDate"_s,
         QT_TRANSLATE_NOOP("TDMobj", "Změna \"Ukončeno\" v hlavičce - ")},
    };
    return list;
}
// Must match the number of entries in states(): the loops index a bare pointer, which does not
// carry its length.
constexpr int stateCount = 3;

} // namespace

RequestRules::RequestRules(TDMobj &dm)
    : m_dm(dm)
    , m_issuer(dm)
    , m_material(dm)
    , m_notice(dm)
{
    data::TableDataset &headers = dm.fftPozadH;
    headers.events.onNewRecord += [this](data::Dataset &h) { newHeader(h); };
    // While the shared PozadHEditZKodu is set, an edit skips the guard; deleting a header and
    // changing its rows have no such exception. The header.edit() in rollUp() comes through here
    // too.
    headers.events.beforeEdit += [this](data::Dataset &h) {
        if (!m_dm.shared().PozadHEditZKodu)
            guard(h);
    };
    // The guard comes first, so a user who may not delete is refused without being asked to
    // confirm.
    headers.events.beforeDelete += [this](data::Dataset &h) {
        guard(h);
        data::requireDeleteYes(m_dm.context().prompt,
                               QCoreApplication::translate(
                                   "TfrmMain", "Opravdu chcete smazat vybranou větu souboru  ?"));
    };
    headers.events.beforePost += [this](data::Dataset &h) { beforeHeaderPost(h); };
    m_headerWrite = std::make_unique<data::PostScope>(headers, dm.context().connection);

    data::TableDataset &rows = dm.fftPozadR;
    // Rows have no rights of their own: inserting, editing or deleting one is allowed exactly when
    // guard() accepts the header.
    rows.events.beforeInsert += [this](data::Dataset &) { guard(m_dm.fftPozadH); };
    rows.events.beforeEdit += [this](data::Dataset &) { guard(m_dm.fftPozadH); };
    rows.events.beforeDelete += [this](data::Dataset &) {
        guard(m_dm.fftPozadH);
        data::requireDeleteYes(m_dm.context().prompt,
                               QCoreApplication::translate(
                                   "TfrmMain", "Opravdu chcete smazat vybranou větu souboru  ?"));
    };
    rows.events.onNewRecord += [this](data::Dataset &r) { newRow(r); };
    rows[u"KodMat"_s].onChange += [this](data::Field &code) { materialChosen(code); };
    for (int i = 0; i < stateCount; ++i) {
        const State &state = states()[i];
        // Capturing state by reference is valid because it names an entry of the static list, not
        // a copy local to the loop.
        rows[state.flag].onChange += [this, &state](data::Field &f) { rowStateChanged(f, state); };
    }
}

bool RequestRules::isAuthor(const data::Dataset &header) const
{
    // Requests store their author's code; older ones only the name.
    const data::Field &code = header[u"KdoVystKodUis"_s];
    // A stored code decides alone. The name is compared only when the code is null, so an equal
    // name cannot outweigh a different code.
    if (!code.isNull())
        return code.asInt() == m_issuer.code();
    return header[u"KdoVyst"_s].asString() == m_issuer.fullName();
}

// Works in two stages. While none of the four flags is set, only the author may change the
// request. Once one is set, authorship no longer counts: a finished request is closed to
// everybody, and otherwise the EditEWO right of the user's role decides. With Objednano set and
// JeUkonceno not, an author without EditEWO is refused, while a colleague who has it may edit.
void RequestRules::guard(const data::Dataset &header)
{
    Prompt &prompt = m_dm.context().prompt;
    const bool untouched = !header[u"Zpracovano"_s].asBool() && !header[u"POBJvystaveno"_s].asBool()
        && !header[u"Objednano"_s].asBool() && !header[u"JeUkonceno"_s].asBool();
    if (untouched) {
        if (!isAuthor(header))
            data::refusePlain(prompt, tr("Nelze! Požadavek jste nevystavil."));
        return;
    }
    if (header[u"JeUkonceno"_s].asBool())
        data::refusePlain(prompt, tr("Nelze! Požadavek je ukončen."));
    const auto rights = login::RoleRights::load(m_dm.context().connection,
                                                m_dm.modules().get<TDM>().loggedUserRole());
    if (!rights.right(u"EditEWO"_s))
        data::refusePlain(prompt, tr("Nelze! Nemáte právo editace Požadavku."));
}

void RequestRules::newHeader(data::Dataset &header)
{
    header[u"DatVyst"_s] = QDateTime(m_dm.context().now().date(), QTime(0, 0));
    header[u"KdoVyst"_s] = m_issuer.displayName();
    header[u"KdoVystKodUis"_s] = m_issuer.code();
}

// The mandatory fields are checked before the notice is written, so a refused "OPR" header leaves
// no message behind.
void RequestRules::beforeHeaderPost(data::Dataset &header)
{
    Prompt &prompt = m_dm.context().prompt;
    if (header[u"TypObj"_s].asString() == u"OPR"_s) {
        if (header[u"EvidCislo"_s].asString().isEmpty())
            data::refusePlain(prompt, tr("Zadejte Stroj!"));
        if (header[u"TypOperace"_s].asString().isEmpty())
            data::refusePlain(prompt, tr("Zadejte Typ operace!"));
    }
    // Posts of an edited header end here, including the one made by rollUp(), so the notice is
    // written for new requests only.
    if (header.state() != data::Dataset::State::Insert)
        return;
    TDM &main = m_dm.modules().get<TDM>();
    // The two tables listed are the ones RequestNotice::write() posts to; a further table used
    // there would have to be added here.
    m_headerWrite->run([&] { m_notice.write(header); }, {&main.fftMessage, &main.fftMsgTarget});
}

void RequestRules::newRow(data::Dataset &row)
{
    const data::TableDataset &header = m_dm.fftPozadH;
    // The number is looked up by the header's CisPozad, so the header must already have one when a
    // row is added.
    row[u"Por"_s] = nextRowNumber(m_dm.context().connection, u"PozadR"_s, u"CisPozad"_s,
                                  header[u"CisPozad"_s].value());
    if (!header[u"Termin"_s].isNull())
        row[u"Termin"_s] = header[u"Termin"_s].value();
    row[u"Mnozstvi"_s] = 0.0;
    for (int i = 0; i < stateCount; ++i) {
        const State &state = states()[i];
        // A row added to a header that already has a state takes over the flag and the header's
        // date. rowStateChanged() returns at once while KodMat is empty, so the flag set here
        // neither posts the unfinished row nor puts today's date in.
        if (header[state.flag].asBool()) {
            row[state.flag] = true;
            row[state.rowDate] = header[state.headerDate].value();
        }
    }
    if (!header[u"PredpokladTermin"_s].isNull())
        row[u"PredpokladTermin"_s] = header[u"PredpokladTermin"_s].asDate();
}

void RequestRules::materialChosen(data::Field &code)
{
    if (m_material.choose(code, false, false))
        appendMaterialDocuments();
}

// Copies the material's documents to the request, leaving out file names it already has. Both
// datasets are reopened first, so the comparison works on current rows.
void RequestRules::appendMaterialDocuments()
{
    data::TableDataset &source = m_dm.modules().get<TDMsklad>().fftDokumentyMat;
    data::TableDataset &target = m_dm.nxDokumentyPozad;
    // Declared before the SaveScope and therefore run after it: when a post throws, the write
    // scope ends first, then the half-filled row is cancelled and both datasets are closed.
    const auto closeBoth = qScopeGuard([&] {
        if (target.isEditing())
            target.cancel();
        source.close();
        target.close();
    });
    openFresh(source);
    openFresh(target);
    QStringList present;
    for (target.first(); !target.eof(); target.next())
        present << target[u"FileName"_s].asString();
    db::SaveScope write(m_dm.context().connection);
    for (source.first(); !source.eof(); source.next()) {
        const QString name = source[u"FileName"_s].asString();
        if (present.contains(name))
            continue;
        target.append();
        for (const QString &field : {u"FileName"_s, u"FilePopis"_s, u"FilePath"_s})
            target[field] = source[field].value();
        target.post();
        // Remembering the name also catches duplicates within the source. If the request has a.pdf
        // and the material lists a.pdf, b.pdf and b.pdf, one b.pdf is added. The comparison is
        // case-sensitive.
        present << name;
    }
    // Reached only after every document was posted; an exception leaves the scope without a
    // commit.
    write.commit();
}

void RequestRules::rowStateChanged(data::Field &flag, const State &state)
{
    data::Dataset &row = flag.dataset();
    // A row without a material takes no part: its date stays as it is and the header is not
    // touched.
    if (row[u"KodMat"_s].asString().isEmpty())
        return;
    if (!flag.asBool()) {
        // Switching a row off never resets the header.
        if (!row[state.rowDate].isNull()) {
            row[state.rowDate].clear();
            if (row.isEditing())
                row.post();
        }
        return;
    }
    row[state.rowDate] = QDateTime(m_dm.context().now().date(), QTime(0, 0));
    // The row has to be posted before rollUp(), which reads the rows through another dataset and
    // would still find the old flag there.
    if (row.isEditing())
        row.post();
    rollUp(state);
}

// Sets the header's state once every row has it, with the latest of the row dates. Rows dated 3
// May and 7 May give the header 7 May; if one more row lacks the flag, the header stays unchanged.
void RequestRules::rollUp(const State &state)
{
    data::TableDataset &rows = m_dm.tblPozadRproc;
    openFresh(rows);
    if (rows.isEmpty())
        return;
    QDateTime latest;
    for (rows.first(); !rows.eof(); rows.next()) {
        if (!rows[state.flag].asBool())
            return;
        const QDateTime date = rows[state.rowDate].asDateTime();
        if (date.isValid() && (!latest.isValid() || date > latest))
            latest = date;
    }
    data::TableDataset &header = m_dm.fftPozadH;
    // When the header already holds this result, it is neither edited nor announced again.
    if (header[state.flag].asBool() && header[state.headerDate].asDateTime() == latest)
        return;
    header.edit();
    header[state.flag] = true;
    // If no row has a valid date, the header gets the flag with a null date.
    header[state.headerDate] = latest.isValid() ? QVariant(latest) : QVariant();
    header.post();
    m_dm.context().prompt.message(tr(state.message) + core::data::formatDate(latest.date()));
}

} // namespace core::modules::tdmobj
