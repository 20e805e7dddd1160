/*
 * Builds the login form and reports the user's actions as signals; it checks no name or password
 * itself. "OK" and Return in the password field both end in loginRequested(), and the accessors
 * give a listener the fields to read. showError() puts a message under the button. The translated
 * texts are set in retranslate(), which serves both the constructor and a later language change.
 */
#include "handheld/shell/forms/LoginPage.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>

namespace handheld::shell {

namespace {

// An eye drawn here rather than a character, which a device's fonts may lack;
// struck through while the password shows.
QIcon eyeIcon()
{
    QIcon icon;
    // One picture for each state of a checkable button: Off, plain, while unchecked and On, struck
    // through, while checked. The button then swaps them without further code.
    for (const bool shown : {false, true}) {
        QPixmap pixmap(48, 48);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 3));
        QPainterPath lids;
        lids.moveTo(4, 24);
        // A quadratic curve reaches only halfway to its control point: the upper lid peaks at y =
        // 14 and the lower one at y = 34. The pupil, from 18 to 30, fits between them.
        lids.quadTo(24, 4, 44, 24);
        lids.quadTo(24, 44, 4, 24);
        painter.drawPath(lids);
        painter.setBrush(Qt::black);
        painter.drawEllipse(QPointF(24, 24), 6, 6);
        if (shown)
            painter.drawLine(8, 40, 40, 8);
        // Painting has to end before the pixmap is handed to the icon.
        painter.end();
        icon.addPixmap(pixmap, QIcon::Normal, shown ? QIcon::On : QIcon::Off);
    }
    return icon;
}

} // namespace

LoginPage::LoginPage(QWidget *parent)
    : QWidget(parent)
    , m_name(new QLineEdit(this))
    , m_password(new QLineEdit(this))
    , m_showPassword(new QToolButton(this))
    , m_nameLabel(new QLabel(this))
    , m_passwordLabel(new QLabel(this))
    , m_ok(new QPushButton(this))
    , m_error(new QLabel(this))
    , m_scan(new QPushButton(this))
{
    setObjectName(QStringLiteral("TabLogin"));
    m_name->setObjectName(QStringLiteral("eUSERNAME"));
    m_password->setObjectName(QStringLiteral("ePASSWORD"));
    // Matches the unchecked state of m_showPassword; the two must start alike, as only a toggle
    // brings them in step.
    m_password->setEchoMode(QLineEdit::Password);
    m_ok->setObjectName(QStringLiteral("btnPrihlaseni"));
    m_error->setObjectName(QStringLiteral("LabelPrihlaseni"));
    m_error->setStyleSheet(QStringLiteral("color: red"));
    m_error->setWordWrap(true);
    m_error->hide();
    m_showPassword->setObjectName(QStringLiteral("btnShowPassword"));
    m_showPassword->setIcon(eyeIcon());
    m_showPassword->setIconSize(QSize(24, 24));
    // Without this a tap would never emit toggled(), and neither the echo mode nor the icon would
    // change.
    m_showPassword->setCheckable(true);

    auto *layout = new QGridLayout(this);
    layout->addWidget(m_nameLabel, 0, 0, 1, 2);
    layout->addWidget(m_name, 1, 0, 1, 2);
    layout->addWidget(m_passwordLabel, 2, 0, 1, 2);
    layout->addWidget(m_password, 3, 0);
    layout->addWidget(m_showPassword, 3, 1);
    layout->addWidget(m_ok, 4, 0, 1, 2);
    layout->addWidget(m_error, 5, 0, 1, 2);
    layout->addWidget(m_scan, 6, 0, 1, 2);
    layout->setRowStretch(7, 1);

    connect(m_showPassword, &QToolButton::toggled, this, [this](bool shown) {
        // Only the display changes; the typed text stays as it is.
        m_password->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    });
    connect(m_ok, &QPushButton::clicked, this, &LoginPage::loginRequested);
    m_scan->setObjectName(QStringLiteral("btnLoginQR"));
    connect(m_scan, &QPushButton::clicked, this, &LoginPage::scanRequested);
    // Return in the name field has no such connection, so it sends no login request.
    connect(m_password, &QLineEdit::returnPressed, this, &LoginPage::loginRequested);
    m_name->installEventFilter(this);
    m_password->installEventFilter(this);
    // The labels and buttons are created without text and get their first captions here.
    retranslate();
}

void LoginPage::retranslate()
{
    m_nameLabel->setText(tr("Uživatel"));
    m_passwordLabel->setText(tr("Heslo"));
    m_ok->setText(tr("OK"));
    m_scan->setText(tr("Přihlásit QR kódem"));
    m_showPassword->setToolTip(tr("Zobrazit heslo"));
    // The button shows only an icon, so assistive tools need a name; it follows the translated
    // tooltip and must be set after it.
    m_showPassword->setAccessibleName(m_showPassword->toolTip());
}

void LoginPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

bool LoginPage::eventFilter(QObject *watched, QEvent *event)
{
    // Sent on release, when the press has already reached the field. The event is still passed on,
    // so the field handles the tap as usual.
    if (event->type() == QEvent::MouseButtonRelease && (watched == m_name || watched == m_password))
        Q_EMIT keyboardRequested();
    return QWidget::eventFilter(watched, event);
}

void LoginPage::showError(const QString &text)
{
    m_error->setText(text);
    // An empty text hides the label, so showError() with an empty string removes an earlier
    // message.
    m_error->setVisible(!text.isEmpty());
}

} // namespace handheld::shell
