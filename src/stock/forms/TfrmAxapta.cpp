/*
 * Asks for a month and year or for an earlier batch number, and exports the stock documents'
 * accounting batch to a CSV file. OK leads through accept() to exportBatch(), which counts the
 * documents, asks for the file, writes the batch, prints the check lists and reports the result.
 * The file question goes through the replaceable chooseFile function, where an empty path means
 * cancelled.
 */
#include "stock/forms/TfrmAxapta.h"

#include "core/services/forms/WaitCursor.h"
#include "stock/exchange/AccountingBatchExport.h"
#include "stock/forms/AxaptaPrints.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/ErrorDisplay.h"
#include "core/db/Connection.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace stock {

TfrmAxapta::TfrmAxapta(core::AppContext &context, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_newBatch(new QRadioButton(tr("Výběr"), this))
    , m_repeat(new QRadioButton(tr("Opakovaný export"), this))
    , m_month(new QComboBox(this))
    , m_year(new QComboBox(this))
    , m_batch(new QSpinBox(this))
{
    setObjectName(u"frmAxapta"_s);
    setWindowTitle(tr("Výběr"));
    m_newBatch->setObjectName(u"RadioButton1"_s);
    m_repeat->setObjectName(u"RadioButton2"_s);
    m_month->setObjectName(u"cbMesic"_s);
    m_year->setObjectName(u"cbRok"_s);
    m_batch->setObjectName(u"seDavka"_s);
    // The text is padded to two digits while the item data keeps the plain number: March reads
    // "03" and exports as 3.
    for (int month = 1; month <= 12; ++month)
        m_month->addItem(u"%1"_s.arg(month, 2, 10, QChar(u'0')), month);
    for (int year = 2006; year <= 2030; ++year)
        m_year->addItem(QString::number(year), year);
    const QDate today = context.clock.now().date();
    // Months fill the list from index 0, so March (3) is index 2; the year is found by its item
    // data instead.
    m_month->setCurrentIndex(today.month() - 1);
    m_year->setCurrentIndex(m_year->findData(today.year()));
    // Must come before setValue, which clamps to the range: under the spin box's default maximum
    // of 99, batch 150 would turn into 99.
    m_batch->setRange(0, 65535);
    const int next = context.connection.scalar(u"SELECT NewCisDavkyE FROM Param"_s).toInt();
    // Proposes the number before the next one to be given: 8 in Param offers 7, while 1, 0 or no
    // value offers 0.
    m_batch->setValue(next > 1 ? next - 1 : 0);
    // Both radio buttons have the dialog as parent, so Qt makes them exclusive and exportBatch
    // needs to read only m_repeat.
    m_newBatch->setChecked(true);

    auto *form = new QFormLayout;
    form->addRow(m_newBatch);
    form->addRow(tr("Měsíc"), m_month);
    form->addRow(tr("Rok"), m_year);
    form->addRow(m_repeat);
    form->addRow(m_batch);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(QDialogButtonBox::Ok);
    ok->setObjectName(u"BitBtn1"_s);
    QPushButton *back = buttons->addButton(tr("Zpět"), QDialogButtonBox::RejectRole);
    back->setObjectName(u"BitBtn2"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmAxapta::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmAxapta::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    chooseFile = [this](const QString &proposed) {
        // The default extension: a name typed without one still ends in ".csv".
        QFileDialog dialog(this, tr("Uložit soubor CSV"), proposed, u"csv (*.csv)"_s);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(u"csv"_s);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
}

void TfrmAxapta::accept()
{
    // A return inside exportBatch ends just the export; the dialog closes as accepted afterwards,
    // also when the file question was cancelled.
    exportBatch();
    QDialog::accept();
}

void TfrmAxapta::exportBatch()
{
    exchange::AccountingBatchExport::Request request;
    request.repeat = m_repeat->isChecked();
    request.month = m_month->currentData().toInt();
    request.year = m_year->currentData().toInt();
    request.batch = m_batch->value();
    exchange::AccountingBatchExport batch(m_context.connection);
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // Optional, so that the wait cursor can be taken off for the file dialog and put back for
        // the export.
        std::optional<core::services::WaitCursor> wait;
        wait.emplace();
        // With no documents for the request the export ends here, before a file is asked for.
        if (batch.documentCount(request) == 0)
            return;
        // Asked before the batch's transaction starts.
        wait.reset();
        const QString path = chooseFile(QDir::current().filePath(u"ExUctSkl.csv"_s));
        wait.emplace();
        if (path.isEmpty()) {
            m_context.prompt.warning(tr("Export zrušen, dávka nebyla zapsána."));
            return;
        }
        std::optional<exchange::AccountingBatchExport::Outcome> outcome;
        // Only the file error is caught here, to name the path and the cause; other exceptions
        // travel on to runShowingErrors. Past this block outcome is set, as the catch returns.
        try {
            outcome = batch.run(request, path);
        } catch (const exchange::AccountingBatchExport::FileError &failure) {
            m_context.prompt.error(
                tr("Soubor %1 nelze zapsat (%2). Dávka nebyla zapsána.")
                    .arg(QDir::toNativeSeparators(path), QString::fromStdString(failure.what())));
            return;
        }
        // The check prints of the recorded batch, to the preview.
        AxaptaPrints(m_context).print(outcome->batch);
        // The number comes from the outcome, not from the spin box, which matters for a new batch,
        // whose number the user did not enter.
        m_context.prompt.message(tr("Dávka č. %1 exportována: dokladů %2, řádků %3.")
                                     .arg(outcome->batch)
                                     .arg(outcome->documents)
                                     .arg(outcome->rows));
    });
}

} // namespace stock
