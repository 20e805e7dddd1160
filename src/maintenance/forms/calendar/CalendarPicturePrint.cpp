/*
 * Prints a widget as one image on a landscape page. The widget is rendered into an enlarged
 * pixmap, packed as PNG and handed to a report whose only element is an image bound to the field
 * that PictureData answers for. The report is registered on the first print under its key and
 * found again afterwards, while the data lives for a single print and is detached at its end.
 */
#include "maintenance/forms/calendar/CalendarPicturePrint.h"

#include "core/app/AppContext.h"
#include "core/data/ErrorDisplay.h"
#include "reporting/engine/Report.h"
#include "reporting/engine/ReportData.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/PrintSequence.h"
#include "reporting/reports/TfrmTisky.h"

#include <QBuffer>
#include <QPixmap>
#include <QScopeGuard>
#include <QWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace maintenance::forms {

namespace {

const QString pictureField = u"Obraz"_s;

// One row: the picture as PNG.
class PictureData final : public reporting::ReportData
{
public:
    explicit PictureData(QByteArray png)
        : m_png(std::move(png))
    {
    }
    void first() override { m_row = 0; }
    void next() override { ++m_row; }
    // Row 0 is the only record. next() moves to row 1, which is already the end, and first()
    // allows another pass.
    bool eof() const override { return m_row > 0; }
    int row() const override { return m_row; }
    void seek(int row) override { m_row = row; }
    QVariant value(const QString &field) const override
    {
        // Past the end, or for another field name, the value is an invalid QVariant.
        return !eof() && field == pictureField ? QVariant(m_png) : QVariant();
    }
    QString displayText(const QString &, const QString &) const override { return {}; }

private:
    QByteArray m_png;
    int m_row = 0;
};

reporting::ReportLayout pictureLayout(const QString &key, const QString &caption)
{
    reporting::ReportLayout layout;
    layout.name = key;
    layout.caption = caption;
    layout.page.orientation = QPageLayout::Landscape;
    layout.detail.name = u"Detail"_s;
    reporting::ReportElement picture;
    picture.kind = reporting::ElementKind::Image;
    picture.name = u"imgKalendar"_s;
    picture.field = pictureField;
    // The picture covers the printable width and nearly its height, and the detail band takes the
    // picture's height so that it holds it whole.
    picture.rect = QRectF(0, 0, layout.page.printableWidth(), layout.page.printableHeight() - 1);
    layout.detail.elements.push_back(picture);
    layout.detail.height = picture.rect.height();
    return layout;
}

} // namespace

void CalendarPicturePrint::print(core::AppContext &context, QWidget &shown, const QString &key,
                                 const QString &caption)
{
    // Without print services the call ends silently.
    reporting::ReportingServices *services = reporting::printsOf(context);
    if (!services)
        return;
    core::data::runShowingErrors(&context.prompt, [&] {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // The screen's pixels would print at some 80 per inch: the widget is
        // drawn again as large as a landscape page needs for about 250 per
        // inch (some 11 x 7.5 inches), whichever side of it fills the page.
        const QSize size = shown.size().expandedTo(QSize(1, 1));
        // A widget of 1000 x 700 gives max(2.8, 2.71) = 2.8 and a pixmap of 2800 x 1960. One of
        // 4000 x 200 would ask for 9.5 but is held at 6000 / 4000 = 1.5, which limits the memory
        // used. The scale never falls below 1, and the inner max keeps the upper bound of clamp
        // from dropping under the lower one.
        const qreal printScale =
            std::clamp(std::max(2800.0 / size.width(), 1900.0 / size.height()), 1.0,
                       std::max(1.0, 6000.0 / std::max(size.width(), size.height())));
        QPixmap picture(size * printScale);
        // The ratio must be set before render(): the widget then draws in its own coordinates and
        // still fills the enlarged pixmap.
        picture.setDevicePixelRatio(printScale);
        // A new pixmap's content is undefined, so places the widget leaves unpainted need a
        // ground.
        picture.fill(Qt::white);
        shown.render(&picture);
        picture.save(&buffer, "PNG");
        reporting::Report *report = services->frmTisky().reportForKey(key);
        if (!report)
            report = &services->frmTisky().registerReport(key, pictureLayout(key, caption));
        PictureData data(std::move(png));
        report->setData(&data);
        // The report outlives this call but data does not. The guard is declared after data and so
        // runs before data is destroyed, also when printing throws.
        const auto detach = qScopeGuard([report] { report->setData(nullptr); });
        reporting::PrintJob job;
        job.report = report;
        job.storedLayouts = false;
        job.wholeTime = true;
        services->print(job);
    });
}

} // namespace maintenance::forms
