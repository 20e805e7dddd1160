/*
 * Shows whether a backup was found and edits the settings of that check. The check runs inside the
 * constructor, because the folder, weekdays, start-up flag and verdict shown are all read from it.
 * A folder change goes to the check object at once, while the weekday and start-up boxes are
 * copied back when OK is pressed, just before saving.
 */
#include "admin/directory/forms/TfrmZaloha.h"

#include "core/data/ErrorDisplay.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace admin::directory {

TfrmZaloha::TfrmZaloha(core::db::Connection &connection, const core::Clock &clock,
                       core::Prompt &prompt, int kodUis, QWidget *owner)
    : QDialog(owner)
    , m_check(connection, clock, prompt, kodUis)
    , m_prompt(prompt)
    , m_folder(new QLineEdit(this))
    , m_files(new QListWidget(this))
    , m_missing(new QLabel(tr("nezálohováno!"), this))
    , m_ok(new QLabel(tr("OK!"), this))
    , m_atStart(new QCheckBox(tr("Kontrolovat zálohování při spuštění programu"), this))
    , m_okButton(new QPushButton(tr("OK"), this))
{
    setObjectName(QStringLiteral("TfrmZaloha"));
    setWindowTitle(tr("Kontrola zálohování"));
    auto *layout = new QVBoxLayout(this);

    layout->addWidget(new QLabel(tr("Cesta k adresáři zálohy"), this));
    auto *folderRow = new QHBoxLayout;
    auto *browse = new QToolButton(this);
    browse->setText(QStringLiteral("..."));
    folderRow->addWidget(m_folder);
    folderRow->addWidget(browse);
    layout->addLayout(folderRow);

    auto *daysBox = new QGroupBox(tr("záloha prováděná ve dnech"), this);
    auto *daysRow = new QHBoxLayout(daysBox);
    // Index 0 is Monday and 6 is Sunday, the same order as the check object's weekdays. The macro
    // marks the texts for translation; tr() in the loop looks them up.
    const std::array<const char *, 7> dayNames{
        QT_TR_NOOP("Po"), QT_TR_NOOP("Út"), QT_TR_NOOP("St"), QT_TR_NOOP("Čt"),
        QT_TR_NOOP("Pá"), QT_TR_NOOP("So"), QT_TR_NOOP("Ne")};
    for (int day = 0; day < 7; ++day) {
        m_days[day] = new QCheckBox(tr(dayNames[day]), daysBox);
        daysRow->addWidget(m_days[day]);
    }
    layout->addWidget(daysBox);
    layout->addWidget(m_atStart);

    layout->addWidget(new QLabel(tr("Soubory zálohy"), this));
    layout->addWidget(m_files);
    QFont status = font();
    status.setBold(true);
    m_missing->setFont(status);
    m_missing->setStyleSheet(QStringLiteral("color: red"));
    m_ok->setFont(status);
    m_ok->setStyleSheet(QStringLiteral("color: green"));
    layout->addWidget(m_missing);
    layout->addWidget(m_ok);

    auto *buttons = new QHBoxLayout;
    auto *back = new QPushButton(tr("Zpět"), this);
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(back);
    layout->addLayout(buttons);

    // Set before check() runs, so the check already has a way to sound.
    m_check.beep = [] { QApplication::beep(); };
    m_check.check();
    m_folder->setText(m_check.folder());
    for (int day = 0; day < 7; ++day)
        m_days[day]->setChecked(m_check.weekdays[day]);
    m_atStart->setChecked(m_check.checkAtStart);
    // Exactly one of the two labels is made visible, from the verdict of the check above.
    m_missing->setVisible(!m_check.found());
    m_ok->setVisible(m_check.found());
    showFiles();

    // textEdited fires for typing and not for setText(), so filling the field above does not set
    // the folder again. The list is reread even after an error, from the folder the check object
    // then holds.
    connect(m_folder, &QLineEdit::textEdited, this, [this](const QString &path) {
        core::data::runShowingErrors(&m_prompt, [&] { m_check.setFolder(path); });
        showFiles();
    });
    connect(browse, &QToolButton::clicked, this, [this] {
        const QString path = QFileDialog::getExistingDirectory(this, {}, m_folder->text());
        // An empty path means the folder choice was cancelled; the present folder stays.
        if (path.isEmpty())
            return;
        m_folder->setText(path);
        // setText() does not emit textEdited, so it is emitted by hand and a chosen folder takes
        // the same path as a typed one.
        Q_EMIT m_folder->textEdited(path);
    });
    connect(m_okButton, &QPushButton::clicked, this, [this] {
        for (int day = 0; day < 7; ++day)
            m_check.weekdays[day] = m_days[day]->isChecked();
        m_check.checkAtStart = m_atStart->isChecked();
        // A failed save leaves the dialog open with what the user entered.
        if (core::data::runShowingErrors(&m_prompt, [this] { m_check.save(); }))
            accept();
    });
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmZaloha::showFiles()
{
    // addItems() appends, so without clearing, the former folder's files would stay listed.
    m_files->clear();
    m_files->addItems(BackupCheck::zipFiles(m_check.folder()));
}

} // namespace admin::directory
