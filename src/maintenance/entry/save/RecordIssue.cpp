#include "maintenance/entry/save/RecordIssue.h"

#include "core/app/Clock.h"
#include "core/data/DataContext.h"
#include "core/app/Prompt.h"
#include "core/app/ShellValues.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMsklad.h"
#include "core/modules/tdm2/CursorUse.h"
#include "core/modules/tdm2/SettingsRows.h"
#include "maintenance/entry/save/SeriesUpdate.h"
#include "stock/IssueDocument.h"
#include "stock/StockPosting.h"
#include "stock/TemporaryNumber.h"

#include <QScopeGuard>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace maintenance::entry {

namespace {

const QString recordKey = u"IDstroje = ? AND IDprof = ? AND ProfPC = ?"_s;
const QString unissued = u" AND (CisVyd IS NULL OR CisVyd = 0)"_s;

QVariantList keyOf(const core::data::Dataset &record)
{
    return {record[u"EvidCisloStroje"_s].value(), record[u"DruhUdrzby"_s].value(),
            record[u"ProfPC"_s].value()};
}

} // namespace

RecordIssue::RecordIssue(core::data::DataModules &modules, core::Prompt &prompt)
    : m_modules(modules)
    , m_prompt(prompt)
{
}

std::vector<RecordIssue::StoreCount> RecordIssue::storesToIssue() const
{
    auto &dm = m_modules.get<core::modules::TDM>();
    QSqlQuery rows = dm.context().connection.exec(
        u"SELECT COALESCE(Sklad, ''), COUNT(*) FROM UdrzbyMat WHERE "_s + recordKey + unissued
            + u" GROUP BY COALESCE(Sklad, '') ORDER BY COALESCE(Sklad, '')"_s,
        keyOf(dm.fftUdrzbyAll));
    std::vector<StoreCount> stores;
    while (rows.next())
        stores.push_back({rows.value(0).toString(), rows.value(1).toInt()});
    return stores;
}

QString RecordIssue::summary(const std::vector<StoreCount> &stores)
{
    QString text = tr("Výdej materiálu z více skladů:");
    for (const StoreCount &row : stores) {
        text += u"\r\n"_s + QString::number(row.lines);
        if (row.store.isEmpty())
            text += tr("x materiál s výdejem s ručním výběrem skladu");
        else
            text += tr("x materiál s výdejem ze skladu") + u" \""_s + row.store + u'"';
    }
    return text;
}

bool RecordIssue::stockWorkRunning()
{
    const QVariantList flags = [&] {
        QSqlQuery row = m_modules.get<core::modules::TDM>().context().connection.exec(
            u"SELECT JeInventura, JeInventuraSK, JeUzaverka FROM Param"_s);
        if (!row.next())
            return QVariantList{false, false, false};
        return QVariantList{row.value(0), row.value(1), row.value(2)};
    }();
    if (flags.at(0).toBool() || flags.at(1).toBool()) {
        m_prompt.message(tr("Probíhá inventura. Nelze!", "IDS_68"));
        return true;
    }
    if (flags.at(2).toBool()) {
        m_prompt.message(tr("Probíhá uzávěrka. Nelze!", "IDS_69"));
        return true;
    }
    return false;
}

// VyberSkladVydeje: the store from the remembered one, the only one, the
// user's own, or the picker; a user bound to an own store is told so.
bool RecordIssue::chooseStore(const QString &remembered, QString &chosen)
{
    auto &dm2 = m_modules.get<core::modules::TDM2>();
    auto &stock = m_modules.get<core::modules::TDMsklad>();
    stock.shared().VybranySklad = remembered;
    const bool taken = dm2.VyberSklad();
    const QString own = core::modules::tdm2::userSetting(dm2, u"SkladKamPrevod"_s).toString();
    const bool ownOnly = core::modules::tdm2::userSetting(dm2, u"OsSklad"_s).toBool();
    chosen = stock.fftCisSklad.isEmpty() ? QString() : stock.fftCisSklad[u"Cislo"_s].asString();
    if (!taken && ownOnly && !own.isEmpty() && !chosen.isEmpty() && chosen != own)
        m_prompt.warning(tr("Z tohoto skladu nemůžete vydávat!", "IDS_67"));
    if (!taken)
        m_prompt.warning(tr("Sklad musí být vybrán! Zápis údržby je přerušen.", "IDS_34"));
    return taken;
}

bool RecordIssue::prepare(Plan &plan)
{
    plan.runs.clear();
    auto &dm = m_modules.get<core::modules::TDM>();
    const core::data::TableDataset &record = dm.fftUdrzbyAll;
    core::db::Connection &connection = dm.context().connection;
    if (!connection.scalar(u"SELECT AutoVydej FROM Param"_s).toBool()
        || record[u"SklDokl"_s].asInt() != 0
        || connection.scalar(u"SELECT COUNT(*) FROM UdrzbyMat WHERE "_s + recordKey, keyOf(record))
                .toInt()
            == 0)
        return true;
    if (stockWorkRunning())
        return false;
    const std::vector<StoreCount> stores = storesToIssue();
    if (stores.size() == 1) {
        QString chosen;
        if (!chooseStore(stores.front().store, chosen))
            return false;
        plan.runs.push_back({chosen, {}, false});
        return true;
    }
    if (!m_prompt.confirm(summary(stores) + u"\r\n"_s
                          + tr("Opravdu chcete provést výdej z těchto skladů?")))
        return false;
    core::data::TableDataset &list = m_modules.get<core::modules::TDMsklad>().fftCisSklad;
    list.isActive() ? list.refresh() : list.open();
    for (const StoreCount &row : stores) {
        if (row.store.isEmpty()) {
            QString chosen;
            if (!chooseStore({}, chosen))
                return false;
            plan.runs.push_back({chosen, {}, true});
        } else if (list.locate(u"Cislo"_s, {row.store})) {
            plan.runs.push_back({row.store, row.store, true});
        } else {
            m_prompt.message(tr("Sklad") + u" \""_s + row.store + u"\" "_s + tr("nenalezen!"));
        }
    }
    return true;
}

