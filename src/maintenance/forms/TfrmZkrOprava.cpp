#include "maintenance/forms/TfrmZkrOprava.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/schema/upgrade/ParamRow.h"
#include "maintenance/shortrepair/ShortRepairChecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance::forms {

namespace {

const QString machinePrefix = u"machine:"_s;
const QString missingStyle = u"background-color: rgb(255, 230, 230);"_s;

} // namespace

TfrmZkrOprava::TfrmZkrOprava(core::AppContext &context, const QString &argument, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
{
    setObjectName(u"TfrmZkrOprava"_s);
    setWindowTitle(tr("Zkrácený zápis opravy"));
    setMinimumSize(774, 562);
    core::db::Connection &db = m_context.connection;
    if (argument.startsWith(machinePrefix)) {
        m_entry.machine = argument.mid(machinePrefix.size());
    } else {
        QSqlQuery report = db.exec(u"SELECT EvidCislo, Popis FROM Hlaseni WHERE PorHlas = ?"_s,
                                   {argument.toUInt()});
        if (report.next()) {
            m_entry.machine = report.value(0).toString();
            m_entry.report = argument.toUInt();
            m_reportText = report.value(1).toString();
        }
    }
    const QVariant name =
        db.scalar(u"SELECT Nazev FROM Stroje WHERE EvidCislo = ?"_s, {m_entry.machine});
    if (!name.isValid() || name.isNull())
        m_entry.machine.clear();
    buildLayout();
    m_machine->setText(m_entry.machine + u"  "_s + name.toString());
    fillLists();
    if (core::schema::ParamRow(db).value(u"ZkrZapisProstoj"_s).toBool()) {
        // A downtime is always recorded.
        m_downtime->setChecked(true);
        m_downtime->setEnabled(false);
    }
}

void TfrmZkrOprava::buildLayout()
{
    auto *layout = new QVBoxLayout(this);
    m_machine = new QLabel(this);
    m_machine->setObjectName(u"lblStroj"_s);
    QFont bold = m_machine->font();
    bold.setBold(true);
    m_machine->setFont(bold);
    layout->addWidget(m_machine);

    auto *form = new QFormLayout;
    m_kind = new QComboBox(this);
    m_kind->setObjectName(u"cxDBButtonEdit1"_s);
    form->addRow(tr("oprava"), m_kind);
    auto *times = new QHBoxLayout;
    const QDateTime now = m_context.clock.now();
    m_start = new QDateTimeEdit(QDateTime(now.date(), QTime(now.time().hour(), 0)), this);
    m_start->setObjectName(u"cxDBDateEdit1"_s);
    m_end = new QDateTimeEdit(m_start->dateTime(), this);
    m_end->setObjectName(u"cxDBDateEdit2"_s);
    for (QDateTimeEdit *edit : {m_start, m_end}) {
        edit->setDisplayFormat(u"dd.MM.yyyy HH:mm"_s);
        edit->setCalendarPopup(true);
    }
    m_hours = new QLabel(this);
    m_hours->setObjectName(u"lblTrvani"_s);
    m_downtime = new QCheckBox(tr("prostoj?"), this);
    m_downtime->setObjectName(u"cbProstoj"_s);
    times->addWidget(new QLabel(tr("od"), this));
    times->addWidget(m_start);
    times->addWidget(new QLabel(tr("do"), this));
    times->addWidget(m_end);
    times->addWidget(m_hours);
    times->addWidget(m_downtime);
    form->addRow(QString(), times);
    const auto showHours = [this] {
        m_hours->setText(tr("%1 h").arg(
            shortrepair::ShortRepairChecks::hours(m_start->dateTime(), m_end->dateTime()), 0, 'f',
            2));
    };
    connect(m_start, &QDateTimeEdit::dateTimeChanged, this, showHours);
    connect(m_end, &QDateTimeEdit::dateTimeChanged, this, showHours);
    showHours();
    auto *types = new QHBoxLayout;
    for (int level = 0; level < 4; ++level) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(u"cxDBLookupComboBox%1"_s.arg(level + 2));
        edit->setMaxLength(10);
        types->addWidget(edit);
        m_types[size_t(level)] = edit;
        m_checked.insert(u"TypOpr%1"_s.arg(level + 1), edit);
    }
    form->addRow(tr("typ opravy"), types);
    const bool threeWorkers =
        core::schema::ParamRow(m_context.connection).value(u"Wendrik3prac"_s).toBool();
    const std::array<QString, 3> workerNames{u"cxDBLookupComboBox1"_s, u"cxDBLookupComboBox6"_s,
                                             u"cxDBLookupComboBox7"_s};
    for (size_t i = 0; i < 3; ++i) {
        m_workers[i] = new QComboBox(this);
        m_workers[i]->setObjectName(workerNames[i]);
        form->addRow(i == 0 ? tr("pracovník") : tr("další pracovník"), m_workers[i]);
        // Workers 2 and 3 only where the installation asks for them.
        if (i > 0 && !threeWorkers)
            form->setRowVisible(m_workers[i], false);
    }
    m_description = new QPlainTextEdit(this);
    m_description->setObjectName(u"Popis"_s);
    m_description->setStyleSheet(u"color: blue; font-weight: bold;"_s);
    form->addRow(tr("popis opravy"), m_description);
    auto *reportText = new QPlainTextEdit(m_reportText, this);
    reportText->setObjectName(u"PopisHlas"_s);
    reportText->setReadOnly(true);
    form->addRow(tr("popis hlášení"), reportText);
    layout->addLayout(form);
    m_checked.insert(u"DruhUdrzby"_s, m_kind);
    m_checked.insert(u"Datum"_s, m_start);
    m_checked.insert(u"DatKonec"_s, m_end);
    m_checked.insert(u"Popis"_s, m_description);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *cancel = new QPushButton(tr("Storno"), this);
    cancel->setObjectName(u"BitBtn2"_s);
    // Esc asks as the button does; the dialog's own Esc would close at once.
    cancel->setShortcut(Qt::Key_Escape);
    connect(cancel, &QPushButton::clicked, this, &TfrmZkrOprava::BitBtn2Click);
    auto *save = new QPushButton(tr("Uložit"), this);
    save->setObjectName(u"btnUlozit"_s);
    save->setStyleSheet(u"background-color: lime;"_s);
    connect(save, &QPushButton::clicked, this, &TfrmZkrOprava::btnUlozitClick);
    buttons->addWidget(cancel);
    buttons->addWidget(save);
    layout->addLayout(buttons);
}

