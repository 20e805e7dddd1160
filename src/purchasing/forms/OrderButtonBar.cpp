#include "purchasing/forms/OrderButtonBar.h"

#include "purchasing/forms/PartnerDocumentPrint.h"
#include "reporting/forms/ReportingServices.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace purchasing {

namespace {

QString translated(const char *source)
{
    return QCoreApplication::translate("purchasing::TfrmObjednavky", source);
}

} // namespace

OrderButtonBar::OrderButtonBar(QWidget &owner, core::AppContext &context, Actions actions)
    : QObject(&owner)
    , m_context(context)
    , m_actions(std::move(actions))
{
    m_bar = new QWidget(&owner);
    auto *row = new QHBoxLayout(m_bar);
    row->setContentsMargins(0, 0, 0, 0);
    const auto button = [this, row](const QString &name, const char *caption) {
        auto *b = new QPushButton(translated(caption), m_bar);
        b->setObjectName(name);
        row->addWidget(b);
        return b;
    };
    QPushButton *close =
        button(u"btnZavrit"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Zavřít"));
    QPushButton *ok = button(u"BitBtn1"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "OK"));
    m_mail = button(u"btnMail"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Mail"));
    m_print = button(u"btnTisk"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Tisk"));
    m_template =
        button(u"btnSablona"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Šablona"));
    m_send = button(u"btnPoslatKeSchvaleni"_s,
                    QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Poslat ke schválení"));
    m_copy = button(u"btnKopie"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Kopie obj."));
    m_text = button(u"btnTxt"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Txt"));
    QPushButton *more =
        button(u"btnViceRadku"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "více řádků"));
    row->addStretch();
    // The state boxes act on a click only, after their question.
    m_finished = new QCheckBox(translated("Ukončena"), m_bar);
    m_finished->setObjectName(u"DBCheckBox1"_s);
    m_sent = new QCheckBox(translated("Odeslána"), m_bar);
    m_sent->setObjectName(u"DBCheckBox3"_s);
    row->addWidget(m_finished);
    row->addWidget(m_sent);
    connect(m_finished, &QCheckBox::clicked, this, [this] { m_actions.finishedClicked(); });
    connect(m_sent, &QCheckBox::clicked, this, [this](bool sent) { m_actions.sentClicked(sent); });
    // More rows come with their own feature: the button stays off until then.
    more->setEnabled(false);
    connect(close, &QPushButton::clicked, this, [this] { m_actions.close(); });
    connect(ok, &QPushButton::clicked, this, [this] { m_actions.ok(); });
    connect(m_send, &QPushButton::clicked, this, [this] { m_actions.send(); });
    connect(m_text, &QPushButton::clicked, this, [this] { m_actions.textRow(); });
    buildMailMenu();
    buildPrintMenu();
    buildTemplateMenu();
}

void OrderButtonBar::buildMailMenu()
{
    auto *menu = new QMenu(m_mail);
    menu->setObjectName(u"PopupMenuMail"_s);
    QAction *withCopy = menu->addAction(translated("s přílohou"));
    withCopy->setObjectName(u"splohou1"_s);
    QAction *plain = menu->addAction(translated("bez přílohy"));
    plain->setObjectName(u"bezplohy1"_s);
    QAction *client = menu->addAction(translated("Mail klient"));
    client->setObjectName(u"Mailklient1"_s);
    m_mail->setMenu(menu);
    connect(menu, &QMenu::aboutToShow, this, [this] { m_actions.storePending(); });
    connect(withCopy, &QAction::triggered, this, [this] { m_actions.mail(true); });
    connect(plain, &QAction::triggered, this, [this] { m_actions.mail(false); });
    connect(client, &QAction::triggered, this, [this] { m_actions.mailClient(); });
}

void OrderButtonBar::buildPrintMenu()
{
    m_printMenu = new QMenu(m_print);
    m_printMenu->setObjectName(u"PopupMenuTisk"_s);
    QAction *order = m_printMenu->addAction(translated("Objednávka"));
    order->setObjectName(u"Objednvka1"_s);
    connect(order, &QAction::triggered, this, [this] { m_actions.printOrder(); });
    connect(m_printMenu, &QMenu::aboutToShow, this, [this] { m_actions.storePending(); });
    m_print->setMenu(m_printMenu);
    m_print->setEnabled(reporting::printsOf(m_context) != nullptr);
}

void OrderButtonBar::buildTemplateMenu()
{
    // The order's own layout edited, or the built-in one back.
    m_templateMenu = new QMenu(m_template);
    m_templateMenu->setObjectName(u"PopupMenu1"_s);
    QAction *edit = m_templateMenu->addAction(translated("Editace vlastní šablony Objednávky"));
    edit->setObjectName(u"Editacevlastnablonyobjednvky1"_s);
    connect(edit, &QAction::triggered, this, [this] {
        PartnerDocumentPrint(m_context, PartnerDocumentPrint::Kind::Order).editTemplate();
    });
    QAction *reset = m_templateMenu->addAction(translated("Nastavit zpět původní šablonu"));
    reset->setObjectName(u"Nastavitzptpvodnablonupracovnhopkazu1"_s);
    connect(reset, &QAction::triggered, this, [this] {
        PartnerDocumentPrint(m_context, PartnerDocumentPrint::Kind::Order)
            .resetTemplate(translated("Chcete opravdu nastavit zpět původní šablonu objednávky?"));
    });
    connect(m_templateMenu, &QMenu::aboutToShow, this, [this] { m_actions.storePending(); });
    m_template->setMenu(m_templateMenu);
}

} // namespace purchasing
