/*
 * Builds a modal form over the shared fftObjParam dataset and settles its pending edit on the way
 * out. The constructor brings the dataset into a state with one row to edit, FieldForm binds an
 * editor to each listed field, and accept or the destructor decides what becomes of the edit. The
 * dataset belongs to TDMobj and outlives the dialog, so no edit may be left open on it.
 */
#include "purchasing/forms/TfrmObjParam.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMobj.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FieldForm.h"
#include "ui/forms/ScreenServices.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace purchasing {

TfrmObjParam::TfrmObjParam(core::AppContext &context, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_param(ui::forms::dataModules(context).get<core::modules::TDMobj>().fftObjParam)
{
    setObjectName(u"TfrmObjParam"_s);
    setWindowTitle(tr("Parametry objednávky"));
    // An error here is shown and the dialog is still built, with its editors on whatever state the
    // dataset has reached.
    core::data::runShowingErrors(&context.prompt, [this] {
        if (!m_param.isActive())
            m_param.open();
        // The first edit of an empty table makes its one row.
        if (m_param.isEmpty())
            m_param.append();
    });
    auto *layout = new QVBoxLayout(this);
    using Entry = ui::forms::FieldForm::Entry;
    auto *form = new ui::forms::FieldForm(
        m_param,
        {Entry{u"Objednatel"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjParam", "Objednatel")},
         Entry{u"Provozovna"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjParam", "Provozovna")},
         Entry{u"Kontakty"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjParam", "Kontakty")},
         Entry{u"MistoVykladky"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjParam", "Místo vykládky")},
         Entry{u"BankovniSpojeni"_s,
               QT_TRANSLATE_NOOP("purchasing::TfrmObjParam", "Bankovní spojení")},
         Entry{u"ZapisOR"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjParam", "Zápis v OR")},
         Entry{u"PlatebPodm"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjParam", "Platební podmínky")},
         Entry{u"KdoPrezkum"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjParam", "Přezkoumal - Kdo")},
         Entry{u"telPrezkum1"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjParam", "Tel.1")},
         Entry{u"telPrezkum2"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjParam", "Tel.2")},
         Entry{u"Mail1"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjParam", "Mail 1")},
         Entry{u"Mail2"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjParam", "Mail 2")},
         Entry{u"MailText"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjParam", "Mail text")}},
        "purchasing::TfrmObjParam", context.prompt, this);
    layout->addWidget(form);
    auto *row = new QHBoxLayout;
    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(u"btnOK"_s);
    auto *back = new QPushButton(tr("Zpět"), this);
    back->setObjectName(u"btnZpet"_s);
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(back);
    layout->addLayout(row);
    connect(ok, &QPushButton::clicked, this, &TfrmObjParam::accept);
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmObjParam::~TfrmObjParam()
{
    // A destructor must not let an exception out, so a failing cancel is swallowed. After accept
    // has posted or cancelled there is no edit left and this does nothing.
    try {
        if (m_param.isEditing())
            m_param.cancel();
    } catch (const std::exception &) {
        // Nothing was stored.
    }
}

void TfrmObjParam::accept()
{
    // The text still in the focused editor has to reach the field first, or the tests of
    // isModified below would miss the last thing typed.
    ui::forms::FieldEditor::commitFocused();
    // An appended row that nobody touched is cancelled instead of posted: with an empty table,
    // opening and pressing OK at once gives state Insert and isModified false, so no blank row is
    // stored. A row in plain edit is posted even when unmodified. A failed post keeps the dialog
    // open with the edit still pending.
    if (!core::data::runShowingErrors(&m_context.prompt, [this] {
            if (m_param.isEditing()
                && (m_param.isModified() || m_param.state() != core::data::Dataset::State::Insert))
                m_param.post();
            else if (m_param.isEditing())
                m_param.cancel();
        }))
        return;
    QDialog::accept();
}

} // namespace purchasing
