#include "stock/forms/EntryLines.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>

#include "stock/IssueDocument.h"
#include "stock/ScannerInput.h"
#include "stock/forms/StockPrints.h"
#include "stock/forms/TfrmCisSklUmist.h"
#include "stock/forms/TfrmVyberDrP.h"
#include "stock/labels/StockLabels.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMsklad.h"
#include "reporting/forms/ReportingServices.h"
#include "ui/forms/ScreenServices.h"

using namespace Qt::StringLiterals;

namespace stock {

namespace {

core::modules::TDMsklad &stockModule(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMsklad>();
}

} // namespace

QPlainTextEdit *addScannerField(QHBoxLayout &row, const QString &objectName, QWidget *form)
{
    auto *field = new QPlainTextEdit(form);
    field->setObjectName(objectName);
    field->setMaximumSize(180, 40);
    field->installEventFilter(form);
    row.addWidget(field);
    return field;
}

EntryLines::EntryLines(core::AppContext &context, IssueDocument &document, QString zn,
                       QString quantity, QWidget *owner)
    : m_context(context)
    , m_document(document)
    , m_zn(std::move(zn))
    , m_quantity(std::move(quantity))
    , m_owner(owner)
{
}

bool EntryLines::postPending()
{
    core::data::TableDataset &lines = stockModule(m_context).fftSklDokR;
    return core::data::runShowingErrors(&m_context.prompt, [&lines] {
        if (lines.isEditing())
            lines.post();
    });
}

void EntryLines::editLine()
{
    core::data::TableDataset &lines = stockModule(m_context).fftSklDokR;
    if (!lines.isEditing())
        lines.isEmpty() ? lines.append() : lines.edit();
}

bool EntryLines::chooseKind()
{
    core::modules::TDMsklad &stock = stockModule(m_context);
    const QString current = stock.fftSklDokH[u"DrP"_s].asString();
    TfrmVyberDrP picker(stock, m_zn, m_context.prompt, m_owner);
    picker.positionOn(current.isEmpty() ? QVariant() : QVariant(current));
    if (picker.exec() != QDialog::Accepted || stock.fftDruhyPoh.isEmpty())
        return false;
    const QString zn = stock.fftDruhyPoh[u"Zn"_s].asString();
    const QString drP = stock.fftDruhyPoh[u"DrP"_s].asString();
    return core::data::runShowingErrors(&m_context.prompt, [&] { m_document.takeKind(zn, drP); });
}

void EntryLines::chooseLocation(const QString &field, const QString &store)
{
    core::data::TableDataset &lines = stockModule(m_context).fftSklDokR;
    std::unique_ptr<TfrmCisSklUmist> picker;
    if (!core::data::runShowingErrors(&m_context.prompt, [&] {
            picker.reset(TfrmCisSklUmist::picker(
                m_context, store, lines.isEmpty() ? QVariant() : lines[field].value(), m_owner));
        }))
        return;
    if (picker->exec() != QDialog::Accepted || picker->chosenCode().isEmpty())
        return;
    const QString code = picker->chosenCode();
    picker.reset();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        editLine();
        lines[field] = code;
        lines.post();
    });
}

bool EntryLines::scan(const QString &text)
{
    ScannerInput input(stockModule(m_context).fftSklDokR, m_quantity);
    bool found = false;
    core::data::runShowingErrors(&m_context.prompt, [&] { found = input.scan(text); });
    return found;
}

bool EntryLines::endsCode(int key)
{
    const bool endedByEnter =
        m_context.connection
            .scalar(u"SELECT JeSnimacEnter FROM UisParam WHERE KodUIS = ?"_s,
                    {ui::forms::dataModules(m_context).get<core::modules::TDM>().loggedUserCode()})
            .toBool();
    return ScannerInput::ends(key, endedByEnter);
}

void EntryLines::printUnfixed()
{
    if (!postPending() || stockModule(m_context).fftSklDokR.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        StockPrints(m_context, reporting::printsOf(m_context)).document(m_document.number(), false);
    });
}

void EntryLines::printLabels()
{
    if (!postPending() || stockModule(m_context).fftSklDokR.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        StockPrints(m_context, reporting::printsOf(m_context))
            .documentLabels(labels::StockLabels(m_context.connection)
                                .ofDocument({m_document.number(), m_zn, m_document.store()}));
    });
}

void EntryLines::reread()
{
    core::modules::TDMsklad &stock = stockModule(m_context);
    core::data::runShowingErrors(&m_context.prompt, [&stock] {
        stock.fftSklDokH.refresh();
        for (core::data::TableDataset *levels : {&stock.fftSkladStav, &stock.fftSkladStavAll})
            if (levels->isActive())
                levels->refresh();
    });
}

} // namespace stock
