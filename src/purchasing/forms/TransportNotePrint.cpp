/*
 * Prints the transport note of an order, outbound or inbound, and opens the PDF if the print
 * produced one. The print itself is left to PartnerDocumentPrint; this class sets the target file
 * on the shared reporting services for the length of one print and then collects the name of the
 * written file.
 */
#include "purchasing/forms/TransportNotePrint.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/services/ExportedFileOpening.h"
#include "purchasing/forms/PartnerDocumentPrint.h"
#include "reporting/forms/ReportingServices.h"
#include "ui/forms/ScreenServices.h"
#include "ui/kit/DocumentsFolder.h"

#include <QDir>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace purchasing {

namespace {

PartnerDocumentPrint::Kind kindOf(bool toRepair)
{
    return toRepair ? PartnerDocumentPrint::Kind::TransportOut
                    : PartnerDocumentPrint::Kind::TransportIn;
}

} // namespace

TransportNotePrint::TransportNotePrint(core::AppContext &context,
                                       core::services::DesktopOpener &opener)
    : m_context(context)
    , m_opener(opener)
{
}

QString TransportNotePrint::file(bool toRepair) const
{
    const int user = ui::forms::dataModules(m_context).get<core::modules::TDM>().loggedUserCode();
    const QString folder =
        m_context.connection
            .scalar(u"SELECT PrintToFilePath FROM UisParam WHERE KodUIS = ?"_s, {user})
            .toString()
            .trimmed();
    // A fixed name: nothing of the order's goes into the path.
    const QString name = PartnerDocumentPrint::key(kindOf(toRepair)) + u".pdf"_s;
    // A missing, null or blank setting ends up as an empty string after trimming, which selects
    // the documents folder.
    return folder.isEmpty() ? ui::kit::documentsPath(name) : QDir(folder).filePath(name);
}

bool TransportNotePrint::print(qint64 order, bool toRepair)
{
    reporting::ReportingServices *prints = reporting::printsOf(m_context);
    if (!prints)
        return false;
    const QString target = file(toRepair);
    // Drops the file name left by an earlier print, so that the one taken after printing can only
    // come from this print.
    prints->takePrintFile();
    prints->setPdfFileNamer([target](const reporting::Report &) { return target; });
    // The services are shared, so the namer is taken off on every way out, exceptions included;
    // later prints would otherwise land in this note's file.
    const auto asking = qScopeGuard([prints] { prints->setPdfFileNamer({}); });
    const bool printed = PartnerDocumentPrint(m_context, kindOf(toRepair)).print(order);
    // Empty when no file was written, and then nothing is opened.
    if (const QString written = prints->takePrintFile(); !written.isEmpty())
        core::services::ExportedFileOpening::open(m_context.prompt, m_opener, written);
    return printed;
}

} // namespace purchasing
