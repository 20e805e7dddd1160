#pragma once

#include "core/app/AppContext.h"
#include "failures/notify/ChannelSettings.h"
#include "failures/notify/NotifyPlatform.h"
#include "failures/notify/ReportMail.h"
#include "ui/filters/ListFilter.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace core {
struct AppContext;
}
namespace core::data {
class Dataset;
}

namespace failures::notify {

class ReportFilterMatch;

// The notification channels of the failure-report workflow, for the report
// DMdiag.fftHlaseniAll stands on: e-mail with the report as PDF, SMS through
// the gateway or as e-mail, the signal beacon and the pager files. Made by the
// composition root with the data modules and reached as
// AppContext::notifications. A failing channel reports its failure and ends
// only itself: the report stays saved and the caller goes on.
class ReportNotifications
{
    Q_DECLARE_TR_FUNCTIONS(failures::forms::TfrmHlaseni)

public:
    ReportNotifications(core::AppContext &context, NotifyPlatform platform,
                        ChannelSettings settings);
    ~ReportNotifications();

    const ChannelSettings &settings() const { return m_settings; }

    ReportMail::Outcome OdeslatMailHlaseni(const QString &event, const QString &subjectSuffix = {});
    void ZaslatSMS(const QString &event);
    void OdeslatSMTP();
    void switchBeaconOn();
    void switchBeaconOffUnlessOpen();
    void ZapisPagerSoubor();
    void ZapisPagerSouborZmena(const QString &word, int number);
    // Opens a produced file with the program the desktop associates with it.
    void OtevriSoubor(const QString &Soubor);

private:
    core::data::Dataset &report() const;
    // Stored filters holding "today", evaluated for today as the e-mail walks do.
    std::optional<ui::filters::FilterResult> todayFilter(int cis) const;
    ReportFilterMatch match(bool evaluateToday) const;

    core::AppContext &m_context;
    NotifyPlatform m_platform;
    ChannelSettings m_settings;
};

// The failure reports' notification channels, as the context holds them;
// none while the data modules are rebuilt.
inline ReportNotifications *notificationsOf(const core::AppContext &context)
{
    return context.services.get<ReportNotifications>();
}

} // namespace failures::notify
