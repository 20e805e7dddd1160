#pragma once

#include "handheld/scanning/PhotoHandler.h"

#include <QCoreApplication>
#include <QImage>

namespace core {
class Prompt;
}
namespace handheld::remote {
class RemoteDatabase;
}

namespace handheld::scanning {

// The machine or material list's photo of its current row.
class StoredPhotoView
{
public:
    virtual ~StoredPhotoView() = default;
    // EvidCislo of the current machine, KodMat of the current material.
    virtual QString currentKey() const = 0;
    // A null image clears the picture.
    virtual void showPhoto(const QImage &photo) = 0;
};

// A new photo on the machine or material list: shown, and stored as the row's
// photo after the question; No shows the stored one again.
class StoredPhotoTarget final : public PhotoTarget
{
    Q_DECLARE_TR_FUNCTIONS(StoredPhotoTarget)

public:
    enum class Kind { Machine, Material };

    StoredPhotoTarget(Kind kind, remote::RemoteDatabase &database, StoredPhotoView &view,
                      core::Prompt &prompt);

    void takePhoto(const QString &path) override;
    // Opens the stored photo of the current row.
    void showStored();

private:
    Kind m_kind;
    remote::RemoteDatabase &m_database;
    StoredPhotoView &m_view;
    core::Prompt &m_prompt;
};

} // namespace handheld::scanning
