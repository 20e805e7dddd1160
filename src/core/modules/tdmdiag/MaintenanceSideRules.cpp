/*
 * Attaches the rules for maintenance side records to the datasets of TDMdiag; after construction
 * the work happens in dataset events. The PM card passes through a chain: beforeEdit decides who
 * may change it, the change of Dokonceno checks the answers and fills in who, when and the number,
 * beforePost checks the number again, and afterPost stamps the maintenance record. Questionnaire
 * rows and repairs get calculated fields, and extended data gets lookups and input checks. The
 * handlers capture this object, so it has to live as long as the datasets can raise events.
 */
#include "core/modules/tdmdiag/MaintenanceSideRules.h"

#include "core/data/Abort.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/Guards.h"
#include "core/db/Connection.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/tdmdiag/MaintenanceRegisterMarks.h"
#include "core/services/DayFraction.h"

#include <array>
#include <cmath>

namespace core::modules::tdmdiag {

using namespace Qt::StringLiterals;
using data::Dataset;
using data::Field;
using data::FieldType;

namespace {

// These three fields together tie a PM card to its maintenance record; numberCard() uses the same
// three to tell a card from the machine's other cards.
const QString recordKey = u"EvidCisloStroje;DruhUdrzby;ProfPC"_s;

} // namespace

MaintenanceSideRules::MaintenanceSideRules(TDMdiag &dm)
    : m_dm(dm)
    , m_sources(dm.context())
{
    setUpOrders(dm);
    setUpPmCard();
    setUpQuestionnaires();
    setUpExtendedData();
}

MaintenanceSideRules::~MaintenanceSideRules() = default;

void MaintenanceSideRules::setUpOrders(TDMdiag &dm)
{
    TDM &main = dm.modules().get<TDM>();
    dm.fftUdrzbyPrac.setIndexName(u"byOC&Datum"_s);
    dm.fftDotazBRC.setIndexName(u"byDefault"_s);
    dm.fftDotazBRC.setMaster(&dm.fftUdrzbyPrac, u"IDstroje;IDprof;ProfPC;KodProfs;OsobniCislo"_s);
    // nxPMcard follows the current maintenance record by its full key, while tblPMcard below is
    // tied by machine alone and so reaches the other cards of that machine too.
    dm.nxPMcard.setIndexName(u"byDefault"_s);
    dm.nxPMcard.setMaster(&main.fftUdrzbyAll, recordKey);
    dm.nxPMcard.setTag(1);
    dm.tblPMcard.setIndexName(u"byCisloPMdesc"_s);
    dm.tblPMcard.setMaster(&main.fftUdrzbyAll, u"EvidCisloStroje"_s);
    dm.tblPovUdajeDrUdr.setIndexName(u"byDefault"_s);
    dm.tblPovUdajeDrUdr.setMaster(&main.fftUdrzbyAll, u"DruhUdrzby"_s);
    dm.nxZkrOprava.setTag(1);
    dm.fftCisTPMobsluha.setIdentificationFields(u"IDprof"_s);
    dm.nxPracPriplatky.setIndexName(u"byDefault"_s);
    dm.nxStrExCiSkup.setIndexName(u"byDefault"_s);
    dm.nxStrExCiUd.setIndexName(u"byDefault"_s);
    dm.nxStrExVybSkup.setIndexName(u"byDefault"_s);
    dm.nxStrExUd.setIndexName(u"byJePorDoOkna"_s);
    dm.nxStrExUd.setMaster(&main.fftStroje, u"EvidCislo"_s);
}

void MaintenanceSideRules::setUpPmCard()
{
    data::TableDataset &card = m_dm.nxPMcard;
    card.events.beforeEdit += [this](Dataset &row) { beforeCardEdit(row); };
    card[u"Dokonceno"_s].onChange += [this](Field &finished) { cardFinished(finished); };
    // The number is checked again where the card is stored, so two cards of
    // a machine finished at once do not share it.
    card.events.beforePost += [this](Dataset &row) {
        // Only the step from open to finished checks the number. A later post of a card that was
        // already finished leaves its number alone.
        if (row[u"Dokonceno"_s].asBool() && !row[u"Dokonceno"_s].oldValue().toBool())
            m_cardWrite->run([&] { numberCard(row); });
    };
    // The beforePost handler above reads m_cardWrite only when a card is posted, so it can be
    // registered first, but no card may be posted before this line has run.
    m_cardWrite = std::make_unique<data::PostScope>(card, m_dm.context().connection);
    // While the maintenance entry form is open it owns the record, so the stamp is left out.
    card.events.afterPost += [this](Dataset &) {
        if (!m_dm.maintenanceEntryOpen())
            stampRecord();
    };

    card.addCalculatedField(u"DobaOpravyCalc"_s, FieldType::Integer).setDisplayFormat(u"0 min"_s);
    card.events.onCalcFields += [](Dataset &row) {
        row[u"DobaOpravyCalc"_s] =
            repairMinutes(row[u"ZacatekOpravy"_s].asDateTime(), row[u"KonecOpravy"_s].asDateTime());
    };

    data::TableDataset &repairs = m_dm.nxZkrOprava;
    repairs.addCalculatedField(u"TrvaniCalc"_s, FieldType::Float).setDisplayFormat(u"0.00 h"_s);
    repairs.events.onCalcFields += [](Dataset &row) {
        // Without an end date there is no result and the field is not assigned, which keeps a
        // running repair apart from one that took 0.00 h.
        if (const auto hours =
                shortRepairHours(row[u"Datum"_s].asDateTime(), row[u"DatKonec"_s].asDateTime()))
            row[u"TrvaniCalc"_s] = *hours;
    };
}

int MaintenanceSideRules::repairMinutes(const QDateTime &start, const QDateTime &end)
{
    if (!start.isValid() || !end.isValid() || end < start)
        return 0;
    // Rounds to the nearest minute instead of cutting off: 20 min 40 s is 1240000 ms, or 20.67,
    // and gives 21, while 20 min 20 s gives 20.
    return int(std::lround(double(start.msecsTo(end)) / 60000.0));
}

std::optional<double> MaintenanceSideRules::shortRepairHours(const QDateTime &start,
                                                             const QDateTime &end)
{
    if (!end.isValid())
        return std::nullopt;
    const double hours =
        services::fractionToHours(services::toDayNumber(end) - services::toDayNumber(start));
    // Scaling by 100 before rounding keeps two decimals: 50 minutes are 0.8333 hours, 83.33 rounds
    // to 83, and the result is 0.83.
    return std::round(hours * 100) / 100;
}

void MaintenanceSideRules::beforeCardEdit(Dataset &card)
{
    Prompt &prompt = m_dm.context().prompt;
    // This comes before the test for the entry form, so a finished card is refused there as well.
    // It runs before editing starts and sees the stored value, so ticking Dokonceno during an edit
    // does not block that same edit.
    if (card[u"Dokonceno"_s].asBool())
        data::refuse(prompt, TDMdiag::tr("PM karta je již dokončena! Nelze změnit."));
    if (m_dm.maintenanceEntryOpen())
        return;
    const TDM &main = m_dm.modules().get<TDM>();
    const auto rights = login::RoleRights::load(m_dm.context().connection, main.loggedUserRole());
    if (!rights.right(u"EditEWO"_s))
        data::refuse(prompt, TDMdiag::tr("Nemáte právo PM kartu měnit!"));
}

void MaintenanceSideRules::cardFinished(Field &finished)
{
    // Unticking asks nothing. This also covers the places below that set the field back to false.
    if (!finished.asBool())
        return;
    Dataset &card = finished.dataset();
    Prompt &prompt = m_dm.context().prompt;
    // Marks are wanted only from the register, so the pointer stays null while the entry form is
    // open; it can also be null otherwise, hence the test before each use.
    MaintenanceRegisterMarks *marks =
        m_dm.maintenanceEntryOpen() ? nullptr : m_dm.maintenanceRegisterMarks();
    if (card[u"Analyza"_s].isNull()) {
        prompt.warning(TDMdiag::tr("Vyplňte, zda byla splněna kritéria pro hloubkovou analýzu"));
        finished = false;
        if (marks)
            marks->markAnalysisAnswerMissing();
        return;
    }
    // The end date is required only when the analysis was answered with yes; an answer of no
    // passes without one.
    if (card[u"Analyza"_s].asBool() && card[u"KonDatumAna"_s].isNull()) {
        prompt.warning(TDMdiag::tr("Vyplňte konečné datum hloub.analýzy"));
        finished = false;
        if (marks)
            marks->markAnalysisEndDateMissing();
        return;
    }
    // Finishing cannot be undone because beforeCardEdit() refuses finished cards, so two
    // confirmations are asked. Declining the first skips the second, and declining either unticks
    // the field.
    if (!prompt.confirm(TDMdiag::tr("Opravdu je PM karta dokončena?"))
        || !prompt.confirm(
            TDMdiag::tr("PM kartu již nepůjde po dokončení změnit. Opravdu provést?"))) {
        finished = false;
        return;
    }
    const TDM &main = m_dm.modules().get<TDM>();
    // The name comes from the current row of the user list; if that list is closed or has no
    // current row, an empty name is stored.
    card[u"DokoncenoKdo"_s] = main.fftUISall.isActive() && !main.fftUISall.eof()
        ? main.fftUISall[u"CELEJMENO"_s].asString()
        : QString();
    card[u"DokoncenoKdy"_s] = m_dm.context().now();
    // A number the card already has is kept here, for instance after Dokonceno was ticked,
    // unticked and ticked again in one edit. Whether it is still free is settled in beforePost.
    if (card[u"CisloPM"_s].isNull())
        numberCard(card);
}

// The machine's next card number; a number another card of the machine took
// meanwhile is replaced.
void MaintenanceSideRules::numberCard(Dataset &card)
{
    const db::Connection &connection = m_dm.context().connection;
    const QVariant machine = card[u"EvidCisloStroje"_s].value();
    const QVariant number = card[u"CisloPM"_s].value();
    // A number stays if no other card of the machine has it. The card's own row is left out of the
    // count by DruhUdrzby and ProfPC, otherwise a stored card would collide with itself.
    if (!number.isNull()
        && connection
                .scalar(u"SELECT COUNT(*) FROM PMcard WHERE EvidCisloStroje = ? AND CisloPM = ? "
                        "AND NOT (DruhUdrzby = ? AND ProfPC = ?)"_s,
                        {machine, number, card[u"DruhUdrzby"_s].value(), card[u"ProfPC"_s].value()})
                .toInt()
            == 0)
        return;
    // Numbers run separately for each machine. If the highest is 7 the card gets 8; without any
    // numbered card MAX is NULL, which toInt() turns into 0, and the first number is 1.
    const int highest =
        connection.scalar(u"SELECT MAX(CisloPM) FROM PMcard WHERE EvidCisloStroje = ?"_s, {machine})
            .toInt();
    card[u"CisloPM"_s] = highest + 1;
}

void MaintenanceSideRules::stampRecord()
{
    TDM &main = m_dm.modules().get<TDM>();
    // fftUdrzbyAll is the master of nxPMcard, so its current row is the record the posted card
    // belongs to. With no current row there is nothing to stamp.
    data::TableDataset &record = main.fftUdrzbyAll;
    if (!record.isActive() || record.eof())
        return;
    record.edit();
    record[u"KdyEdit"_s] = m_dm.context().now();
    record[u"KdoEdit"_s] = main.loggedUserName();
    record.post();
}

void MaintenanceSideRules::setUpQuestionnaires()
{
    data::TableDataset &rows = m_dm.fftDotazBRC;
    rows.addCalculatedField(u"PorHlasCalc"_s, FieldType::Integer);
    rows.addCalculatedField(u"KontrOsLookUp"_s, FieldType::String, 36);
    rows.addCalculatedField(u"MazivoCalc"_s, FieldType::String, 50);
    rows.events.onCalcFields += [this](Dataset &row) {
        // The report number is found through the maintenance record, as the questionnaire row is
        // matched by machine, profession and ProfPC. It is then handed to checkingPerson(), which
        // needs it for its own lookups.
        const QVariant report = m_sources.value(
            u"Udrzby"_s, u"byMDplan"_s,
            {row[u"IDstroje"_s].value(), row[u"IDprof"_s].value(), row[u"ProfPC"_s].value()},
            u"PorHlas"_s);
        row[u"PorHlasCalc"_s] = report;
        row[u"KontrOsLookUp"_s] = checkingPerson(row, report);
        if (m_dm.isInstallation(m_dm.installations().questionnaireLubricant))
            row[u"MazivoCalc"_s] =
                m_sources.value(u"CisDimenze"_s, u"byDim"_s, {row[u"Mazivo"_s].value()}, u"Popis"_s)
                    .toString();
    };
}

// The number standing for the report's author wins over every other rule.
QString MaintenanceSideRules::checkingPerson(const Dataset &row, const QVariant &report)
{
    const QVariant checker = row[u"KontrOsCis"_s].value();
    const QVariant author = m_sources.value(u"Hlaseni"_s, u"byPorHlas"_s, {report}, u"Kdo"_s);
    if (checker.toLongLong() == reportAuthor)
        return author.toString();
    // The filler's name is used only if the report really exists and the installation wants it; in
    // the other cases the checker's number is turned into a worker's name.
    const bool reportExists =
        !m_sources.value(u"Hlaseni"_s, u"byPorHlas"_s, {report}, u"PorHlas"_s).isNull();
    if (reportExists && m_dm.isInstallation(m_dm.installations().questionnaireFiller))
        return row[u"KdoVypln2"_s].asString();
    return m_sources.workerName(checker);
}

bool MaintenanceSideRules::isDataFormat(const QString &format)
{
    static const std::array formats{u"Num"_s,      u"Boolean"_s, u"Date"_s,
                                    u"String40"_s, u"Memo"_s,    u"Link"_s};
    // The comparison is exact and case-sensitive, so "Num" passes and "num" does not.
    return std::find(formats.begin(), formats.end(), format) != formats.end();
}

void MaintenanceSideRules::setUpExtendedData()
{
    const QString definitions = u"StrExCiUd"_s;
    m_sources.addLookups(m_dm.nxStrExVybSkup,
                         {
                             {u"NazevUdajeLookUp"_s, definitions, u"byDefault"_s, u"KodUdaje"_s,
                              u"NazevUdaje"_s},
                             {u"FormatLookUp"_s, definitions, u"byDefault"_s, u"KodUdaje"_s,
                              u"Format"_s},
                         });
    m_sources.addLookup(m_dm.nxStrExUd, u"MJLookUp"_s, definitions, u"byDefault"_s,
                        u"KodUdaje"_s, u"MJ"_s);
    m_dm.nxStrExCiUd[u"Format"_s].onChange += [this](Field &format) {
        if (isDataFormat(format.asString()))
            return;
        // Cancelling drops all pending changes of the definition row, not just the format, and
        // comes before the message so that the row is no longer being edited when the user reads
        // it.
        format.dataset().cancel();
        data::refusePlain(m_dm.context().prompt, TDMdiag::tr("Vyberte z nabízených možností!"));
    };
    // A value without a KodUdaje would belong to no definition, so the post is stopped, here
    // without a message.
    m_dm.nxStrExUd.events.beforePost += [](Dataset &value) {
        if (value[u"KodUdaje"_s].asString().isEmpty())
            throw data::Abort();
    };
}

} // namespace core::modules::tdmdiag
