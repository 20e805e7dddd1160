#include "failures/forms/ReportListLook.h"

#include "core/data/Dataset.h"
#include "failures/list/ReportRowColours.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/GridColours.h"
#include "ui/forms/StandardIcons.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

using namespace Qt::StringLiterals;

namespace failures {

QVariant reportLookRole(const ReportRowLook &look, int role, const QPalette &palette)
{
    switch (role) {
    case Qt::BackgroundRole: return ui::forms::gridColour(look.background, palette);
    case Qt::ForegroundRole: return ui::forms::gridColour(look.font, palette);
    case Qt::FontRole: {
        QFont font;
        font.setBold(look.bold);
        font.setUnderline(look.underline);
        return font;
    }
    default: return {};
    }
}

QVariant reportRowGlyph(const core::data::Dataset &reports, int row)
{
    const auto value = [&](const QString &field) {
        const core::data::Field *f = reports.findField(field);
        return f && reports.valueAt(row, f->index()).toBool();
    };
    const ReportRowGlyph glyph =
        ReportRowColours::glyph(value(u"JeDok"_s), value(u"JeMimoProvozLookUp"_s));
    if (glyph == ReportRowGlyph::None)
        return {};
    // imgGlyph1 (out of operation), imgGlyph2 (documents), imgGlyph3 (both).
    const QPixmap stopped = ui::forms::standardIcon(QStyle::SP_BrowserStop).pixmap(16, 16);
    const QPixmap documents = ui::forms::standardIcon(QStyle::SP_FileIcon).pixmap(16, 16);
    if (glyph == ReportRowGlyph::OutOfOperation)
        return stopped;
    if (glyph == ReportRowGlyph::Documents)
        return documents;
    QPixmap both(36, 17);
    both.fill(Qt::transparent);
    QPainter painter(&both);
    painter.drawPixmap(0, 0, documents);
    painter.drawPixmap(19, 0, stopped);
    return both;
}

ArchivedReportLook::ArchivedReportLook(ui::forms::DatasetGrid &grid,
                                       ReportRowColours::Postponed postponed)
    : m_colours(std::make_shared<ReportListColours>())
{
    const core::data::Dataset &reports = grid.dataset();
    grid.setCellStyle([&grid, &reports, colours = m_colours, postponed](int row, int, int role) {
        return reportLookRole(
            ReportRowColours::archivedLook(ReportRowState::at(reports, row), *colours, postponed),
            role, grid.palette());
    });
    grid.layout().options.indicator = true;
    grid.applyLayout();
    grid.setRowDecoration([&reports](int row) -> QVariant {
        const core::data::Field *stopped = reports.findField(u"JeMimoProvozLookUp"_s);
        if (!stopped || !reports.valueAt(row, stopped->index()).toBool())
            return {};
        return ui::forms::standardIcon(QStyle::SP_BrowserStop).pixmap(16, 16);
    });
}

void ArchivedReportLook::readColours(const core::data::Dataset &param)
{
    *m_colours =
        param.isActive() && !param.isEmpty() ? ReportListColours::read(param) : ReportListColours{};
}

} // namespace failures
