/*
 * Edits the export's folder, start day and two times of day. The folder is written whenever it has
 * changed, the day and the times when OK reaches accept(). The lowest value of a date or time
 * editor stands for "not set": the constructor puts it in for an invalid value and accept() turns
 * it back into a null one.
 */
#include "maintenance/registers/forms/TfrmExpProstoj.h"

#include "core/data/ErrorDisplay.h"
#include "maintenance/registers/DowntimeExportSettings.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>

using namespace Qt::StringLiterals;

namespace maintenance {

TfrmExpProstoj::TfrmExpProstoj(registers::DowntimeExportSettings &settings, core::Prompt &prompt,
                               QWidget *parent)
    : QDialog(parent)
    , m_settings(settings)
    , m_prompt(prompt)
    , m_folder(new QLineEdit(this))
    , m_from(new QDateEdit(this))
    , m_first(new QTimeEdit(this))
    , m_second(new QTimeEdit(this))
{
    setObjectName(u"TfrmExpProstoj"_s);
    setWindowTitle(tr("Export - automatický"));
    const registers::DowntimeExportSettings::Values values = settings.read();
    // The folder as last stored; storeFolder() compares with it to skip needless writes.
    m_stored = values.folder;
    m_folder->setObjectName(u"cesta"_s);
    m_folder->setText(values.folder);
    auto *browse = new QPushButton(u"..."_s, this);
    browse->setObjectName(u"btnCesta"_s);
    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folder, 1);
    folderRow->addWidget(browse);
    m_from->setObjectName(u"prostojeOd"_s);
    m_from->setCalendarPopup(true);
    // Shown in place of the lowest date. It has to be a space, because Qt takes an empty text as
    // no special text at all.
    m_from->setSpecialValueText(u" "_s);
    // accept() compares with this minimum to recognise a day that is not set.
    m_from->setMinimumDate(QDate(1899, 12, 30));
    m_from->setDate(values.from.isValid() ? values.from : m_from->minimumDate());
    for (QTimeEdit *time : {m_first, m_second}) {
        time->setDisplayFormat(u"HH:mm"_s);
        time->setSpecialValueText(u" "_s);
    }
    m_first->setObjectName(u"cas1"_s);
    m_second->setObjectName(u"cas2"_s);
    // A time not set shows blank at the lowest value.
    m_first->setTime(values.first.isValid() ? values.first : QTime(0, 0));
    m_second->setTime(values.second.isValid() ? values.second : QTime(0, 0));
    auto *form = new QFormLayout(this);
    form->addRow(tr("cesta"), folderRow);
    form->addRow(tr("prostoje od"), m_from);
    form->addRow(tr("čas1"), m_first);
    form->addRow(tr("čas2"), m_second);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(u"btnOK"_s);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmExpProstoj::accept);
    connect(browse, &QPushButton::clicked, this, &TfrmExpProstoj::browse);
    // Fires on Enter and when the field loses focus, so a typed path is stored without OK.
    connect(m_folder, &QLineEdit::editingFinished, this, &TfrmExpProstoj::storeFolder);
}

void TfrmExpProstoj::browse()
{
    const QString chosen = QFileDialog::getExistingDirectory(this, tr("cesta"), m_folder->text(),
                                                             QFileDialog::ShowDirsOnly);
    // Empty when the choice was cancelled; the folder then stays as it was.
    if (chosen.isEmpty())
        return;
    m_folder->setText(chosen);
    storeFolder();
}

void TfrmExpProstoj::storeFolder()
{
    // Reached from browse(), from the end of editing and from accept(), so one change may lead
    // here twice; the second call ends here.
    if (m_folder->text() == m_stored)
        return;
    // Moved on after a successful write only, so a failed one is tried again at the next call.
    if (core::data::runShowingErrors(&m_prompt,
                                     [this] { m_settings.storeFolder(m_folder->text()); }))
        m_stored = m_folder->text();
}

void TfrmExpProstoj::accept()
{
    // Picks up a folder text that has not been stored yet.
    storeFolder();
    // 06:30 passes unchanged, while 00:00 becomes a null time, so midnight counts as not set.
    const auto unset = [](const QTime &time) { return time == QTime(0, 0) ? QTime() : time; };
    // If the write fails, the dialog stays open with the entries in place.
    if (core::data::runShowingErrors(&m_prompt, [&] {
            m_settings.storeDayAndTimes(m_from->date() == m_from->minimumDate() ? QDate()
                                                                                : m_from->date(),
                                        unset(m_first->time()), unset(m_second->time()));
        }))
        QDialog::accept();
}

} // namespace maintenance
