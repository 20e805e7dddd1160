/*
 * Puts the four document buttons on a page's button line and turns each click into a call on
 * EntryDocuments. The calls run through runShowingErrors with the context's prompt, while the file
 * dialog and the clipboard are read before it. A filter on the page also posts a pending edit when
 * the page is hidden. The context and the documents are held by reference and have to outlive
 * their use here.
 */
#include "maintenance/entry/forms/DocumentTools.h"

#include "core/app/AppContext.h"
#include "core/data/ErrorDisplay.h"
#include "maintenance/entry/EntryDocuments.h"

#include <QCoreApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace maintenance::entry {

// The page becomes the QObject parent and so deletes the tools; the creator need not keep the
// pointer.
DocumentTools::DocumentTools(core::AppContext &context, EntryDocuments &documents, QBoxLayout &line,
                             QWidget *page)
    : QObject(page)
    , m_context(context)
    , m_documents(documents)
    , m_chooseFiles([page] { return QFileDialog::getOpenFileNames(page->window()); })
    , m_linkText([] { return QGuiApplication::clipboard()->text(); })
{
    // Returns the button so that a tooltip can be chained to the call. The order of the calls is
    // the order on the line.
    const auto add = [&](const QString &name, const QString &text, void (DocumentTools::*click)()) {
        auto *button = new QPushButton(text, page);
        button->setObjectName(name);
        connect(button, &QPushButton::clicked, this, click);
        line.addWidget(button);
        return button;
    };
    add(u"btnAddFiles"_s,
        QCoreApplication::translate("maintenance::entry::TfrmZapisUdrzby", "Přidat"),
        &DocumentTools::btnAddFilesClick);
    add(u"btnCancelFile"_s,
        QCoreApplication::translate("maintenance::entry::TfrmZapisUdrzby", "Vymazat"),
        &DocumentTools::btnCancelFileClick);
    add(u"btnWeb"_s,
        QCoreApplication::translate("maintenance::entry::TfrmZapisUdrzby", "Odkaz na web"),
        &DocumentTools::btnWebClick)
        ->setToolTip(QCoreApplication::translate("maintenance::entry::TfrmZapisUdrzby",
                                                 "Vloží se odkaz na web z clipboardu"));
    page->installEventFilter(this);
    add(u"btnFindDok"_s,
        QCoreApplication::translate("maintenance::entry::TfrmZapisUdrzby", "Najít"),
        &DocumentTools::btnFindDokClick)
        ->setToolTip(QCoreApplication::translate("maintenance::entry::TfrmZapisUdrzby", "Najít"));
}

bool DocumentTools::eventFilter(QObject *watched, QEvent *event)
{
    // Hide comes when another tab takes the page's place and also when its window is hidden. The
    // event is passed on, not consumed.
    if (event->type() == QEvent::Hide)
        core::data::runShowingErrors(&m_context.prompt, [this] { m_documents.postPending(); });
    return QObject::eventFilter(watched, event);
}

void DocumentTools::btnAddFilesClick()
{
    const QStringList files = m_chooseFiles();
    // A cancelled dialog gives an empty list.
    if (files.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] { m_documents.attach(files); });
}

void DocumentTools::btnCancelFileClick()
{
    core::data::runShowingErrors(&m_context.prompt, [this] { m_documents.unlink(); });
}

void DocumentTools::btnWebClick()
{
    // An empty text is not stopped here; addWebLink gets it as it is.
    const QString text = m_linkText();
    core::data::runShowingErrors(&m_context.prompt, [&] { m_documents.addWebLink(text); });
}

void DocumentTools::btnFindDokClick()
{
    core::data::runShowingErrors(&m_context.prompt, [this] { m_documents.find(); });
}

} // namespace maintenance::entry
