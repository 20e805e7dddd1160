/*
 * Keeps notification rules, their recipients and the holders of positions consistent while they
 * are edited through the datasets of TDMdiag. Validation of a rule number runs while it is
 * entered; beforePost then carries a changed number or active state over to the recipients, and
 * afterPost reports what was switched. Position changes are carried over to the group members in
 * the same way. These follow-up writes use two private cursors, m_recipients and m_members.
 * Notification rules and diagnostic-log rules share one pool of numbers, which both validations
 * protect.
 */
#include "core/modules/tdmdiag/NotificationRules.h"

#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/Guards.h"
#include "core/db/Connection.h"
#include "core/modules/TDMdiag.h"

namespace core::modules::tdmdiag {

using namespace Qt::StringLiterals;
using data::Dataset;
using data::Field;
using data::FieldType;

namespace {

const QString dailyPlan = u"DenniTestPlan"_s;

// Text made only of spaces counts as blank too, so it does not satisfy the check for a recipient's
// contact.
bool blank(const Dataset &row, const QString &field)
{
    return row[field].asString().trimmed().isEmpty();
}

} // namespace

// The two cursors are separate from those in TDMdiag, so setting a range or walking through the
// rows here does not move what the screens show. The handlers capture this object and need it
// alive as long as events can occur.
NotificationRules::NotificationRules(TDMdiag &dm)
    : m_dm(dm)
    , m_sources(dm.context())
    , m_recipients(std::make_unique<data::TableDataset>(
          dm.context().connection, dm.context().table(u"SznPager"_s), u"tblSznPagerMove"_s))
    , m_members(std::make_unique<data::TableDataset>(
          dm.context().connection, dm.context().table(u"UISgroupR"_s), u"tblUISgroupRMove"_s))
{
    m_recipients->setIndexName(u"byPorFP"_s);
    m_recipients->setTag(1);
    m_members->setIndexName(u"byDefault"_s);
    m_members->setTag(1);
    dm.fftEparam.setTag(0);
    setUpRules();
    setUpRecipients();
    setUpPositions();
}

NotificationRules::~NotificationRules() = default;

void NotificationRules::setUpRules()
{
    data::TableDataset &rules = m_dm.nxFiltrPager;
    for (data::TableDataset *cursor : {&rules, &m_dm.tblFiltrPagerPor, &m_dm.nxFiltrPagerPlan})
        cursor->setIndexName(u"byDefault"_s);
    // The daily plan sees only active rules with its own Podnet value; together with the JeAkt
    // filter on nxSznPagerPlan, both the rule and the recipient must be active.
    m_dm.nxFiltrPagerPlan.events.onFilterRecord += [](const Dataset &rule) {
        return rule[u"JeAkt"_s].asBool() && rule[u"Podnet"_s].asString() == dailyPlan;
    };
    m_dm.nxFiltrPagerPlan.setFiltered(true);

    rules.events.onNewRecord += [this](Dataset &rule) {
        rule[u"Podnet"_s] = u"NoveHlas"_s;
        rule[u"PorFP"_s] = nextRuleNumber();
    };
    rules[u"PorFP"_s].onValidate += [this](Field &number, const QVariant &value) {
        checkRenumber(number, value);
    };
    // The handler uses m_ruleWrite, which is created on the next line, so no rule may be posted in
    // between.
    rules.events.beforePost += [this](Dataset &rule) { storeRuleChanges(rule); };
    m_ruleWrite = std::make_unique<data::PostScope>(rules, m_dm.context().connection);
    rules.events.afterPost += [this](Dataset &) {
        // The list is emptied before the first message appears, so a further post does not report
        // the same numbers again.
        const std::vector<int> switched = std::exchange(m_switched, {});
        for (int number : switched)
            m_dm.context().prompt.message(QString::number(number), Prompt::Icon::None);
    };

    // The diagnostic-log rules draw their numbers from the same pool.
    m_dm.nxFiltrDenikDg.setIndexName(u"byDefault"_s);
    m_dm.nxFiltrDenikDg.events.onNewRecord += [this](Dataset &rule) {
        rule[u"Por"_s] = nextRuleNumber();
    };
    m_dm.nxFiltrDenikDg[u"Por"_s].onValidate += [this](Field &number, const QVariant &value) {
        checkLogRuleNumber(number, value);
    };
}

void NotificationRules::setUpRecipients()
{
    TDMdiag &dm = m_dm;
    dm.nxSznPager.setIndexName(u"byDefault"_s);
    dm.tblSznPager.setIndexName(u"byPorFP"_s);
    dm.tblSznPager.setMaster(&dm.nxFiltrPager, u"PorFP"_s);
    dm.tblSznPagerPor.setIndexName(u"byDefault"_s);
    dm.nxSznPagerPlan.setIndexName(u"byPorFP"_s);
    dm.nxSznPagerPlan.setMaster(&dm.nxFiltrPagerPlan, u"PorFP"_s);
    dm.nxSznPagerPlan.setFilterText(u"JeAkt=true"_s);
    dm.nxSznPagerPlan.setFiltered(true);

    for (data::TableDataset *recipients :
         {&dm.nxSznPager, &dm.tblSznPager, &dm.tblSznPagerPor, &dm.nxSznPagerPlan}) {
        // One filled contact of the three is enough. The same check hangs on all four recipient
        // cursors because each raises its own events.
        recipients->events.beforePost += [&dm](Dataset &recipient) {
            if (blank(recipient, u"CisPager"_s) && blank(recipient, u"Adresa"_s)
                && blank(recipient, u"Mobil"_s))
                data::refuse(dm.context().prompt,
                             TDMdiag::tr("Vyplňte alespoň jeden údaj z : č.pageru, mail, mobil!"));
        };
    }

    using Spec = tdm::LookupSources::Spec;
    const Spec mail{u"MailCalc"_s,  FieldType::String, 80,       u"UisParam"_s,
                    u"byDefault"_s, u"KodUIS"_s,       u"Mail"_s};
    const Spec fullName{u"CeleJmenoCalc"_s, FieldType::String, 30, u"Uis"_s, u"FF$PRIMARY"_s,
                        u"KodUIS"_s,        u"CELEJMENO"_s};
    for (data::TableDataset *rows : {&dm.nxSznPager, &dm.nxUISposition, &dm.nxUISgroupR}) {
        m_sources.addLookup(*rows, mail);
        m_sources.addLookup(*rows, fullName);
    }
    // These cursors get only the mail lookup and have no CeleJmenoCalc.
    for (data::TableDataset *rows :
         {&dm.nxSznPagerPlan, &dm.nxUISpositionProc, &dm.nxUISgroupRproc})
        m_sources.addLookup(*rows, mail);
    // Declared for the screens, never filled.
    dm.tblSznPager.addCalculatedField(u"CeleJmenoCalc"_s, FieldType::String, 30);
    dm.tblSznPager.addCalculatedField(u"MailCalc"_s, FieldType::String, 80);
}

void NotificationRules::setUpPositions()
{
    TDMdiag &dm = m_dm;
    dm.nxUISposition.setIndexName(u"byDefault"_s);
    dm.nxUISpositionProc.setIndexName(u"byDefault"_s);
    dm.nxUISpositionProc.setTag(1);
    dm.nxUISgroupR.setIndexName(u"byDefault"_s);
    dm.nxUISgroupR.setMaster(&dm.nxUISgroupH, u"UISgr"_s);
    dm.nxUISgroupRproc.setIndexName(u"byDefault"_s);
    dm.nxUISgroupRproc.setTag(1);

    dm.nxUISposition.events.beforePost += [this](Dataset &position) {
        storePositionChanges(position);
    };
    m_positionWrite =
        std::make_unique<data::PostScope>(dm.nxUISposition, dm.context().connection);
    // The members were changed through m_members, so an open nxUISgroupR would go on showing the
    // former holder without this refresh.
    dm.nxUISposition.events.afterPost += [&dm](Dataset &) {
        if (dm.nxUISgroupR.isActive())
            dm.nxUISgroupR.refresh();
    };
}

int NotificationRules::nextRuleNumber() const
{
    const db::Connection &connection = m_dm.context().connection;
    const int rules = connection.scalar(u"SELECT MAX(PorFP) FROM FiltrPager"_s).toInt();
    const int logRules = connection.scalar(u"SELECT MAX(Por) FROM FiltrDenikDg"_s).toInt();
    // Taking the higher maximum of both tables keeps the pool common: with 14 and 20 the next
    // number is 21. Empty tables count as 0, so the very first rule gets 1.
    return std::max(rules, logRules) + 1;
}

bool NotificationRules::numberHeldBy(const QString &table, const QString &column,
                                     const QVariant &number) const
{
    // Table and column names cannot be bound and are put into the text, so callers must pass fixed
    // names, as those in this class do; the number itself is bound.
    const QString sql = u"SELECT COUNT(*) FROM %1 WHERE %2 = ?"_s.arg(table, column);
    return m_dm.context().connection.scalar(sql, {number}).toInt() > 0;
}

// Recipients carry no kind: a number both kinds hold would hand one rule's
// recipients to the other.
void NotificationRules::checkRenumber(Field &number, const QVariant &value)
{
    const Dataset &rule = number.dataset();
    // Typing the old number again during an edit is no renumbering and passes. A null value is not
    // checked either.
    const bool renumbered = rule.state() == Dataset::State::Edit && value != number.oldValue();
    // A number typed on a new rule is checked like a renumbering.
    if ((!renumbered && rule.state() != Dataset::State::Insert) || value.isNull())
        return;
    if (numberHeldBy(u"FiltrDenikDg"_s, u"Por"_s, value))
        data::refuse(m_dm.context().prompt,
                     TDMdiag::tr("Číslo %1 již má pravidlo deníku diagnostik. Zvolte jiné číslo.")
                         .arg(value.toInt()));
    // The old number matters as well. When rule 12 becomes 15 and a log rule also holds 12, the
    // recipients under 12 cannot be told apart, and moving them would take away those of the log
    // rule.
    if (renumbered && numberHeldBy(u"FiltrDenikDg"_s, u"Por"_s, number.oldValue()))
        data::refuse(m_dm.context().prompt,
                     TDMdiag::tr("Číslo %1 má i pravidlo deníku diagnostik; jeho příjemce nelze "
                                 "přečíslovat.")
                         .arg(number.oldValue().toInt()));
}

// A diagnostic-log rule moves no recipients, so only a number a notification
// rule holds is refused.
void NotificationRules::checkLogRuleNumber(Field &number, const QVariant &value)
{
    const Dataset &rule = number.dataset();
    // An unchanged number passes during an edit, while on a new rule every number that is not null
    // is checked.
    if (value.isNull() || (rule.state() == Dataset::State::Edit && value == number.oldValue()))
        return;
    if (numberHeldBy(u"FiltrPager"_s, u"PorFP"_s, value))
        data::refuse(m_dm.context().prompt,
                     TDMdiag::tr("Číslo %1 již má pravidlo hlášení. Zvolte jiné číslo.")
                         .arg(value.toInt()));
}

void NotificationRules::storeRuleChanges(Dataset &rule)
{
    // Clearing first removes numbers left by an earlier post that never reached afterPost, so they
    // are not reported with this one.
    m_switched.clear();
    // A new rule has no former number or state to carry over to recipients.
    if (rule.state() != Dataset::State::Edit)
        return;
    const QVariant before = rule[u"PorFP"_s].oldValue();
    const QVariant number = rule[u"PorFP"_s].value();
    const bool renumbered = before != number;
    const bool switched = rule[u"JeAkt"_s].oldValue() != rule[u"JeAkt"_s].value();
    if (!renumbered && !switched)
        return;
    data::TableDataset &recipients = *m_recipients;
    m_ruleWrite->run(
        [&] {
            if (!recipients.isActive())
                recipients.open();
            if (renumbered) {
                // Every post takes the row out of the range; read it again.
                recipients.setRange({before}, {before});
                // Changing 5 to 8 with three recipients takes three passes, each moving the first
                // remaining row, until the range of 5 is empty. The loop ends only because the two
                // numbers differ, which renumbered guarantees; next() could skip rows, since each
                // post changes the key of the range.
                for (recipients.refresh(); !recipients.isEmpty(); recipients.refresh()) {
                    recipients.first();
                    recipients.edit();
                    recipients[u"PorFP"_s] = number;
                    recipients.post();
                }
            }
            // This has to follow the renumbering: the range is set on the new number and so
            // includes the rows just moved. JeAkt is not the range's key, so here a plain walk
            // with next() works.
            if (switched) {
                recipients.setRange({number}, {number});
                recipients.refresh();
                for (recipients.first(); !recipients.eof(); recipients.next()) {
                    recipients.edit();
                    recipients[u"JeAkt"_s] = rule[u"JeAkt"_s].value();
                    recipients.post();
                    // One entry is added for each recipient row, so a rule 12 with three
                    // recipients puts 12 into the list three times.
                    m_switched.push_back(recipients[u"PorFP"_s].asInt());
                }
            }
        },
        {&recipients});
}

void NotificationRules::storePositionChanges(Dataset &position)
{
    // A new position has no former holder whose memberships could be passed on.
    if (position.state() != Dataset::State::Edit)
        return;
    const QString name = position[u"Pozice"_s].asString();
    const QVariant holder = position[u"KodUIS"_s].value();
    const QVariant formerHolder = position[u"KodUIS"_s].oldValue();
    const QVariant mail = position[u"Mail"_s].value();
    if (holder == formerHolder && mail == position[u"Mail"_s].oldValue())
        return;
    data::TableDataset &members = *m_members;
    // Members are compared here, never through a filter text built from the
    // position's name.
    m_positionWrite->run(
        [&] {
            if (!members.isActive())
                members.open();
            // The cursor stays open between calls, so it is read again to see rows changed
            // elsewhere since then.
            members.refresh();
            for (members.first(); !members.eof(); members.next()) {
                // Both the position and the former holder must match. If a position passes from
                // user 3 to user 9, its rows with 3 are changed, while rows of the same position
                // with user 4 stay as they are.
                if (members[u"Pozice"_s].asString() != name
                    || members[u"KodUIS"_s].value() != formerHolder)
                    continue;
                members.edit();
                // Holder and mail are written together even if only one changed; for a mail change
                // alone, holder equals formerHolder and the same rows are found.
                members[u"KodUIS"_s] = holder;
                members[u"Mail"_s] = mail;
                members.post();
            }
        },
        {&members});
}

} // namespace core::modules::tdmdiag
