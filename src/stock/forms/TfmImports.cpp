#include "stock/forms/TfmImports.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/modules/TDM2.h"
#include "core/services/forms/WaitCursor.h"
#include "stock/erp/AbraDivisions.h"
#include "stock/erp/AbraFirms.h"
#include "stock/erp/AbraStoreCards.h"
#include "ui/forms/ScreenServices.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace stock {

namespace {

QPushButton *addButton(QHBoxLayout *row, const QString &name, const QString &text,
                       const QString &hint = {})
{
    auto *button = new QPushButton(text);
    button->setObjectName(name);
    button->setToolTip(hint);
    row->addWidget(button);
    return button;
}

QHBoxLayout *addPage(QTabWidget *pages, const QString &title)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *row = new QHBoxLayout;
    layout->addStretch();
    layout->addLayout(row);
    pages->addTab(page, title);
    return row;
}

} // namespace

TfmImports::TfmImports(core::AppContext &context, erp::AbraClient &client, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_session(client, context.prompt)
{
    setObjectName(u"fmImports"_s);
    setWindowTitle(tr("ABRA importy"));
    setModal(true);
    resize(730, 429);

    auto *layout = new QVBoxLayout(this);
    m_pages = new QTabWidget;
    layout->addWidget(m_pages);

    QHBoxLayout *cards = addPage(m_pages, tr("Skladové karty"));
    m_refreshCards = addButton(cards, u"btnRefreshStavu"_s, tr("Refresh stavů"),
                               tr("Refresh množství na skladu"));
    m_pickCard = addButton(cards, u"btnCisSkladKarty"_s, tr("Výběr z číselníku"));
    m_importCards = addButton(cards, u"btnImportSkladKarty"_s, tr("Importovat vše"),
                              tr("Import nových kódů + refresh množství na skladu"));
    QHBoxLayout *divisions = addPage(m_pages, tr("  Střediska  "));
    m_importDivisions = addButton(divisions, u"btnImportStrediska"_s, tr("Importovat vše"));
    QHBoxLayout *firms = addPage(m_pages, tr("    Firmy    "));
    m_pickFirm = addButton(firms, u"btnCisFirmy"_s, tr("Výběr z číselníku"));
    m_importFirms = addButton(firms, u"btnImportFirmy"_s, tr("Importovat vše"),
                              tr("Import nových kódů + refresh údajů"));

    auto *close = new QPushButton(tr("Zavřít"));
    close->setObjectName(u"btnClose"_s);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(close);
    layout->addLayout(bottom);
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto &db = context.connection;
    connect(m_refreshCards, &QPushButton::clicked, this,
            [this, &db] { run([&] { erp::AbraStoreCards(db, m_session).refresh(); }, true); });
    connect(m_pickCard, &QPushButton::clicked, this,
            [this, &db] { run([&] { erp::AbraStoreCards(db, m_session).pickOne(); }, false); });
    connect(m_importCards, &QPushButton::clicked, this,
            [this, &db] { run([&] { erp::AbraStoreCards(db, m_session).importAll(); }, true); });
    connect(m_importDivisions, &QPushButton::clicked, this,
            [this, &db] { run([&] { erp::AbraDivisions(db, m_session).importAll(); }, true); });
    auto &partners = ui::forms::dataModules(context).get<core::modules::TDM2>().fftPartneri;
    connect(m_pickFirm, &QPushButton::clicked, this, [this, &db, &partners] {
        run([&] { erp::AbraFirms(db, partners, m_session).pickOne(); }, false);
    });
    connect(m_importFirms, &QPushButton::clicked, this, [this, &db, &partners] {
        run([&] { erp::AbraFirms(db, partners, m_session).importAll(); }, true);
    });
}

void TfmImports::showPage(Page page, QPushButton *focused)
{
    m_pages->setCurrentIndex(int(page));
    if (focused)
        focused->setFocus();
}

void TfmImports::openOn(const QString &argument)
{
    if (argument == u"pick"_s)
        showPage(Page::StoreCards, m_pickCard);
    else if (argument == u"refresh"_s)
        showPage(Page::StoreCards, m_refreshCards);
    else if (argument == u"firms"_s)
        showPage(Page::Firms, m_pickFirm);
    else
        showPage(Page::StoreCards);
}

void TfmImports::run(const std::function<void()> &action, bool waiting)
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        std::optional<core::services::WaitCursor> wait;
        if (waiting)
            wait.emplace();
        action();
    });
}

} // namespace stock
