/*
 * Builds a fixed-size dialog from version texts handed to it and opens the web page or a new mail
 * through the opener it was given. The factory that registerScreen() stores collects those texts,
 * from a label of the owner window and from a parameter table, before it creates the dialog. A
 * mouse press that reaches the dialog closes it. Closing runs in two passes: the first close event
 * starts a fade, and the end of the fade calls close() again with m_faded set.
 */
#include "ui/forms/TfrmAbout.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/DisplayFormat.h"
#include "core/modules/TDM.h"
#include "core/services/forms/DesktopServicesOpener.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPropertyAnimation>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace ui::forms {

// The maker's data are installation data of the build.
const QString TfrmAbout::webAddress = u"https://www.velmaris.example"_s;
const QString TfrmAbout::mailAddress = u"podpora@velmaris.example"_s;

namespace {

const char *const makerAddress = "Velmaris s.r.o.\nPrůmyslová 12\n602 00 Brno\n\nIČ: 00000000\nDIČ: "
                                 "CZ00000000";

// The link target is only "#": linkActivated serves as a click signal, and the slot connected to
// it supplies the real address. The text is escaped so that characters such as & or < in it are
// not read as markup.
QLabel *linkLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(u"<a href=\"#\">"_s + text.toHtmlEscaped() + u"</a>"_s, parent);
    label->setCursor(Qt::PointingHandCursor);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    return label;
}

// A disabled label would normally be painted grey, so the palette's disabled text colour is set to
// black: the label takes no input yet reads like ordinary text.
QLabel *versionLabel(const QString &text, const QString &name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setEnabled(false);
    QPalette black = label->palette();
    black.setColor(QPalette::Disabled, QPalette::WindowText, Qt::black);
    label->setPalette(black);
    return label;
}

} // namespace

TfrmAbout::TfrmAbout(const Versions &versions, core::services::DesktopOpener &opener,
                     QWidget *parent)
    : QDialog(parent)
    , m_opener(opener)
{
    setObjectName(u"TfrmAbout"_s);
    setWindowTitle(tr("O aplikaci"));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    auto *layout = new QGridLayout(this);
    auto *icon = new QLabel(this);
    icon->setObjectName(u"Image1"_s);
    icon->setPixmap(QApplication::windowIcon().pixmap(48, 48));
    layout->addWidget(icon, 0, 0, 2, 1);

    auto *program = new QLabel(versions.program, this);
    program->setObjectName(u"lblVerze"_s);
    layout->addWidget(program, 0, 1, 1, 2);
    layout->addWidget(versionLabel(versions.database, u"DBTextVerze"_s, this), 1, 1);
    layout->addWidget(
        versionLabel(core::data::formatDate(versions.date.date()), u"DBTextDatVer"_s, this), 1, 2);

    layout->addWidget(new QLabel(tr("web"), this), 2, 1);
    QLabel *web = linkLabel(webAddress, this);
    web->setObjectName(u"lblWeb"_s);
    layout->addWidget(web, 2, 2);
    layout->addWidget(new QLabel(tr("e-mail"), this), 3, 1);
    QLabel *mail = linkLabel(mailAddress, this);
    mail->setObjectName(u"lblMail"_s);
    layout->addWidget(mail, 3, 2);

    auto *address = new QPlainTextEdit(QString::fromUtf8(makerAddress), this);
    address->setObjectName(u"Memo1"_s);
    address->setReadOnly(true);
    address->setFrameShape(QFrame::NoFrame);
    layout->addWidget(address, 4, 1, 1, 2);

    connect(web, &QLabel::linkActivated, this, &TfrmAbout::openWeb);
    connect(mail, &QLabel::linkActivated, this, &TfrmAbout::openMail);
    // Has to come after the layout is filled, since sizeHint() counts only the widgets already in
    // it.
    setFixedSize(sizeHint());
}

void TfrmAbout::openWeb()
{
    m_opener.openUrl(QUrl(webAddress));
}

void TfrmAbout::openMail()
{
    m_opener.openUrl(QUrl(u"mailto:"_s + mailAddress));
}

void TfrmAbout::mousePressEvent(QMouseEvent *event)
{
    QDialog::mousePressEvent(event);
    close();
}

// The first pass ignores the event, so the window stays open while its opacity runs to 0 in 700
// ms; with no start value set, the animation begins at the current opacity. When it ends, m_faded
// lets the second close() reach QDialog. The flag is not set back, so one instance fades once.
void TfrmAbout::closeEvent(QCloseEvent *event)
{
    if (m_faded) {
        QDialog::closeEvent(event);
        return;
    }
    // Fades out before it disappears.
    event->ignore();
    auto *fade = new QPropertyAnimation(this, "windowOpacity", this);
    fade->setDuration(700);
    fade->setEndValue(0.0);
    connect(fade, &QPropertyAnimation::finished, this, [this] {
        m_faded = true;
        close();
    });
    fade->start();
}

void TfrmAbout::registerScreen(core::ScreenRegistry &screens, core::AppContext &context)
{
    core::Screen about;
    about.formName = u"TfrmAbout"_s;
    about.kind = core::ScreenKind::Dialog;
    about.menuItem = u"Oprogramu1"_s;
    // The lambda keeps a reference to the context, which must outlive the registered screen.
    // Without an owner, its label or the modules, the matching version fields keep their empty
    // defaults.
    about.create = [&context](const core::ScreenCall &call) -> QWidget * {
        Versions versions;
        if (call.owner)
            if (const auto *label = call.owner->findChild<QLabel *>(u"JvxLabelVerze"_s))
                versions.program = label->text();
        if (context.modules) {
            core::data::TableDataset &param =
                context.modules->get<core::modules::TDM>().fftParam;
            if (!param.isActive())
                param.open();
            versions.database = param.field(u"Verze"_s).asString();
            versions.date = param.field(u"DatVer"_s).asDateTime();
        }
        // Static because the dialog keeps only a reference to the opener, which must stay valid
        // after this lambda has returned.
        static core::services::DesktopServicesOpener opener;
        return new TfrmAbout(versions, opener, call.owner);
    };
    screens.add(std::move(about));
}

} // namespace ui::forms
