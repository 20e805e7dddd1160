/*
 * Lays out a small tool window with three read-only fields and a percentage bar, and refreshes
 * them from a plain call. The caller's work and the window share one thread, so each step() has to
 * hand control to the event loop for a moment.
 */
#include "shell/forms/TfrmJazMutUpgrade.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

#include <cmath>

namespace shell {

TfrmJazMutUpgrade::TfrmJazMutUpgrade(const QString &caption, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowMinMaxButtonsHint)
    , m_file(new QLineEdit(this))
    , m_step(new QLineEdit(this))
    , m_total(new QLineEdit(this))
    , m_bar(new QProgressBar(this))
{
    setWindowTitle(caption);
    for (QLineEdit *edit : {m_file, m_step, m_total})
        edit->setReadOnly(true);
    QFont bold = m_file->font();
    bold.setBold(true);
    m_file->setFont(bold);
    m_bar->setRange(0, 100);
    m_bar->setFormat(tr("probíhá výpočet") + QStringLiteral(" %p%"));
    m_bar->setStyleSheet(QStringLiteral("QProgressBar { background: #ccffcc; }"));

    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Table:"), this), 0, 0);
    layout->addWidget(m_file, 0, 1, 1, 3);
    layout->addWidget(m_step, 1, 1);
    layout->addWidget(new QLabel(QStringLiteral("/"), this), 1, 2);
    layout->addWidget(m_total, 1, 3);
    layout->addWidget(m_bar, 2, 0, 1, 4);
    resize(380, 120);
}

void TfrmJazMutUpgrade::step(const QString &table, int number, int total)
{
    m_file->setText(table);
    m_step->setText(QString::number(number));
    m_total->setText(QString::number(total));
    // Step 3 of 8 gives 37.5 and shows 38; a total of 0 shows 0 instead of dividing by it.
    m_bar->setValue(total > 0 ? int(std::lround(100.0 * number / total)) : 0);
    // Repaints while the work holds the thread; clicks and keys wait, so they can't start
    // something else halfway through.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace shell
