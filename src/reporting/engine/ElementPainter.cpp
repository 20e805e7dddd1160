/*
 * Draws printed elements on a page and tells how tall memo text must be. Measuring uses a 1 x 1
 * image of fixed resolution, while painting scales millimetres to the device given to begin(),
 * which must come before paint(). Both share the font cache and the rich text layout. use()
 * remembers the painter's font and pen, so code that sets the pen on its own has to clear
 * m_penSet.
 */
#include "reporting/engine/ElementPainter.h"

#include "reporting/engine/Drawing.h"
#include "reporting/engine/QrCodePainter.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextDocument>

#include <memory>

namespace reporting {

namespace {

constexpr int measureDpi = 1200;
constexpr double mmPerInch = 25.4;

// A memo holding rich text (as the documents' rich editors store it) is laid
// out as such on the device it is measured or painted on; plain text is not.
std::unique_ptr<QTextDocument> richText(const QString &text, const QFont &font,
                                        QPaintDevice *device, double width)
{
    if (!Qt::mightBeRichText(text))
        return nullptr;
    auto document = std::make_unique<QTextDocument>();
    document->documentLayout()->setPaintDevice(device);
    document->setDefaultFont(font);
    document->setDocumentMargin(0);
    document->setHtml(text);
    document->setTextWidth(width);
    return document;
}

} // namespace

ElementPainter::ElementPainter()
    : m_measure(1, 1, QImage::Format_Mono)
{
    const int dotsPerMetre = qRound(measureDpi / mmPerInch * 1000);
    m_measure.setDotsPerMeterX(dotsPerMetre);
    m_measure.setDotsPerMeterY(dotsPerMetre);
}

// Looks the spec up in turn and adds a font on a miss. A deque keeps the addresses of its entries
// when it grows at the end, so equal specs give one address and use() can compare pointers.
const QFont &ElementPainter::font(const FontSpec &spec)
{
    for (const auto &[s, f] : m_fonts)
        if (s == spec)
            return f;
    QFont f(spec.family);
    f.setPointSizeF(spec.pointSize);
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    f.setUnderline(spec.underline);
    f.setStrikeOut(spec.strikeOut);
    m_fonts.emplace_back(spec, f);
    return m_fonts.back().second;
}

double ElementPainter::memoHeight(const ElementPrint &element)
{
    if (element.text.isEmpty())
        return element.layout->rect.height();
    const double scale = measureDpi / mmPerInch;
    if (const auto rich = richText(element.text, font(element.font), &m_measure,
                                   element.layout->rect.width() * scale))
        return std::max(element.layout->rect.height(), rich->size().height() / scale);
    const QFontMetricsF metrics(font(element.font), &m_measure);
    // The height of 1e9 leaves the text free to grow; wrapping and alignment use the same flags as
    // paint().
    const QRectF bounds =
        metrics.boundingRect(QRectF(0, 0, element.layout->rect.width() * scale, 1e9),
                             int(element.layout->alignment) | Qt::TextWordWrap, element.text);
    return std::max(element.layout->rect.height(), bounds.height() / scale);
}

void ElementPainter::use(const ElementPrint &element)
{
    // Changing the painter's font or pen costs more than drawing a line of
    // text: set them only when they change.
    const QFont *f = &font(element.font);
    if (f != m_currentFont) {
        m_painter->setFont(*f);
        m_currentFont = f;
    }
    if (!m_penSet || element.color != m_currentColor) {
        m_painter->setPen(element.color);
        m_currentColor = element.color;
        m_penSet = true;
    }
}

void ElementPainter::begin(QPainter &painter, QPointF origin)
{
    m_painter = &painter;
    // A new page's painter starts with its own font and pen, so what was remembered of the last
    // one no longer holds.
    m_currentFont = nullptr;
    m_penSet = false;
    m_scaleX = painter.device()->logicalDpiX() / mmPerInch;
    m_scaleY = painter.device()->logicalDpiY() / mmPerInch;
    m_origin = origin;
}

QRectF ElementPainter::toDevice(const QRectF &mm) const
{
    return QRectF((mm.left() + m_origin.x()) * m_scaleX, (mm.top() + m_origin.y()) * m_scaleY,
                  mm.width() * m_scaleX, mm.height() * m_scaleY);
}

void ElementPainter::paint(const ElementPrint &element, double bandTop)
{
    if (!element.visible || !m_painter)
        return;
    const ReportElement &e = *element.layout;
    QRectF mm = e.rect.translated(0, bandTop);
    if (e.kind == ElementKind::Memo)
        mm.setHeight(element.height);
    const QRectF r = toDevice(mm);
    QPainter &p = *m_painter;
    if (element.background.isValid())
        p.fillRect(r, element.background);
    switch (e.kind) {
    case ElementKind::Label:
    case ElementKind::Field:
    case ElementKind::Variable:
    case ElementKind::Aggregate:
        use(element);
        p.drawText(r, int(e.alignment) | Qt::TextSingleLine, element.text);
        break;
    case ElementKind::Memo:
        // Must come first: the rich text below takes its default font from the painter.
        use(element);
        if (const auto rich = richText(element.text, p.font(), p.device(), r.width())) {
            QAbstractTextDocumentLayout::PaintContext context;
            // The document layout takes its text colour from this palette, not from the painter's
            // pen.
            context.palette.setColor(QPalette::Text, element.color);
            context.clip = QRectF(0, 0, r.width(), r.height());
            // save and restore bring back the font and pen that use() remembers.
            p.save();
            p.translate(r.topLeft());
            p.setClipRect(context.clip, Qt::IntersectClip);
            rich->documentLayout()->draw(&p, context);
            p.restore();
        } else
            p.drawText(r, int(e.alignment) | Qt::TextWordWrap, element.text);
        break;
    case ElementKind::Line: {
        // The pen is set past use(), so the next text must set its own again.
        m_penSet = false;
        p.setPen(QPen(element.color, e.lineWidth * m_scaleY));
        // The longer side gives the direction: 190 x 0.2 runs along the top edge, 0.2 x 50 down
        // the left one.
        if (r.width() >= r.height())
            p.drawLine(r.topLeft(), r.topRight());
        else
            p.drawLine(r.topLeft(), r.bottomLeft());
        break;
    }
    case ElementKind::Image: {
        // A Drawing paints itself; other values are taken as an encoded image, and bytes that do
        // not decode leave just the background.
        if (element.value.metaType() == QMetaType::fromType<Drawing>()) {
            element.value.value<Drawing>().paint(p, r);
            break;
        }
        const QImage image = QImage::fromData(element.value.toByteArray());
        if (image.isNull())
            break;
        const QSizeF size = QSizeF(image.size()).scaled(r.size(), Qt::KeepAspectRatio);
        p.drawImage(QRectF(r.topLeft(), size), image);
        break;
    }
    case ElementKind::QrCode:
        QrCodePainter::paint(p, r, element.text, element.color);
        break;
    case ElementKind::CheckBox: {
        const double side = std::min(r.width(), r.height());
        // A square at the left edge, centred in height: in a 4 x 10 rectangle the box is 4 x 4 and
        // starts 3 below the top.
        const QRectF box(r.left(), r.top() + (r.height() - side) / 2, side, side);
        m_penSet = false;
        p.setPen(QPen(element.color, 0.2 * m_scaleY));
        p.drawRect(box);
        if (element.value.toBool()) {
            p.drawLine(box.topLeft(), box.bottomRight());
            p.drawLine(box.topRight(), box.bottomLeft());
        }
        break;
    }
    }
}

} // namespace reporting
