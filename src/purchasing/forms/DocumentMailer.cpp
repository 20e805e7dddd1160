/*
 * Sends a purchasing document by mail and makes the PDF that goes with it. DocumentMailer::mail
 * first has printedCopy write the PDF when one is wanted, then asks the mail settings for the
 * channel: SMTP, Simple MAPI through handOver, or a mailto link. SMTP without a recipient falls
 * back to the link. An empty PDF path stands for no attachment, so both mail methods stop after a
 * failed print instead of handing over a letter that lacks its file.
 */
#include "purchasing/forms/DocumentMailer.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/Texts.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMobj.h"
#include "core/services/CurlSmtpSender.h"
#include "core/services/DesktopOpener.h"
#include "core/services/forms/WaitCursor.h"
#include "purchasing/forms/DocumentPrint.h"
#include "purchasing/orders/Installation.h"
#include "shell/jobs/AttachFolder.h"
#include "ui/forms/ScreenServices.h"
#include "ui/widgets/ProcessRunner.h"
#include "ui/widgets/TMAPIMail.h"

#include <QDir>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace purchasing {

// One runner for the whole program, made on the first call and kept until exit, so the reference
// each mailer passes to its TMAPIMail stays valid.
ui::widgets::ProcessRunner &mailProgram()
{
    static ui::widgets::QProcessRunner runner;
    return runner;
}

DocumentMailer::DocumentMailer(core::AppContext &context, core::services::DesktopOpener &opener,
                               requests::DocumentMail::Document document, DocumentPrint &print)
    : m_context(context)
    , m_opener(opener)
    , m_document(context.connection, document)
    , m_print(print)
    , m_mapi(std::make_unique<ui::widgets::TMAPIMail>(mailProgram()))
{
}

// Defined here, where TMAPIMail is a complete type: the header only declares it, and unique_ptr
// needs the full class to delete it.
DocumentMailer::~DocumentMailer() = default;

QString printedCopy(core::AppContext &context, DocumentPrint &print, qint64 number,
                    const QString &fileName)
{
    core::data::DataModules &modules = ui::forms::dataModules(context);
    QString base = modules.get<core::modules::TDMobj>().userFilesFolder();
    // Before the start-up named it, the program's own "Gridy" folder.
    if (base.isEmpty())
        base = context.baseFolder + u"Gridy/"_s;
    const QString folder = shell::jobs::attachFolder(
        base, context.texts.language(), modules.get<core::modules::TDM>().loggedUserName());
    // mkpath also succeeds when the folder is already there, so only an empty name or a real
    // failure ends here.
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        context.prompt.warning(u"Cannot create directory : Attach!"_s);
        return {};
    }
    const QString file = QDir(folder).filePath(fileName);
    QString error;
    if (!print.writePdf(number, file, &error)) {
        context.prompt.warning(u"PDF: "_s + error);
        return {};
    }
    return file;
}

void handOver(ui::widgets::TMAPIMail &mapi, const orders::OrderMail::Letter &letter,
              const QString &pdf)
{
    // The object is reused from one mail to the next, so the lists are replaced, not extended;
    // otherwise a letter would keep the recipients or the file of the one before.
    mapi.Recipients = letter.recipients;
    // The blind copy travels in the same list as the other recipients, told apart only by its
    // prefix.
    if (!letter.blindCopy.isEmpty())
        mapi.Recipients << u"BCC:"_s + letter.blindCopy;
    mapi.Subject = letter.subject;
    mapi.Body = letter.body;
    mapi.Attachments = pdf.isEmpty() ? QStringList() : QStringList{pdf};
    mapi.AttachmentNames.clear();
    mapi.EditDialog = true;
    mapi.ResolveNames = false;
    mapi.RequestReceipt = false;
    mapi.Send();
}

void DocumentMailer::mail(qint64 number, bool attached)
{
    core::db::Connection &connection = m_context.connection;
    const int user = ui::forms::dataModules(m_context).get<core::modules::TDM>().loggedUserCode();
    // Only a mail with an attachment needs the user's print path. Mere blanks count as not set,
    // and the check comes before anything is printed.
    if (attached
        && connection.scalar(u"SELECT PrintToFilePath FROM UisParam WHERE KodUIS = ?"_s, {user})
               .toString()
               .trimmed()
               .isEmpty()) {
        m_context.prompt.warning(tr("Nastavte v už.param, záložka Tisk, cestu k uložení souboru!"));
        return;
    }
    core::services::CurlSmtpSender sender;
    orders::OrderMail mail(connection, m_context.clock, m_context.prompt, sender,
                           m_context.registry.value(u"SMTP/CAFile"_s).toString());
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::services::WaitCursor wait;
        const QString pdf = attached
            ? printedCopy(m_context, m_print, number, m_document.pdfName(number))
            : QString();
        // printedCopy has already told the user why; going on would send the mail without its
        // attachment.
        if (attached && pdf.isEmpty())
            return;
        orders::OrderMail::Channel channel = mail.channel();
        if (channel == orders::OrderMail::Channel::Smtp) {
            const bool larmet =
                isInstallation(ui::forms::dataModules(m_context).get<core::modules::TDM>(),
                               orders::Installation::Larmet);
            orders::OrderMail::Outgoing outgoing = m_document.smtp(number, mail, larmet);
            outgoing.attachment = pdf;
            if (!outgoing.recipients.isEmpty()) {
                // The normal cursor comes back before the question about files, which waits for
                // the user.
                wait.restore();
                // The Larmet installation offers an enquiry's files with its
                // print when it goes at once (a queued mail holds one file).
                if (larmet && attached && m_document.isEnquiry() && !mail.queued())
                    outgoing.files =
                        mail.askForDocumentFiles(number, orders::OrderMail::FilesOf::Enquiry);
                mail.send(outgoing);
                return;
            }
            // With nobody to send to, the mail program takes over and the user can fill in the
            // address. The channel changes before the letter is made, because letter() is given
            // it.
            channel = orders::OrderMail::Channel::MailProgram;
        }
        const orders::OrderMail::Letter letter = m_document.letter(number, mail, channel);
        if (channel == orders::OrderMail::Channel::Mapi) {
            handOver(*m_mapi, letter, pdf);
            return;
        }
        wait.restore();
        // A mailto link is opened without the file, so the user learns where the PDF lies before
        // the mail window appears.
        if (!pdf.isEmpty())
            m_context.prompt.message(tr("Přílohu vložte do mailu ručně z umístění:") + u"\n\r"_s
                                     + QDir::toNativeSeparators(pdf));
        m_opener.openUrl(orders::OrderMail::mailtoLink(letter));
    });
}

void DocumentMailer::mailClient(qint64 number)
{
    core::services::CurlSmtpSender sender;
    // The letter leaves through handOver and this method does not call send, so no CA file is
    // given for SMTP.
    orders::OrderMail mail(m_context.connection, m_context.clock, m_context.prompt, sender, {});
    const int user = ui::forms::dataModules(m_context).get<core::modules::TDM>().loggedUserCode();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::services::WaitCursor wait;
        const QString pdf = printedCopy(m_context, m_print, number, m_document.pdfName(number));
        if (pdf.isEmpty())
            return;
        handOver(*m_mapi,
                 m_document.clientLetter(
                     number, mail, user,
                     m_context.registry.value(u"Purchasing/MailClientPlaceholder"_s).toString()),
                 pdf);
    });
}

} // namespace purchasing
