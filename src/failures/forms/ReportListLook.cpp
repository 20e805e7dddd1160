/*
 * Supplies the grid with a report row's colours, font and indicator picture. Neither function
 * keeps state: the flags are read from the dataset at each call, and ReportRowColours decides
 * which picture they stand for.
 */
#include "failures/forms/ReportListLook.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "failures/list/ReportRowColours.h"
#include "ui/forms/RowLook.h"
#include "ui/forms/StandardIcons.h"

#include <QPainter>
#include <QPixmap>
#include <QStyle>

using namespace Qt::StringLiterals;

namespace failures {

QVariant reportLookRole(const ReportRowLook &look, int role, const QPalette &palette)
{
    return ui::forms::rowLookRole(look, role, palette);
}

QVariant reportRowGlyph(const core::data::Dataset &reports, int row)
{
    // A field the dataset lacks counts as false, so a list without it shows no picture for that
    // flag.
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
    // Each icon is at most 16 pixels wide: the first covers x 0 to 15, the second 19 to 34,
    // leaving a 3-pixel gap.
    QPixmap both(36, 17);
    both.fill(Qt::transparent);
    QPainter painter(&both);
    painter.drawPixmap(0, 0, documents);
    painter.drawPixmap(19, 0, stopped);
    return both;
}

} // namespace failures
