/*
 * Builds the part shared by shop-floor panels in a three-column grid: title and close button in
 * row 0, the worker's line in row 1, the card reader's field in row 2 and the log-off button in
 * row 3. This object and its widgets are children of the panel and go with it. A card's text lands
 * in the reader's field and its Enter leaves as readerEntered(). showWorker() then displays an
 * identity and switches the buttons that addAction() collected.
 */
#include "maintenance/forms/WorkPanelControls.h"

#include "maintenance/workpanel/WorkerIdentity.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace maintenance {

WorkPanelControls::WorkPanelControls(QFrame &panel, const QString &title, bool logOffShown)
    : QObject(&panel)
{
    m_grid = new QGridLayout(&panel);
    auto *caption = new QLabel(title, &panel);
    caption->setObjectName(u"LMDDockLabel2"_s);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    auto *close = new QPushButton(
        QCoreApplication::translate("maintenance::TfrmVicedenniUdrPanel", "X"), &panel);
    close->setObjectName(u"Label1"_s);
    close->setFlat(true);
    close->setFixedWidth(24);
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, &panel, &QWidget::close);
    m_grid->addWidget(caption, 0, 0, 1, 2);
    m_grid->addWidget(close, 0, 2, Qt::AlignRight);
    m_worker = new QLabel(&panel);
    m_worker->setObjectName(u"lPracovnik"_s);
    m_grid->addWidget(m_worker, 1, 0, 1, 3);
    m_reader = new QLineEdit(&panel);
    m_reader->setObjectName(u"MemoSnimacHlaseni"_s);
    // Longer input is cut at the length WorkerIdentity accepts, and the password echo keeps the
    // card's text off the screen.
    m_reader->setMaxLength(workpanel::WorkerIdentity::maxCardText);
    m_reader->setEchoMode(QLineEdit::Password);
    // The filter sees a key before the field does, which lets eventFilter() take the Enter away.
    m_reader->installEventFilter(this);
    m_grid->addWidget(m_reader, 2, 0, 1, 3);
    m_logOff = new QPushButton(QCoreApplication::translate("maintenance::TfrmVicedenniUdrPanel",
                                                           "RFID (přihlášení / odhlášení "
                                                           "pracovníka)"),
                               &panel);
    m_logOff->setObjectName(u"btnRFID"_s);
    m_logOff->setVisible(logOffShown);
    // The reader's Enter identifies; inside a dialog it must press no button.
    m_logOff->setAutoDefault(false);
    m_grid->addWidget(m_logOff, 3, 0, 1, 3);
}

QPushButton *WorkPanelControls::addAction(const QString &name, const QString &caption, int row,
                                          int column)
{
    // The panel is reached through the reader's parent. Rows 0 to 3 are taken by the constructor.
    // The enabled state is set only in showWorker(), so that has to run after the buttons are
    // added.
    auto *button = new QPushButton(caption, m_reader->parentWidget());
    button->setObjectName(name);
    button->setMinimumHeight(36);
    button->setAutoDefault(false);
    m_grid->addWidget(button, row, column);
    m_actions.push_back(button);
    return button;
}

void WorkPanelControls::showWorker(const workpanel::WorkerIdentity &identity)
{
    const bool identified = identity.identified();
    m_worker->setText(identity.label());
    m_worker->setStyleSheet(identified ? u"color: palette(highlight); font-weight: bold;"_s
                                       : u"color: red; font-weight: bold;"_s);
    // The log-off button is not in m_actions and stays usable while nobody is identified.
    for (QPushButton *button : m_actions)
        button->setEnabled(identified);
}

void WorkPanelControls::readyReader()
{
    // Without the clearing, the next card's text would be appended to the previous one.
    m_reader->clear();
    m_reader->setFocus();
}

bool WorkPanelControls::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_reader && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Return is the main key and Enter the keypad's. Both are swallowed, other keys go on to
        // the field.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Q_EMIT readerEntered();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace maintenance
