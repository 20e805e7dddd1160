/*
 * Front door to the notification channels. Each channel object is built for one call from the
 * context, platform and settings held here, works on the report that report() finds, and is gone
 * when the call returns. The e-mail, SMS gateway and pager calls also build a ReportFilterMatch
 * and a RecipientWalk, which choose the recipients by stored filters. Only the e-mail asks for
 * "today" filters to be evaluated, through todayFilter(). The channels other than the beacon run
 * inside a BusyScope.
 */
#include "failures/notify/ReportNotifications.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/services/BusyScope.h"
#include "failures/notify/Beacon.h"
#include "failures/notify/PagerFiles.h"
#include "failures/notify/RecipientWalk.h"
#include "failures/notify/ReportFilterMatch.h"
#include "failures/notify/SmsByMail.h"
#include "failures/notify/SmsGateway.h"
#include "ui/filters/FilterDialog.h"
#include "ui/filters/FilterServices.h"

using namespace Qt::StringLiterals;

namespace failures::notify {

ReportNotifications::ReportNotifications(core::AppContext &context, NotifyPlatform platform,
                                         ChannelSettings settings)
    : m_context(context)
    , m_platform(std::move(platform))
    , m_settings(std::move(settings))
{
}

ReportNotifications::~ReportNotifications() = default;

// Looked up at each call instead of being kept, so this object holds no reference to a dataset of
// the data modules.
core::data::Dataset &ReportNotifications::report() const
{
    return m_context.modules->get<core::modules::TDMdiag>().fftHlaseniAll;
}

// Recomputes a stored filter for the current day with the filter dialog's own logic. No result
// means it could not be done, and ReportFilterMatch::matches() then refuses the filter and logs
// "today".
std::optional<ui::filters::FilterResult> ReportNotifications::todayFilter(int cis) const
{
    if (!ui::filters::filterServicesOf(m_context))
        return std::nullopt;
    core::data::TableDataset &input = m_context.modules->get<core::modules::TDM>().UISfiltrVstupni;
    // An open dataset is refreshed, so a filter changed since it was opened is found in its
    // present form.
    if (!input.isActive())
        input.open();
    else
        input.refresh();
    // The dialog is not given the number, so the wanted row has to be the current one before it
    // runs. This moves the position of the shared dataset.
    if (!input.locate(u"Cis"_s, {cis}))
        return std::nullopt;
    ui::filters::FilterDialog dialog(m_context, *ui::filters::filterServicesOf(m_context));
    // The filter is evaluated against the same dataset that matches() tests later.
    dialog.setTable(&report());
    if (!dialog.ExecuteVVtodayAllUser())
        return std::nullopt;
    return dialog.result;
}

ReportFilterMatch ReportNotifications::match(bool evaluateToday) const
{
    ReportFilterMatch match(m_context.connection, m_context.clock, report(), m_platform.log);
    // The callback captures this object, so the returned matcher must not outlive it; the callers
    // keep it within one call.
    if (evaluateToday)
        match.setTodayFilter([this](int cis) { return todayFilter(cis); });
    return match;
}

ReportMail::Outcome ReportNotifications::OdeslatMailHlaseni(const QString &event,
                                                            const QString &subjectSuffix)
{
    const core::services::BusyScope busy(m_context.modules->context().busy);
    // Declared before the walk that is given it, so it is also destroyed after it. The same order
    // holds in the SMS and pager methods.
    const ReportFilterMatch filters = match(true);
    RecipientWalk walk(m_context.connection, filters);
    return ReportMail({m_context, m_platform, m_settings, report()}, walk)
        .OdeslatMailHlaseni(event, subjectSuffix);
}

void ReportNotifications::ZaslatSMS(const QString &event)
{
    const core::services::BusyScope busy(m_context.modules->context().busy);
    // Filters holding "today" are applied here with their stored text, without the dialog.
    const ReportFilterMatch filters = match(false);
    RecipientWalk walk(m_context.connection, filters);
    SmsGateway({m_context, m_platform, m_settings, report()}, walk).ZaslatSMS(event);
}

void ReportNotifications::OdeslatSMTP()
{
    // No filters or walk are built: SmsByMail gets just the context, settings and report.
    const core::services::BusyScope busy(m_context.modules->context().busy);
    SmsByMail({m_context, m_platform, m_settings, report()}).OdeslatSMTP();
}

void ReportNotifications::switchBeaconOn()
{
    // Needs neither the report nor any filter, as the beacon is driven by settings and the
    // database.
    Beacon(m_context.connection, m_context.prompt, m_platform.http, m_settings).switchOn();
}

void ReportNotifications::switchBeaconOffUnlessOpen()
{
    Beacon(m_context.connection, m_context.prompt, m_platform.http, m_settings)
        .switchOffUnlessOpen();
}

void ReportNotifications::ZapisPagerSoubor()
{
    const core::services::BusyScope busy(m_context.modules->context().busy);
    const ReportFilterMatch filters = match(false);
    RecipientWalk walk(m_context.connection, filters);
    PagerFiles(m_context.connection, m_context.prompt, report(), walk).ZapisPagerSoubor();
}

void ReportNotifications::ZapisPagerSouborZmena(const QString &word, int number)
{
    const core::services::BusyScope busy(m_context.modules->context().busy);
    const ReportFilterMatch filters = match(false);
    RecipientWalk walk(m_context.connection, filters);
    PagerFiles(m_context.connection, m_context.prompt, report(), walk)
        .ZapisPagerSouborZmena(word, number);
}

void ReportNotifications::OtevriSoubor(const QString &Soubor)
{
    ReportMail::OtevriSoubor(m_context.prompt, m_platform.opener, Soubor);
}

} // namespace failures::notify