qint64 RecordIssue::post(const Plan &plan)
{
    auto &dm2 = m_modules.get<core::modules::TDM2>();
    auto &stock = m_modules.get<core::modules::TDMsklad>();
    core::ShellValues &shared = stock.shared();
    FormlessIssue formless(m_modules);
    core::modules::tdm2::IssueForm *plugged = dm2.issueForm();
    dm2.setIssueForm(&formless);
    const auto restore = qScopeGuard([&] {
        dm2.setIssueForm(plugged);
        shared.JeVydejSklad = false;
        shared.VydejSklad.clear();
    });
    // The lines take the document's numbers through their cursor.
    if (!plan.runs.empty())
        core::modules::tdm2::showStored(dm2.fftUdrzbyMat);
    core::data::TableDataset &list = stock.fftCisSklad;
    for (const Run &run : plan.runs) {
        list.isActive() ? list.refresh() : list.open();
        if (!list.locate(u"Cislo"_s, {run.documentStore}))
            throw SaveAbandoned(tr("Sklad") + u" \""_s + run.documentStore + u"\" "_s
                                + tr("nenalezen!"));
        shared.JeVydejSklad = run.byStore;
        shared.VydejSklad = run.lineStore;
        const bool issued =
            run.byStore ? dm2.VydejkaPriZapisuUdrSklad(run.lineStore) : dm2.VydejkaPriZapisuUdr();
        // Refused by a stock-taking or closing started meanwhile: say which.
        if (!issued) {
            stockWorkRunning();
            throw SaveAbandoned();
        }
    }
    return formless.lastNumber();
}

FormlessIssue::FormlessIssue(core::data::DataModules &modules)
    : m_modules(modules)
{
}

bool FormlessIssue::run()
{
    auto &dm = m_modules.get<core::modules::TDM>();
    auto &stock = m_modules.get<core::modules::TDMsklad>();
    core::data::DataContext &context = dm.context();
    core::db::Connection &connection = context.connection;
    static const core::SystemClock systemClock;
    const core::Clock &clock = context.clock ? *context.clock : systemClock;
    const core::ShellValues &shared = stock.shared();
    const QString store = stock.fftCisSklad[u"Cislo"_s].asString();
    const core::data::TableDataset &record = dm.fftUdrzbyAll;
    const QVariantList key = keyOf(record);
    qint64 temporary = 0;
    {
        stock::IssueDocument document(stock, context.prompt, clock);
        document.start(store, dm.loggedUserCode(), {});
        temporary = document.number();
        connection.exec(
            u"UPDATE SklDokH SET IDstroje = ?, IDprof = ?, ProfPC = ? WHERE CDokl = ?"_s,
            key + QVariantList{temporary});
        QString condition = recordKey + unissued;
        QVariantList values = key;
        if (shared.JeVydejSklad) {
            condition += u" AND COALESCE(Sklad, '') = ?"_s;
            values.append(shared.VydejSklad);
        }
        QSqlQuery lines = connection.exec(u"SELECT KodMat, Mnozstvi FROM UdrzbyMat WHERE "_s
                                              + condition + u" ORDER BY KodMat"_s,
                                          values);
        QSqlQuery head = connection.exec(
            u"SELECT DrP, DatumPoh, NaklStred, Dim1, Dim2, Dim4 FROM SklDokH WHERE CDokl = ?"_s,
            {temporary});
        head.next();
        int position = 0;
        while (lines.next()) {
            const QVariant price =
                connection.scalar(u"SELECT Cena FROM SkladStav WHERE CisSklad = ? AND KodMat = ?"_s,
                                  {store, lines.value(0)});
            connection.exec(
                u"INSERT INTO SklDokR (Zn, DrP, CDokl, Sklad, DatumPoh, KodPol, Prijem, Vydej, "
                "Prevod, FakCena, CenaMJ, IDstroje, IDprof, ProfPC, NaklStred, Dim1, Dim2, Dim4, "
                "Por) VALUES ('V', ?, ?, ?, ?, ?, 0, ?, 0, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                QVariantList{head.value(0), temporary, store, head.value(1), lines.value(0),
                             lines.value(1).toDouble(), price.isNull() ? QVariant(0) : price}
                    + key
                    + QVariantList{head.value(2), head.value(3), head.value(4), head.value(5),
                                   ++position});
        }
    }
    try {
        m_number =
            stock::StockPosting(connection, clock).fix(temporary, dm.loggedUserName()).number;
    } catch (const stock::PostingFailed &failed) {
        throw SaveAbandoned(failed.message());
    }
    stock.fftSklDokH.setRange({m_number}, {m_number});
    stock.fftSklDokH.isActive() ? stock.fftSklDokH.refresh() : stock.fftSklDokH.open();
    stock.fftSklDokR.isActive() ? stock.fftSklDokR.refresh() : stock.fftSklDokR.open();
    return true;
}

} // namespace maintenance::entry
