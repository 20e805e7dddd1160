#include "admin/archiving/forms/TfrmArchivZak.h"

#include "admin/archiving/ArchivingRun.h"
#include "admin/archiving/JobArchive.h"
#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMzak.h"
#include "ui/forms/ScreenServices.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

using namespace Qt::StringLiterals;

namespace admin::archiving {

TfrmArchivZak::TfrmArchivZak(core::AppContext &appContext, QWidget *owner)
    : ArchiveSelectionDialog(appContext, u"ZakH"_s, u"byDefault"_s, owner)
{
    setObjectName(u"TfrmArchivZak"_s);
    setWindowTitle(tr("Archivace"));
    selectionBar()->addWidget(new QLabel(tr("Zakázky UcoEnd <="), this));
    m_year = new QSpinBox(this);
    m_year->setObjectName(u"edRok"_s);
    m_year->setRange(2000, 2050);
    selectionBar()->addWidget(m_year);
    m_month = new QSpinBox(this);
    m_month->setObjectName(u"edMesic"_s);
    m_month->setRange(1, 12);
    selectionBar()->addWidget(m_month);
    const QDate today = appContext.clock.today();
    m_year->setValue(today.year());
    m_month->setValue(today.month());
    setListColumns(
        {{u"CisZak"_s, QT_TRANSLATE_NOOP("admin::archiving::TfrmArchivZak", "Č.zakázky")},
         {u"PCisZak"_s, QT_TRANSLATE_NOOP("admin::archiving::TfrmArchivZak", "Podnik.č.zak.")},
         {u"UcoStart"_s, QT_TRANSLATE_NOOP("admin::archiving::TfrmArchivZak", "Období od")},
         {u"UcoEnd"_s, QT_TRANSLATE_NOOP("admin::archiving::TfrmArchivZak", "Období do")}},
        "admin::archiving::TfrmArchivZak");
    removeButton()->hide();
    archiveButton()->setEnabled(false);
}

QString TfrmArchivZak::period() const
{
    return u"%1%2"_s.arg(m_year->value(), 4, 10, QChar(u'0'))
        .arg(m_month->value(), 2, 10, QChar(u'0'));
}

void TfrmArchivZak::applySelection()
{
    core::Prompt &prompt = context().prompt;
    const QString chosen = period();
    std::optional<QString> refusal;
    if (!core::data::runShowingErrors(
            &prompt, [&] { refusal = JobArchive(context().connection).periodRefusal(chosen); }))
        return;
    if (refusal) {
        prompt.warning(*refusal);
        return;
    }
    core::data::TableDataset &jobs = rows();
    // The period is made of two numbers only: nothing of it can change the
    // filter. Every period, a text of digits, is at least "0"; an empty one is not.
    core::data::runShowingErrors(&prompt, [&] {
        jobs.setFilterText(u"[UcoEnd] <= '"_s + chosen + u"' AND [UcoEnd] >= '0'"_s);
        jobs.setFiltered(true);
    });
    archiveButton()->setEnabled(!jobs.isEmpty());
    prompt.message(tr("OK"));
}

void TfrmArchivZak::archiveSelection()
{
    core::data::TableDataset &jobs = rows();
    if (!jobs.isFiltered() || jobs.isEmpty())
        return;
    core::Prompt &prompt = context().prompt;
    if (!prompt.confirm(tr("Chcete opravdu archivovat vybrané zakázky?\n\rpočet vět ve výběru : ")
                        + QString::number(jobs.recordCount()))
        || !prompt.confirm(tr("Opravdu provést?")))
        return;
    const QString chosen = period();
    core::db::Connection &connection = context().connection;
    const bool done = runArchiving(connection, prompt, tr("Chyba archivace! Zkuste znovu."),
                                   [&] { JobArchive(connection).archive(chosen); });
    archiveButton()->setEnabled(false);
    refreshAfterRun(ui::forms::dataModules(context()).get<core::modules::TDMzak>().fftZakH);
    if (done)
        prompt.message(tr("Archivace proběhla úspěšně."));
}

} // namespace admin::archiving
