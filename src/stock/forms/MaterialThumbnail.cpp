#include "stock/forms/MaterialThumbnail.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"

#include <QPixmap>

using namespace Qt::StringLiterals;

namespace stock {

MaterialThumbnail::MaterialThumbnail(core::data::Dataset &catalogue, QWidget *parent)
    : QLabel(parent)
    , m_catalogue(catalogue)
{
    setObjectName(u"DBImage1"_s);
    setFixedSize(160, 120);
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::StyledPanel);
    for (auto signal : {&core::data::Dataset::currentChanged, &core::data::Dataset::resetDone})
        connect(&catalogue, signal, this, &MaterialThumbnail::follow);
    connect(&catalogue, &core::data::Dataset::rowChanged, this, &MaterialThumbnail::follow);
}

void MaterialThumbnail::showEvent(QShowEvent *event)
{
    QLabel::showEvent(event);
    follow();
}

void MaterialThumbnail::hideEvent(QHideEvent *event)
{
    QLabel::hideEvent(event);
    clear();
}

void MaterialThumbnail::follow()
{
    if (!isVisible())
        return;
    QPixmap photo;
    if (m_catalogue.isActive() && !m_catalogue.isEmpty())
        photo.loadFromData(m_catalogue[u"Foto"_s].value().toByteArray());
    if (photo.isNull())
        clear();
    else
        setPixmap(photo.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace stock