void TfrmZkrOprava::fillLists()
{
    core::db::Connection &db = m_context.connection;
    m_kind->addItem(QString());
    QSqlQuery kinds =
        db.exec(u"SELECT Nazev FROM StupneUdrzby WHERE TypUdr = ? ORDER BY Nazev"_s, {u"Oprava"_s});
    while (kinds.next())
        m_kind->addItem(kinds.value(0).toString());
    for (QComboBox *combo : m_workers)
        combo->addItem(QString(), QVariantList{0u, QString()});
    QSqlQuery workers = db.exec(u"SELECT OsobniCislo, Prijmeni, Jmeno, KodProfs FROM Pracovnici "
                                "ORDER BY Prijmeni, Jmeno"_s);
    while (workers.next()) {
        for (QComboBox *combo : m_workers)
            combo->addItem(workers.value(1).toString() + u' ' + workers.value(2).toString(),
                           QVariantList{workers.value(0).toUInt(), workers.value(3).toString()});
    }
}

shortrepair::ShortRepairEntry TfrmZkrOprava::entry() const
{
    shortrepair::ShortRepairEntry e = m_entry;
    e.kind = m_kind->currentText();
    e.start = m_start->dateTime();
    e.end = m_end->dateTime();
    for (size_t level = 0; level < 4; ++level)
        e.repairTypes[level] = m_types[level]->text().trimmed();
    for (size_t i = 0; i < 3; ++i) {
        const QVariantList worker = m_workers[i]->currentData().toList();
        if (worker.size() == 2)
            e.workers[i] = {worker[0].toUInt(), worker[1].toString()};
    }
    e.description = m_description->toPlainText();
    e.downtime = m_downtime->isChecked();
    return e;
}

bool TfrmZkrOprava::markGaps()
{
    const shortrepair::ShortRepairEntry e = entry();
    shortrepair::ShortRepairInput input;
    input.kind = e.kind;
    input.start = e.start;
    input.end = e.end;
    input.repairTypes = e.repairTypes;
    input.description = e.description;
    const bool typesByList =
        core::schema::ParamRow(m_context.connection).value(u"PovUdaje"_s).toBool();
    const shortrepair::ShortRepairChecks::Result result =
        shortrepair::ShortRepairChecks::check(input, typesByList, true);
    for (auto it = m_checked.begin(); it != m_checked.end(); ++it) {
        QString style = result.isMissing(it.key()) ? missingStyle : QString();
        if (it.key() == u"Popis"_s)
            style += u"color: blue; font-weight: bold;"_s;
        it.value()->setStyleSheet(style);
    }
    return !result.missing;
}

QString TfrmZkrOprava::loggedUserName() const
{
    if (!m_context.modules)
        return {};
    const int code = m_context.modules->get<core::modules::TDM>().loggedUserCode();
    return m_context.connection.scalar(u"SELECT JMENOUIS FROM Uis WHERE KODUIS = ?"_s, {code})
        .toString();
}

void TfrmZkrOprava::btnUlozitClick()
{
    if (!markGaps())
        return;
    if (core::db::SaveScope::refusesRunning(m_context.connection, m_context.prompt))
        return;
    bool saved = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        shortrepair::ShortRepairSave(m_context.connection, loggedUserName(), m_context.clock.now())
            .save(entry());
        saved = true;
    });
    if (!saved)
        return;
    m_context.prompt.message(tr("Oprava byla úspěšně zapsána."));
    accept();
}

void TfrmZkrOprava::BitBtn2Click()
{
    if (!m_context.prompt.confirm(tr("Chcete opravdu zrušit zápis o provedné opravě?")))
        return;
    QDialog::reject();
}

} // namespace maintenance::forms
