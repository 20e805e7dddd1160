#pragma once

#include "purchasing/requests/DocumentMail.h"

#include <QCoreApplication>
#include <QString>

#include <memory>

namespace core {
struct AppContext;
}
namespace core::services {
class DesktopOpener;
}
namespace ui::widgets {
class ProcessRunner;
class TMAPIMail;
} // namespace ui::widgets

namespace purchasing {

class DocumentPrint;

// The desktop's mail program, which Simple MAPI mails are handed to.
ui::widgets::ProcessRunner &mailProgram();

// A document's print as a PDF of that name in the user's Attach folder;
// empty (and told) when it cannot be made.
QString printedCopy(core::AppContext &context, DocumentPrint &print, qint64 number,
                    const QString &fileName);

// The letter and its attachment (none when empty) handed over to the mail
// program through Simple MAPI: the compose window opens for the user.
void handOver(ui::widgets::TMAPIMail &mapi, const orders::OrderMail::Letter &letter,
              const QString &pdf);

// "Mail" of the request and enquiry forms: the document by the mail
// settings' channel, with its print as a PDF in the user's Attach folder
// ("s přílohou") or without; "Mail klient" hands the enquiry with its print
// to the mail program whatever the channel. A request, which has no
// addressee, goes to the mail program for the user to name one.
class DocumentMailer
{
    Q_DECLARE_TR_FUNCTIONS(purchasing::DocumentMailer)

public:
    DocumentMailer(core::AppContext &context, core::services::DesktopOpener &opener,
                   requests::DocumentMail::Document document, DocumentPrint &print);
    ~DocumentMailer();

    void mail(qint64 number, bool attached);
    void mailClient(qint64 number);

    // The hand-over to the mail program, for a check of what it got.
    ui::widgets::TMAPIMail &mapi() { return *m_mapi; }

private:
    core::AppContext &m_context;
    core::services::DesktopOpener &m_opener;
    requests::DocumentMail m_document;
    DocumentPrint &m_print;
    std::unique_ptr<ui::widgets::TMAPIMail> m_mapi;
};

} // namespace purchasing
