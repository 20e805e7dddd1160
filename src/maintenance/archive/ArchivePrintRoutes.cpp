/*
 * Swaps a caller's filter line for another text and moves the kept text back on destruction, so
 * the borrowed QString has to outlive the object.
 */
#include "maintenance/archive/ArchivePrintRoutes.h"

#include <utility>

namespace maintenance::archive {

ArchivePrintRoutes::BorrowedFilterLine::BorrowedFilterLine(QString &line,
                                                           const QString &description)
    : m_line(line)
    , m_kept(std::exchange(line, description))
{
}

ArchivePrintRoutes::BorrowedFilterLine::~BorrowedFilterLine()
{
    m_line = std::move(m_kept);
}

} // namespace maintenance::archive
