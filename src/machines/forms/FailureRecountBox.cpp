/*
 * Recomputes the failure figures of a set of machines for a period and shows them in read-only
 * fields. A click checks the two dates, clears the old figures, asks the target callback for the
 * machines, has the user confirm, runs mtbf::FailureFigures and fills the fields. The signal
 * recomputed goes out once the run has ended, even after an error, so a listener can't take it as
 * a sign of success.
 */
#include "machines/forms/FailureRecountBox.h"

#include "core/services/forms/WaitCursor.h"
#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/ErrorDisplay.h"
#include "machines/forms/MtbfDateEdit.h"
#include "machines/mtbf/FailureFigures.h"

#include <QApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

// The shortest text of the full number, shown with the field's decimals.
void showValue(QLineEdit *field, double value, int decimals)
{
    // The text is rounded, so 12.3456 with 2 decimals reads 12.35, while the "value" property
    // keeps the unrounded number.
    field->setText(QString::number(value, 'f', decimals));
    field->setProperty("value", value);
}

} // namespace

FailureRecountBox::FailureRecountBox(core::AppContext &context, std::function<Target()> target,
                                     QWidget *parent)
    : QGroupBox(tr("Přepočet poruch"), parent)
    , m_context(context)
    , m_target(std::move(target))
{
    setObjectName(u"gbPrepocet"_s);
    auto *grid = new QGridLayout(this);
    const QDate today = context.clock.today();
    m_from = mtbfDateEdit(u"PrepOD"_s, today, this);
    m_to = mtbfDateEdit(u"PrepDO"_s, today, this);
    grid->addWidget(new QLabel(tr("od"), this), 0, 0);
    grid->addWidget(m_from, 0, 1);
    grid->addWidget(new QLabel(tr("do"), this), 0, 2);
    grid->addWidget(m_to, 0, 3);
    auto *recount = new QPushButton(tr("Přepočet"), this);
    recount->setObjectName(u"btnPrepocet"_s);
    grid->addWidget(recount, 0, 4);
    connect(recount, &QPushButton::clicked, this, &FailureRecountBox::btnPrepocetClick);

    m_failureHours = resultField(u"eDobaPoruchCelkem"_s);
    m_intensity = resultField(u"eIntenzitaPoruch"_s);
    m_mtbf = resultField(u"eMTBF"_s);
    m_mtbfMinutes = resultField(u"eMTBFmin"_s);
    m_mttr = resultField(u"eMTTR"_s);
    grid->addWidget(new QLabel(tr("Doba poruch:  "), this), 1, 0);
    grid->addWidget(m_failureHours, 1, 1);
    grid->addWidget(new QLabel(tr("Intenzita poruch: "), this), 1, 2);
    grid->addWidget(m_intensity, 1, 3);
    grid->addWidget(new QLabel(tr("MTBF: "), this), 2, 0);
    grid->addWidget(m_mtbf, 2, 1);
    auto *minutes = new QHBoxLayout;
    minutes->addWidget(new QLabel(u"("_s, this));
    minutes->addWidget(m_mtbfMinutes);
    minutes->addWidget(new QLabel(u")"_s, this));
    grid->addLayout(minutes, 2, 2, 1, 2);
    grid->addWidget(new QLabel(tr("MTTR: "), this), 3, 0);
    grid->addWidget(m_mttr, 3, 1);
}

QLineEdit *FailureRecountBox::resultField(const QString &name)
{
    auto *field = new QLineEdit(this);
    field->setObjectName(name);
    field->setReadOnly(true);
    field->setAlignment(Qt::AlignRight);
    return field;
}

void FailureRecountBox::clearResults()
{
    for (QLineEdit *field : {m_failureHours, m_intensity, m_mtbf, m_mtbfMinutes, m_mttr}) {
        field->clear();
        // An invalid QVariant removes the dynamic property, so a reader finds no value instead of
        // the last result.
        field->setProperty("value", QVariant());
    }
}

void FailureRecountBox::btnPrepocetClick()
{
    // The hint holds the number of failures and clearResults leaves it alone, so it is reset here,
    // ahead of every early return.
    m_mttr->setToolTip(u"0"_s);
    const QDate from = mtbfDate(m_from);
    const QDate to = mtbfDate(m_to);
    // A period of one day (from equal to to) passes; a reversed or incomplete one ends here with
    // the old figures still shown.
    if (!from.isValid() || !to.isValid() || from > to)
        return;
    clearResults();
    // Asked after clearing, so an unsettled or empty target leaves blank fields, not the figures
    // of another machine.
    const Target target = m_target();
    if (!target.settled || target.machines.isEmpty())
        return;
    if (!m_context.prompt.confirm(
            target.questionPrefix + tr("Opravdu přepočítat dobu poruch za období") + u"\n"_s
            + tr("od ") + mtbfDateText(from) + tr(" do ") + mtbfDateText(to) + u" ?"_s))
        return;
    std::optional<mtbf::Figures> figures;
    bool ran = false;
    {
        // The block ends the wait cursor before the signal's receivers run and the closing message
        // appears.
        core::services::WaitCursor wait;
        ran = core::data::runShowingErrors(&m_context.prompt, [&] {
            figures =
                mtbf::FailureFigures(m_context.connection).recompute(target.machines, from, to);
        });
    }
    Q_EMIT recomputed();
    if (!ran || !figures)
        return;
    showValue(m_failureHours, figures->failureHours, 2);
    showValue(m_intensity, figures->intensity, 4);
    showValue(m_mtbf, figures->mtbfHours, 4);
    showValue(m_mtbfMinutes, figures->mtbfMinutes, 4);
    // Without an MTTR the field stays blank and its hint keeps the 0 set at the start.
    if (figures->mttrHours) {
        showValue(m_mttr, *figures->mttrHours, 4);
        m_mttr->setToolTip(QString::number(figures->failures));
    }
    m_context.prompt.message(tr("Přepočet úspěšně ukončen."));
}

} // namespace machines
