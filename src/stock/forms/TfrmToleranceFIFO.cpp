/*
 * Edits two fields of the module's shared settings row through editors bound straight to the
 * dataset, so a change lives in the dataset's edit state while the dialog is open. Accept posts
 * that change, and done cancels whatever is still unposted when the dialog ends in another way.
 */
#include "stock/forms/TfrmToleranceFIFO.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/ScreenServices.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace stock {

namespace {

core::data::TableDataset &settingsRow(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>().fftParam;
}

} // namespace

TfrmToleranceFIFO::TfrmToleranceFIFO(core::AppContext &context, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
{
    setObjectName(u"frmToleranceFIFO"_s);
    setWindowTitle(tr("FIFO konzistence"));
    core::data::TableDataset &param = settingsRow(context);
    // An open dataset is read again so that the editors start from the stored values.
    param.isActive() ? param.refresh() : param.open();
    auto *form = new QFormLayout;
    for (const auto &[field, caption] :
         {std::pair{u"BeznaTolerMezFIFOkonzist"_s, tr("Běžná toleranční mez")},
          std::pair{u"ExtraTolerMezFIFOkonzist"_s, tr("Extra toleranční mez")}}) {
        auto *editor = new ui::forms::FieldEditor(param[field], context.prompt, this);
        editor->setObjectName(field);
        auto *label = new QLabel(caption, this);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        editor->setFont(bold);
        form->addRow(label, editor);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(u"BitBtn1"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmToleranceFIFO::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmToleranceFIFO::accept()
{
    // Must come before the state check: text still held by the focused editor has to reach the row
    // first, or the row could look unedited and the post be skipped.
    ui::forms::FieldEditor::commitFocused();
    core::data::TableDataset &param = settingsRow(m_context);
    // A failed post leaves the dialog open with the row still in edit. In Browse state there is
    // nothing to write.
    if (!core::data::runShowingErrors(&m_context.prompt, [&] {
            if (param.state() != core::data::Dataset::State::Browse)
                param.post();
        }))
        return;
    QDialog::accept();
}

void TfrmToleranceFIFO::done(int result)
{
    // Closed without OK: what was typed is dropped.
    core::data::TableDataset &param = settingsRow(m_context);
    // QDialog::accept also ends here, with Accepted, so the result is tested first.
    if (result != Accepted && param.state() != core::data::Dataset::State::Browse)
        param.cancel();
    QDialog::done(result);
}

} // namespace stock
