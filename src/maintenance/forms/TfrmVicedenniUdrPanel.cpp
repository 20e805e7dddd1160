#include "maintenance/forms/TfrmVicedenniUdrPanel.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/modules/TDM.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "maintenance/forms/TfrmUdrzby.h"
#include "maintenance/forms/WorkPanelControls.h"
#include "maintenance/register/MaintenanceRegisterDeclaration.h"
#include "maintenance/workpanel/MultiDayEnd.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FieldForm.h"
#include "ui/forms/ScreenServices.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace maintenance {

namespace {

core::modules::TDM &tdm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

workpanel::WorkerIdentity::LoggedUser loggedUser(core::AppContext &context)
{
    return workpanel::WorkerIdentity::loggedUser(context.connection, tdm(context).loggedUserCode());
}

} // namespace

bool TfrmVicedenniUdrPanel::installationA(core::AppContext &context)
{
    return core::modules::tdm2::installationRule(tdm(context), u"WorkPanel/InstallationA"_s);
}

TfrmVicedenniUdrPanel::TfrmVicedenniUdrPanel(core::AppContext &context, Host host, QWidget *parent)
    : QFrame(parent)
    , m_context(context)
    , m_host(std::move(host))
    , m_installationA(installationA(context))
    , m_identity(context.connection, context.shellValues.multiDayPanel,
                 context.shellValues.PanelKodUIS, loggedUser(context))
{
    setObjectName(u"TfrmVicedenniUdrPanel"_s);
    setWindowTitle(tr("Panel+"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    setFixedSize(392, 261);
    m_controls = new WorkPanelControls(*this, tr("Zápis práce"), !m_installationA);
    connect(m_controls->logOff(), &QPushButton::clicked, this,
            &TfrmVicedenniUdrPanel::btnRFIDClick);
    connect(m_controls, &WorkPanelControls::readerEntered, this,
            &TfrmVicedenniUdrPanel::MemoSnimacHlaseniKeyUp);
    const auto action = [&](const QString &name, const QString &caption, int row, int column,
                            void (TfrmVicedenniUdrPanel::*handler)()) {
        connect(m_controls->addAction(name, caption, row, column), &QPushButton::clicked, this,
                handler);
    };
    action(u"btnZacatekPrace"_s, tr("začátek"), 4, 0, &TfrmVicedenniUdrPanel::btnZacatekPraceClick);
    action(u"btnPreruseniPrace"_s, tr("přerušení"), 4, 1,
           &TfrmVicedenniUdrPanel::btnPreruseniPraceClick);
    action(u"btnKonecPrace"_s, tr("ukončení"), 4, 2, &TfrmVicedenniUdrPanel::btnKonecPraceClick);
    action(u"btnEditaceOpravy"_s, tr("editace údržby"), 5, 0,
           &TfrmVicedenniUdrPanel::btnEditaceOpravyClick);
    core::data::runShowingErrors(&context.prompt, [this] { m_identity.atOpening(); });
    showWorker();
}

TfrmVicedenniUdrPanel::~TfrmVicedenniUdrPanel() = default;

void TfrmVicedenniUdrPanel::showWorker()
{
    m_controls->showWorker(m_identity);
}

void TfrmVicedenniUdrPanel::readyReader()
{
    m_controls->readyReader();
}

void TfrmVicedenniUdrPanel::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    readyReader();
}

void TfrmVicedenniUdrPanel::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    close();
}

void TfrmVicedenniUdrPanel::MemoSnimacHlaseniKeyUp()
{
    const QString text = m_controls->reader()->text();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (const std::optional<QString> refused = m_identity.identify(text))
            m_context.prompt.message(*refused, core::Prompt::Icon::None);
    });
    showWorker();
    readyReader();
}

void TfrmVicedenniUdrPanel::btnRFIDClick()
{
    m_identity.logOff();
    showWorker();
    readyReader();
}

void TfrmVicedenniUdrPanel::btnZacatekPraceClick()
{
    const std::optional<workpanel::PanelRecord> record = m_host.current();
    if (!record)
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        workpanel::WorkBooking booking(m_context.connection, m_context.clock, m_context.prompt,
                                       m_installationA);
        const workpanel::WorkBooking::Started started = booking.start(*record, m_identity);
        if (started.elsewhere)
            m_host.moveTo(*started.elsewhere);
    });
    showWorker();
    m_host.refresh();
    readyReader();
}

void TfrmVicedenniUdrPanel::btnPreruseniPraceClick()
{
    const std::optional<workpanel::PanelRecord> record = m_host.current();
    if (!record)
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        workpanel::WorkBooking(m_context.connection, m_context.clock, m_context.prompt,
                               m_installationA)
            .interrupt(*record, m_identity.worker());
    });
    m_host.refresh();
    readyReader();
}

void TfrmVicedenniUdrPanel::btnKonecPraceClick()
{
    const std::optional<workpanel::PanelRecord> record = m_host.current();
    if (!record)
        return;
    using Outcome = workpanel::MultiDayEnd::Outcome;
    Outcome outcome = Outcome::Stopped;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        outcome = workpanel::MultiDayEnd(m_context, m_installationA)
                      .run(record->key, m_identity.worker());
    });
    using Tabs = performed::MaintenanceTabs;
    switch (outcome) {
    case Outcome::NoteWanted:
        m_host.showInRegister(Tabs::Main);
        focusNote();
        break;
    case Outcome::FieldsMissing: m_host.showInRegister(Tabs::Main); break;
    case Outcome::TasksMissing: m_host.showInRegister(Tabs::Tasks); break;
    case Outcome::MaterialWanted: m_host.showInRegister(Tabs::Material); break;
    case Outcome::Finished:
    case Outcome::OwnRowClosed:
    case Outcome::Stopped: m_host.refresh(); break;
    }
}

// The register's note on its main tab, where the user adds his note.
void TfrmVicedenniUdrPanel::focusNote()
{
    TfrmUdrzby *records = TfrmUdrzby::of(m_context);
    if (!records)
        return;
    for (auto *form : records->findChildren<ui::forms::FieldForm *>())
        if (ui::forms::FieldEditor *note = form->editor(u"Poznamka"_s)) {
            note->setFocus();
            return;
        }
}

void TfrmVicedenniUdrPanel::btnEditaceOpravyClick()
{
    if (!m_host.current()) {
        m_context.prompt.warning(tr("Žádná nedokončená údržba!"));
        return;
    }
    m_host.showInRegister(performed::MaintenanceTabs::Main);
}

} // namespace maintenance
