/*
 * Builds the order form's row of buttons and state boxes and turns clicks into calls of the
 * callbacks handed in by the form. The bar knows nothing of orders itself: it keeps the callbacks
 * in one struct, and each connection looks its callback up there when it fires. Mail, print and
 * template buttons open menus, and such a menu has pending input stored before it appears, so its
 * items work on stored data. Only the template items do their work here, through
 * PartnerDocumentPrint. Buttons without a connection here are reached through the accessors.
 */
#include "purchasing/forms/OrderButtonBar.h"

#include "purchasing/forms/PartnerDocumentPrint.h"
#include "reporting/forms/ReportingServices.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QStyle>

using namespace Qt::StringLiterals;

namespace purchasing {

namespace {

// Translates under the order form's context. The literals are wrapped in QT_TRANSLATE_NOOP at the
// call so that Qt's tools find them there; the lookup happens here at run time, once, when the
// widget is built.
QString translated(const char *source)
{
    return QCoreApplication::translate("purchasing::TfrmObjednavky", source);
}

} // namespace

// The callbacks used by the connections must all be set: calling an empty std::function throws
// std::bad_function_call. The bar widget is created as a child of the owner, but placing it in a
// layout is left to the caller.
OrderButtonBar::OrderButtonBar(QWidget &owner, core::AppContext &context, Actions actions)
    : QObject(&owner)
    , m_context(context)
    , m_actions(std::move(actions))
{
    m_bar = new QWidget(&owner);
    auto *row = new QHBoxLayout(m_bar);
    row->setContentsMargins(0, 0, 0, 0);
    // Buttons enter the row in the order of these calls, so moving a call moves the button on
    // screen.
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
    m_moreRows =
        button(u"btnViceRadku"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "více řádků"));
    QPushButton *find =
        button(u"LMDButton3"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Najít"));
    connect(find, &QPushButton::clicked, this, [this] { m_actions.find(); });
    // The stretch takes the spare width, which keeps the buttons left and the state boxes at the
    // right end.
    row->addStretch();
    // The state boxes act on a click only, after their question.
    m_finished = new QCheckBox(
        translated(QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Ukončena")), m_bar);
    m_finished->setObjectName(u"DBCheckBox1"_s);
    m_sent = new QCheckBox(translated(QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Odeslána")),
                           m_bar);
    m_sent->setObjectName(u"DBCheckBox3"_s);
    row->addWidget(m_finished);
    row->addWidget(m_sent);
    // clicked is not emitted by setChecked, so the form can show an order's state in the boxes
    // without starting the action. By the time it fires, the box has already changed: the sent
    // callback gets the new state, while the finished one gets none.
    connect(m_finished, &QCheckBox::clicked, this, [this] { m_actions.finishedClicked(); });
    connect(m_sent, &QCheckBox::clicked, this, [this](bool sent) { m_actions.sentClicked(sent); });
    connect(close, &QPushButton::clicked, this, [this] { m_actions.close(); });
    connect(ok, &QPushButton::clicked, this, [this] { m_actions.ok(); });
    connect(m_send, &QPushButton::clicked, this, [this] { m_actions.send(); });
    connect(m_text, &QPushButton::clicked, this, [this] { m_actions.textRow(); });
    // The menus are attached before the widths are computed below, because the width depends on
    // whether a button has a menu.
    buildMailMenu();
    buildPrintMenu();
    buildTemplateMenu();
    // At the form's least width the row is narrower than the buttons' usual
    // width: each may shrink only to what its caption and menu arrow need, so
    // a long caption keeps its words and the short ones give up the room.
    for (QPushButton *b : m_bar->findChildren<QPushButton *>()) {
        const QStyle *style = b->style();
        // An explicit minimum replaces the larger one the layout would take from the button's size
        // hint. With a caption of 60 pixels, a margin of 6, a frame of 2 and a menu indicator of
        // 12, a menu button gets 60 + 12 + 4 + 12 = 88, and one without a menu 76.
        b->setMinimumWidth(
            b->fontMetrics().horizontalAdvance(b->text())
            + 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b)
            + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b)
            + (b->menu() ? style->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, b) : 0));
    }
}

// Three ways to mail the order: with the attachment, without it, or through the mail client. The
// first two share one callback and differ in its flag.
void OrderButtonBar::buildMailMenu()
{
    auto *menu = new QMenu(m_mail);
    menu->setObjectName(u"PopupMenuMail"_s);
    QAction *withCopy =
        menu->addAction(translated(QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "s přílohou")));
    withCopy->setObjectName(u"splohou1"_s);
    QAction *plain =
        menu->addAction(translated(QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "bez přílohy")));
    plain->setObjectName(u"bezplohy1"_s);
    QAction *client =
        menu->addAction(translated(QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Mail klient")));
    client->setObjectName(u"Mailklient1"_s);
    m_mail->setMenu(menu);
    // aboutToShow comes before any item can be triggered, so what was typed is stored by the time
    // the mail callback runs.
    connect(menu, &QMenu::aboutToShow, this, [this] { m_actions.storePending(); });
    connect(withCopy, &QAction::triggered, this, [this] { m_actions.mail(true); });
    connect(plain, &QAction::triggered, this, [this] { m_actions.mail(false); });
    connect(client, &QAction::triggered, this, [this] { m_actions.mailClient(); });
}

// One item prints the order; the other two print the transport notes through one callback, with
// true for the way to the repair and false for the way back.
void OrderButtonBar::buildPrintMenu()
{
    m_printMenu = new QMenu(m_print);
    m_printMenu->setObjectName(u"PopupMenuTisk"_s);
    QAction *order = m_printMenu->addAction(
        translated(QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Objednávka")));
    order->setObjectName(u"Objednvka1"_s);
    connect(order, &QAction::triggered, this, [this] { m_actions.printOrder(); });
    QAction *toRepair = m_printMenu->addAction(translated(
        QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Průvodka k odvozu zařízení do opravy")));
    toRepair->setObjectName(u"Prvodkakodvozuzazendoopravy1"_s);
    connect(toRepair, &QAction::triggered, this, [this] { m_actions.printTransportNote(true); });
    QAction *back = m_printMenu->addAction(translated(
        QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Průvodka k převzetí zařízení z opravy")));
    back->setObjectName(u"Prvodkakodvozuzazendoopravy2"_s);
    connect(back, &QAction::triggered, this, [this] { m_actions.printTransportNote(false); });
    connect(m_printMenu, &QMenu::aboutToShow, this, [this] { m_actions.storePending(); });
    m_print->setMenu(m_printMenu);
    // Without a print service in the context the whole button is disabled, so its menu cannot be
    // opened. This is decided once, when the bar is built.
    m_print->setEnabled(reporting::printsOf(m_context) != nullptr);
}

// Each of the three print kinds gets a pair of items, one that edits its layout and one that
// resets it.
void OrderButtonBar::buildTemplateMenu()
{
    // Each print's own layout edited, or its built-in one back.
    m_templateMenu = new QMenu(m_template);
    m_templateMenu->setObjectName(u"PopupMenu1"_s);
    // What differs between the pairs. The caption of the reset item is the same for all three and
    // so is not kept here; the question asked before a reset is.
    struct Pair
    {
        PartnerDocumentPrint::Kind kind;
        const char *edit;
        QString editName, resetName;
        const char *question;
    };
    const Pair pairs[] = {
        {PartnerDocumentPrint::Kind::Order,
         QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Editace vlastní šablony Objednávky"),
         u"Editacevlastnablonyobjednvky1"_s, u"Nastavitzptpvodnablonupracovnhopkazu1"_s,
         QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky",
                           "Chcete opravdu nastavit zpět původní šablonu objednávky?")},
        {PartnerDocumentPrint::Kind::TransportOut,
         QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky",
                           "Editace vlastní šablony Průvodky k odvozu zařízení do opravy"),
         u"Editacevlastnablonyobjednvky2"_s, u"Nastavitzptpvodnablonuobjednvky1"_s,
         QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky",
                           "Chcete opravdu nastavit zpět původní šablonu?")},
        {PartnerDocumentPrint::Kind::TransportIn,
         QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky",
                           "Editace vlastní šablony Průvodky k převzetí zařízení z opravy"),
         u"Editacevlastnablonyobjednvky3"_s, u"Nastavitzptpvodnablonuobjednvky2"_s,
         QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky",
                           "Chcete opravdu nastavit zpět původní šablonu?")},
    };
    for (const Pair &pair : pairs) {
        // A separator goes before each pair but the first: three pairs give six items and two
        // separators.
        if (!m_templateMenu->isEmpty())
            m_templateMenu->addSeparator();
        QAction *edit = m_templateMenu->addAction(translated(pair.edit));
        edit->setObjectName(pair.editName);
        // Kind and question are copied out of the pair, since the table is gone when this method
        // returns while the connections live on. The question may stay a bare pointer because it
        // points to a string literal, which lasts as long as the program.
        const PartnerDocumentPrint::Kind kind = pair.kind;
        connect(edit, &QAction::triggered, this,
                [this, kind] { PartnerDocumentPrint(m_context, kind).editTemplate(); });
        QAction *reset = m_templateMenu->addAction(translated(
            QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Nastavit zpět původní šablonu")));
        reset->setObjectName(pair.resetName);
        const char *question = pair.question;
        // The print object is made anew for each click, so the bar holds no state of a layout
        // between clicks. The question is translated at the click and handed to resetTemplate.
        connect(reset, &QAction::triggered, this, [this, kind, question] {
            PartnerDocumentPrint(m_context, kind).resetTemplate(translated(question));
        });
    }
    connect(m_templateMenu, &QMenu::aboutToShow, this, [this] { m_actions.storePending(); });
    m_template->setMenu(m_templateMenu);
}

} // namespace purchasing
