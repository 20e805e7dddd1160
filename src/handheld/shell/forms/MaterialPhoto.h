#pragma once

#include "handheld/scanning/StoredPhotoTarget.h"

#include <QObject>

namespace core {
class Prompt;
}
namespace handheld::remote {
class RemoteDatabase;
}
namespace handheld::scanning {
class PhotoView;
}
namespace handheld::stock {
class MaterialPage;
}

namespace handheld::shell {

class ScanningWiring;

// FotoMaterial: the photo of the material list's current material, shown over
// the list until tapped; a photo taken meanwhile is stored as the material's
// after the question.
class MaterialPhoto : public QObject, private scanning::StoredPhotoView
{
    Q_OBJECT

public:
    MaterialPhoto(ScanningWiring &wiring, stock::MaterialPage &page,
                  remote::RemoteDatabase &database, core::Prompt &prompt);

    scanning::PhotoView *FotoMaterial() const { return m_view; }
    // btnVyfotMaterial: the stored photo, then the camera; nothing without a
    // current material.
    void takePhoto();

private:
    QString currentKey() const override;
    void showPhoto(const QImage &photo) override;

    ScanningWiring &m_wiring;
    stock::MaterialPage &m_page;
    scanning::PhotoView *m_view;
    scanning::StoredPhotoTarget m_target;
};

} // namespace handheld::shell
