/*
 * Hooks the checks and side effects of editing maintenance kinds onto the events of the kinds
 * dataset. Field handlers judge a new value before it is taken and adjust related fields after it;
 * record handlers check rights, lock, name, interval and use before an edit, a post or a delete
 * goes on. Three flags link the handlers: m_addAdministrator carries an answer from the lock's
 * handler to the post, m_syncingRates keeps the two diagnostic rates from answering each other,
 * and JeZmenaIntervalu tells the TDM that the interval or a tolerance has changed.
 */
#include "core/modules/tdm/MaintenanceKindRules.h"

#include "core/data/Abort.h"
#include "core/data/Guards.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/modules/TDM.h"

#include <QHash>

#include <cmath>

namespace core::modules::tdm {

using namespace Qt::StringLiterals;
using data::Dataset;
using data::Field;

namespace {

const QStringList kindTypes{u"Stupnovita"_s, u"Nestupnovita"_s, u"Oprava"_s, u"Zakazka"_s,
                            u"Nasazovani"_s};
// Kinds that run without an interval.
const QStringList typesWithoutInterval{u"Oprava"_s, u"Zakazka"_s, u"Nasazovani"_s};
// Compared with RidU; either code lifts the need for an interval whatever the kind's type is.
const QStringList diagnosticControls{u"DG"_s, u"DGP"_s};

int presetInterval(const QString &frequency)
{
    static const QHash<QString, int> days{{u"tydne"_s, 7},       {u"mesicne"_s, 30},
                                          {u"mesicne2"_s, 30},   {u"ctvrtletne"_s, 90},
                                          {u"pololetne"_s, 180}, {u"rocne"_s, 365}};
    // An unknown frequency gives -1, which the caller's test for more than 0 days turns into
    // leaving the interval alone.
    return days.value(frequency, -1);
}

bool runsWithoutInterval(const Dataset &kind)
{
    return typesWithoutInterval.contains(kind[u"TypUdr"_s].asString())
        || diagnosticControls.contains(kind[u"RidU"_s].asString());
}

QString lockedText()
{
    return TDM::tr("Věta je zamčená. Nelze provést!");
}

QString notAllowedText()
{
    return TDM::tr("Nelze!");
}

} // namespace

MaintenanceKindRules::MaintenanceKindRules(TDM &dm)
    : m_dm(dm)
    , m_locked(dm.context().connection, dm.context().table(u"StupneUdrzby"_s),
               u"tblStupneUdrzbyZamek"_s)
    , m_administrators(dm.context().connection, dm.context().table(u"DrUdrAdmin"_s),
                       u"tblDrUdrAdmin"_s)
    , m_save(dm.fftStupneUdrzby, dm.context().connection)
{
    data::TableDataset &kinds = dm.fftStupneUdrzby;
    kinds.setIndexName(u"byNazevAsc"_s);
    kinds.setIdentificationFields(u"Nazev"_s);
    kinds[u"PeriodaDg"_s].setDisplayFormat(u",0.000"_s);
    kinds[u"TolerDg"_s].setDisplayFormat(u",0.000"_s);
    dm.nxStupneUdrzbyAll.setIndexName(u"byNazevAsc"_s);
    dm.nxCisUkony.setIndexName(u"byDefault"_s);
    // beforeEdit finds the row to unlock by name with findKey(), so this second cursor on the
    // table needs the name index.
    m_locked.setIndexName(u"byNazevAsc"_s);

    kinds.events.onNewRecord += [this](Dataset &kind) { onNewRecord(kind); };
    kinds.events.beforeEdit += [this](Dataset &kind) { beforeEdit(kind); };
    kinds.events.beforePost += [this](Dataset &kind) { beforePost(kind); };
    kinds.events.beforeDelete += [this](Dataset &kind) { beforeDelete(kind); };
    setUpFields();
}

void MaintenanceKindRules::onNewRecord(Dataset &kind)
{
    // An answer left over from a kind that was never posted must not add an administrator to this
    // one.
    m_addAdministrator = false;
    kind[u"Interval"_s] = QVariant(0);
    const QString type = m_dm.NovyTypUdr.isEmpty() ? u"Stupnovita"_s : m_dm.NovyTypUdr;
    kind[u"TypUdr"_s] = type;
    // The defaults from the parameters apply to these two types only; a kind of another type keeps
    // just its type and the interval 0.
    if (type != u"Stupnovita"_s && type != u"Nestupnovita"_s)
        return;
    data::TableDataset &param = m_dm.fftParam;
    if (!param.isActive())
        param.open();
    // The dataset may have been open for a while, so the defaults are read again for each new
    // kind.
    param.refresh();
    if (param.isEmpty())
        return;
    kind[u"JeFixDatum"_s] = param[u"JeFixDatumDefault"_s].value();
    kind[u"KalVyj"_s] = param[u"JeKalVyjDefault"_s].value();
    kind[u"JeDoSouhrnPP"_s] = param[u"JeDoSouhrnPPdefault"_s].value();
}

void MaintenanceKindRules::beforeEdit(Dataset &kind)
{
    Prompt &prompt = m_dm.context().prompt;
    const QString name = kind[u"Nazev"_s].asString();
    if (!m_dm.kindRights.KontrolaDrUdrRights(name))
        data::refuse(prompt, TDM::tr("Nemáte přiděleno právo na tento druh údržby!"));
    m_addAdministrator = false;
    if (!kind[u"Zamek"_s].asBool())
        return;
    // A locked kind opens only for someone who administers it, and only after the question below
    // is answered with yes. The lock is then removed through m_locked, not through the dataset
    // whose edit is just starting.
    if (!administers(name))
        data::refuse(prompt, lockedText());
    data::requireYes(prompt, TDM::tr("Věta je zamčená. Odemknout?"));
    // Unlocked in the store; the edit then reads the row as stored.
    if (!m_locked.isActive())
        m_locked.open();
    m_locked.refresh();
    if (m_locked.findKey({name})) {
        m_locked.edit();
        m_locked[u"Zamek"_s] = false;
        m_locked.post();
    }
}

void MaintenanceKindRules::beforePost(Dataset &kind)
{
    Prompt &prompt = m_dm.context().prompt;
    if (kind[u"Nazev"_s].asString().isEmpty()) {
        prompt.error(u"StupneUdrzby : "_s + TDM::tr("Název musí být zadán !"));
        throw data::Abort();
    }
    const int interval = kind[u"Interval"_s].asInt();
    // A Stupnovita kind with interval 0 is refused unless its RidU is DG or DGP. An Oprava kind
    // passes here with 0, while the check after this one refuses it with, say, 30.
    if (interval == 0 && !runsWithoutInterval(kind))
        data::refuse(prompt, TDM::tr("Zadejte u stupň. a nest. údržeb interval větší jak 0!"));
    if (interval > 0 && kind[u"TypUdr"_s].asString() == u"Oprava"_s)
        data::refuse(prompt, TDM::tr("Zadejte u opravy interval 0!"));
    // Reads and clears the flag in one step, so one confirmation adds the user once and a later
    // post does not repeat it.
    if (std::exchange(m_addAdministrator, false)) {
        // The name is taken at post time, not when the question was answered, because the user may
        // still have changed it in between.
        const QVariantList admin{kind[u"Nazev"_s].value(), m_dm.loggedUserCode()};
        m_save.run(
            [&] {
                if (!m_administrators.isActive())
                    m_administrators.open();
                m_administrators.append();
                m_administrators[u"IDprof"_s] = admin.at(0);
                m_administrators[u"KODUIS"_s] = admin.at(1);
                m_administrators.post();
            },
            {&m_administrators});
    }
}

void MaintenanceKindRules::beforeDelete(Dataset &kind)
{
    Prompt &prompt = m_dm.context().prompt;
    const QString name = kind[u"Nazev"_s].asString();
    // Use, right and lock are checked first, so the user is asked to confirm only a deletion that
    // these rules allow.
    if (inUse(name))
        data::refuse(prompt, notAllowedText());
    if (!m_dm.kindRights.KontrolaDrUdrRights(name))
        data::refuse(prompt, TDM::tr("Nemáte přiděleno právo na tento druh údržby!"));
    if (kind[u"Zamek"_s].asBool())
        data::refuse(prompt, lockedText());
    data::requireDeleteYes(
        prompt,
        QCoreApplication::translate("TfrmMain", "Opravdu chcete smazat vybranou větu souboru  ?"));
}

void MaintenanceKindRules::setUpFields()
{
    data::TableDataset &kinds = m_dm.fftStupneUdrzby;
    Prompt &prompt = m_dm.context().prompt;

    // Only a real change during an edit is checked; a new kind may be named freely. The search
    // uses the stored name, because that is the one other tables refer to: after A has been
    // changed to B in the form, a change to C still looks for uses of A.
    kinds[u"Nazev"_s].onValidate += [this, &prompt](Field &f, const QVariant &newValue) {
        if (f.dataset().state() == Dataset::State::Edit && newValue.toString() != f.asString()
            && inUse(storedName(f.dataset())))
            data::refuse(prompt, notAllowedText());
    };
    kinds[u"Nazev"_s].onChange += [&prompt](Field &f) {
        const QString name = f.asString();
        if (name == name.trimmed())
            return;
        prompt.message(TDM::tr("Na začátku a konci Názvu druhu údržby nelze vkládat mezery!")
                           + u'\n' + TDM::tr("Mezery budou odstraněny."),
                       Prompt::Icon::Warning);
        // Should this assignment raise the handler again, the name already equals its trimmed form
        // and the handler returns at the test above.
        f = name.trimmed();
    };

    kinds[u"TypUdr"_s].onValidate += [this, &prompt](Field &f, const QVariant &newValue) {
        const QString type = newValue.toString();
        if (!kindTypes.contains(type))
            data::refuse(prompt, TDM::tr("Vyberte z nabízených možností!"));
        // The type of a new kind may still change; that of a stored kind only while nothing refers
        // to it.
        if (f.dataset().state() == Dataset::State::Edit && type != f.asString()
            && inUse(storedName(f.dataset())))
            data::refuse(prompt, notAllowedText());
    };
    kinds[u"TypUdr"_s].onChange += [&prompt](Field &f) {
        Dataset &kind = f.dataset();
        // A frequency belongs to Nestupnovita alone, so a change to any other type drops it and
        // tells the user. With no frequency there is nothing to drop and no message.
        if (f.asString() == u"Nestupnovita"_s || kind[u"Frekvence"_s].asString().isEmpty())
            return;
        kind[u"Frekvence"_s].clear();
        prompt.warning(TDM::tr("Frekvence byla vymazána") + u'\n'
                       + TDM::tr("Lze zadat pouze u nestupňovité údržby!"));
    };

    kinds[u"Interval"_s].onValidate += [this](Field &f, const QVariant &newValue) {
        const Dataset &kind = f.dataset();
        const int stored = f.oldValue().toInt();
        const int next = newValue.toInt();
        // Only a change away from a stored interval above 1 can raise the flag: 90 to 30 goes on
        // to the next test, 1 to 30 does not.
        if (next == stored || stored <= 1)
            return;
        const bool repair = kind[u"TypUdr"_s].asString() == u"Oprava"_s;
        // From a stored 30, a new 60 raises the flag unless the kind is a repair, and a new 0
        // raises it only for a kind that runs without an interval. The flag is only ever set here,
        // never cleared.
        if ((next >= 1 && !repair) || (next == 0 && runsWithoutInterval(kind)))
            m_dm.JeZmenaIntervalu = true;
    };
    for (const QString &tolerance : {u"Te"_s, u"To"_s}) {
        kinds[tolerance].onValidate += [this](Field &f, const QVariant &newValue) {
            // Converted to the field's own type before comparing, so the same tolerance arriving
            // in another form, such as text, is not taken for a change.
            if (f.convert(newValue) != f.value())
                m_dm.JeZmenaIntervalu = true;
        };
    }

    kinds[u"Frekvence"_s].onChange += [&prompt](Field &f) {
        const QString frequency = f.asString();
        if (frequency.isEmpty())
            return;
        Dataset &kind = f.dataset();
        // The type has to be chosen before the frequency; otherwise the entry is cleared again.
        // That clearing is harmless to this handler, which returns early on an empty value.
        if (kind[u"TypUdr"_s].asString() != u"Nestupnovita"_s) {
            f.clear();
            prompt.warning(TDM::tr("Lze zadat pouze u nestupňovité údržby!"));
            return;
        }
        // The preset overwrites the interval already entered: ctvrtletne, for instance, sets its
        // own number of days from the table above.
        if (const int days = presetInterval(frequency); days > 0)
            kind[u"Interval"_s] = QVariant(days);
    };

    kinds[u"PrDenNapoc"_s].onChange += [this](Field &f) {
        const double period = f.dataset()[u"PeriodaDg"_s].asFloat();
        const double perDay = f.asFloat();
        // Nothing can be derived without a positive period and rate. While the other handler is
        // writing, this one must stay quiet, or its rounded result would replace the value the
        // user has just entered.
        if (m_syncingRates || perDay <= 0 || period <= 0)
            return;
        // The guard resets the flag on leaving the scope, even when the assignment throws; a flag
        // left set would stop both handlers for good.
        const QScopedValueRollback guard(m_syncingRates, true);
        // A period of 1000 at 30 a day is 33.33, stored as 33 days. Without the flag, the other
        // handler would then turn the 30 into 30.303. In the default rounding mode a half goes to
        // the even number, so 2.5 becomes 2.
        f.dataset()[u"DnuNaPerDg"_s] = qint64(std::nearbyint(period / perDay));
    };
    kinds[u"DnuNaPerDg"_s].onChange += [this](Field &f) {
        const double period = f.dataset()[u"PeriodaDg"_s].asFloat();
        const int days = f.asInt();
        if (m_syncingRates || days < 1 || period <= 0)
            return;
        const QScopedValueRollback guard(m_syncingRates, true);
        // Rounded to three decimals: 1000 over 33 days gives 30.303.
        f.dataset()[u"PrDenNapoc"_s] = std::round(period / days * 1000) / 1000;
    };

    kinds[u"Zamek"_s].onChange += [this, &prompt](Field &f) {
        // Asked only of a user who locks a kind without administering it, since beforeEdit would
        // later refuse that user. The answer waits for beforePost, so nothing is written if the
        // kind is not saved.
        if (!f.asBool() || administers(storedName(f.dataset())))
            return;
        m_addAdministrator =
            prompt.confirm(TDM::tr("Chcete sebe přiřadit jako Správce tohoto druhu údržby?"));
    };
}

QString MaintenanceKindRules::storedName(const Dataset &kind)
{
    // A row that is not being edited has no earlier name to protect, so its current one is used.
    return kind.state() == Dataset::State::Edit ? kind[u"Nazev"_s].oldValue().toString()
                                                : kind[u"Nazev"_s].asString();
}

bool MaintenanceKindRules::inUse(const QString &kind) const
{
    if (kind.isEmpty())
        return false;
    db::Connection &connection = m_dm.context().connection;
    const db::Dialect &dialect = connection.dialect();
    // Table and column names are fixed here; only the kind is a value.
    const auto named = [&](const QString &table, const QStringList &columns) {
        // A table that the database does not have counts as no use, where a query on it would
        // fail.
        if (!connection.tableExists(table))
            return false;
        QStringList conditions;
        QVariantList values;
        for (const QString &column : columns) {
            // Each column gets its own placeholder, so the kind is bound once per column: eight
            // times for Stroje, with five slots and three diagnostic columns. Both sides are in
            // upper case, so a difference in case still counts as use.
            conditions.append(u"UPPER(%1) = UPPER(?)"_s.arg(dialect.identifier(column)));
            values.append(kind);
        }
        const QString sql = u"SELECT COUNT(*) FROM %1 WHERE %2"_s.arg(dialect.identifier(table),
                                                                      conditions.join(u" OR "_s));
        return connection.scalar(sql, values).toLongLong() > 0;
    };
    const QStringList kindSlots{u"NazevUdrzba1"_s, u"NazevUdrzba2"_s, u"NazevUdrzba3"_s,
                                u"NazevUdrzba4"_s, u"NazevUdrzba5"_s};
    // The tables are asked from left to right, and the first one with a match ends the search.
    return named(u"Stroje"_s, kindSlots + QStringList{u"UdrDg1"_s, u"UdrDg2"_s, u"UdrDg3"_s})
        || named(u"StrojeProf"_s, {u"IDstupneU"_s}) || named(u"StrojeOpr"_s, {u"IDstupneU"_s})
        || named(u"StrojeRadyStup"_s, kindSlots) || named(u"UisParam"_s, {u"ImplOsOpr"_s});
}

bool MaintenanceKindRules::administers(const QString &kind) const
{
    if (m_dm.loggedUserIsAdministrator())
        return true;
    db::Connection &connection = m_dm.context().connection;
    // The kind's name is compared without regard to case, the user's code exactly as stored.
    return connection
               .scalar(
                   u"SELECT COUNT(*) FROM DrUdrAdmin WHERE UPPER(IDprof) = UPPER(?) AND KODUIS = ?"_s,
                   {kind, m_dm.loggedUserCode()})
               .toLongLong()
        > 0;
}

} // namespace core::modules::tdm
