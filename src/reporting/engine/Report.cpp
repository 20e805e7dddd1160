/*
 * Keeps a report's layouts, row sources and handlers together and hands them to a new ReportEngine
 * for each count or print. Every such call walks the rows again from the start, so it moves the
 * position of the data.
 */
#include "reporting/engine/Report.h"

#include "reporting/engine/ReportEngine.h"

#include <QFile>
#include <QPdfWriter>

namespace reporting {

// The working layout is copied from the member, not the parameter, which has been moved from by
// then; this relies on m_builtIn being declared before m_layout.
Report::Report(ReportLayout builtIn)
    : m_builtIn(std::move(builtIn))
    , m_layout(m_builtIn)
{
}

void Report::setLayout(ReportLayout layout)
{
    m_layout = std::move(layout);
    m_layout.name = m_builtIn.name; // a stored layout serves the same report
}

void Report::setSource(const QString &name, ReportData *data)
{
    m_sources.insert(name, data);
}

int Report::pageCount() const
{
    return ReportEngine(m_layout, m_data, m_sources, events, m_printed).countPages();
}

int Report::print(QPagedPaintDevice &device) const
{
    return ReportEngine(m_layout, m_data, m_sources, events, m_printed).paint(device);
}

bool Report::writePdf(const QString &fileName, QString *error) const
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    QPdfWriter writer(&file);
    writer.setTitle(m_layout.caption);
    writer.setCreator(QStringLiteral("Velmaris"));
    print(writer);
    return true;
}

} // namespace reporting
