/*
 * Links the material grid's current row with the stored photo target and the camera. The
 * constructor registers the target under TabMaterial and offers takePhoto() for the material
 * screen; takePhoto() then checks the key, shows the stored photo and starts the camera.
 */
#include "handheld/shell/forms/MaterialPhoto.h"

#include "handheld/scanning/forms/PhotoView.h"
#include "handheld/shell/forms/ScanningWiring.h"
#include "handheld/stock/forms/MaterialPage.h"

#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace handheld::shell {

MaterialPhoto::MaterialPhoto(ScanningWiring &wiring, stock::MaterialPage &page,
                             remote::RemoteDatabase &database, core::Prompt &prompt)
    : m_wiring(wiring)
    , m_page(page)
    , m_view(new scanning::PhotoView(&page))
    , m_target(scanning::StoredPhotoTarget::Kind::Material, database, *this, prompt)
{
    m_view->setObjectName(u"FotoMaterial"_s);
    m_view->setAutoFillBackground(true);
    m_view->hide();
    // FotoMaterialClick: a tap puts the photo away.
    connect(m_view, &scanning::PhotoView::clicked, m_view, &QWidget::hide);
    wiring.photos().registerTarget(u"TabMaterial"_s, &m_target);
    wiring.offerPhoto(Screen::Material, [this] { takePhoto(); });
}

void MaterialPhoto::takePhoto()
{
    if (currentKey().isEmpty())
        return;
    m_target.showStored();
    m_wiring.takePhoto();
}

QString MaterialPhoto::currentKey() const
{
    // With no current row, currentRow() is -1 and item() returns null, so the key is empty and
    // takePhoto() stops.
    const QTableWidgetItem *item =
        m_page.GridMaterial()->item(m_page.GridMaterial()->currentRow(), 0);
    return item ? item->text() : QString();
}

void MaterialPhoto::showPhoto(const QImage &photo)
{
    // Over the lower half of the list.
    const QRect page = m_page.rect();
    // For a page 400 high the top edge moves to 200, the rest stays.
    m_view->setGeometry(page.adjusted(0, page.height() / 2, 0, 0));
    m_view->setPhoto(photo);
    m_view->raise();
}

} // namespace handheld::shell
