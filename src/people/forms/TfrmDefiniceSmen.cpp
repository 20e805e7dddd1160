/*
 * Builds the dialog for the start, end and colours of the shifts, all kept in one row of a dataset
 * that TDM owns. The constructor makes sure the row exists, reads it once for the colours and
 * binds the time editors straight to its fields. The two kinds of control store differently: a
 * time change queues a post for the next turn of the event loop, a picked colour is written and
 * posted at once. Whichever way the dialog ends, done posts what is still being edited and then
 * closes the shared dataset.
 */
#include "people/forms/TfrmDefiniceSmen.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "people/time/ShiftDefinitions.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/StoredColourCombo.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace people {

using time::ShiftDefinitions;

TfrmDefiniceSmen::TfrmDefiniceSmen(core::AppContext &context, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_definitions(ui::forms::dataModules(context).get<core::modules::TDM>().nxDefiniceSmen)
{
    setObjectName(u"TfrmDefiniceSmen"_s);
    setWindowTitle(tr("Definice směn"));
    // Must come before the read below and before the editors take their fields, as both expect the
    // row to be there. An error is shown and the dialog is still built.
    core::data::runShowingErrors(&context.prompt,
                                 [this] { ShiftDefinitions::ensureRow(m_definitions); });
    const ShiftDefinitions shifts = ShiftDefinitions::read(m_definitions);

    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Směna"), this), 0, 0, 1, 2);
    grid->addWidget(new QLabel(tr("Font"), this), 0, 6);
    for (int n = 1; n <= ShiftDefinitions::shiftCount; ++n) {
        auto *number = new QLabel(QString::number(n), this);
        QFont bold = number->font();
        bold.setBold(true);
        number->setFont(bold);
        grid->addWidget(number, n, 0);
        const QString shift = QString::number(n);
        // Start first, then end: timeEditor counts on this order in m_times, as colourPicker does
        // on background before font.
        for (const bool end : {false, true}) {
            core::data::Field &field =
                m_definitions[u"Smena"_s + shift + (end ? u"do"_s : u"od"_s)];
            auto *editor = new ui::forms::FieldEditor(field, context.prompt, this);
            // Numbers the editors through all shifts: shift 1 has 1 and 2, the start of shift 3 is
            // 2 * 3 - 1 = 5 and its end 6.
            editor->setObjectName(u"cxDBTimeEdit"_s + QString::number(2 * n - (end ? 0 : 1)));
            m_subscriptions.push_back(
                field.onChange.attach([this](core::data::Field &) { postPending(); }));
            grid->addWidget(editor, n, end ? 3 : 1);
            m_times.push_back(editor);
        }
        grid->addWidget(new QLabel(u"-"_s, this), n, 2);
        const ShiftDefinitions::Shift colours = *shifts.shift(n);
        for (const bool font : {false, true}) {
            const QString name = u"Color"_s + shift + (font ? u"F"_s : QString());
            auto *picker = new ui::forms::StoredColourCombo(this);
            picker->setObjectName(name);
            picker->setStoredColour(font ? colours.font : colours.background);
            connect(picker, &ui::forms::StoredColourCombo::colourChosen, this,
                    [this, name](qint32 value) { storeColour(name, value); });
            grid->addWidget(picker, n, font ? 6 : 5);
            m_colours.push_back(picker);
        }
    }
    layout->addLayout(grid);
    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(u"btnOK"_s);
    // Enter in a time editor stores the time; it does not close the dialog.
    ok->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignRight);
    setFixedSize(sizeHint());
}

TfrmDefiniceSmen::~TfrmDefiniceSmen() = default;

ui::forms::FieldEditor *TfrmDefiniceSmen::timeEditor(int shift, bool end) const
{
    // Two entries per shift: the end of shift 3 is 2 * (3 - 1) + 1 = 5. A shift outside the range
    // makes at() throw, 0 too, as the negative index turns into a huge size_t.
    return m_times.at(size_t(2 * (shift - 1) + (end ? 1 : 0)));
}

ui::forms::StoredColourCombo *TfrmDefiniceSmen::colourPicker(int shift, bool font) const
{
    return m_colours.at(size_t(2 * (shift - 1) + (font ? 1 : 0)));
}

// A time is posted once its editor has written it, not from inside the write.
void TfrmDefiniceSmen::postPending()
{
    if (m_postQueued)
        return;
    // Several changes before the timer fires share one post. The flag is cleared before posting,
    // so a change made by the post itself can queue another.
    m_postQueued = true;
    // With this as the context object, the call is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, this, [this] {
        m_postQueued = false;
        core::data::runShowingErrors(&m_context.prompt, [this] {
            if (m_definitions.isEditing())
                m_definitions.post();
        });
    });
}

void TfrmDefiniceSmen::storeColour(const QString &field, qint32 value)
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // When a time is still being edited, the colour joins that edit and one post stores both;
        // the queued post then finds nothing to do.
        if (!m_definitions.isEditing())
            m_definitions.edit();
        m_definitions[field].setValue(value);
        m_definitions.post();
    });
}

void TfrmDefiniceSmen::accept()
{
    // A time still being typed has to reach its field first, because QDialog::accept calls done,
    // which posts and closes the dataset.
    ui::forms::FieldEditor::commitFocused();
    QDialog::accept();
}

void TfrmDefiniceSmen::done(int result)
{
    // Escape and the window's close button come here as well, so leaving that way stores a pending
    // edit rather than dropping it. The post has to precede the close.
    core::data::runShowingErrors(&m_context.prompt, [this] {
        if (m_definitions.isEditing())
            m_definitions.post();
    });
    m_definitions.close();
    QDialog::done(result);
}

} // namespace people
