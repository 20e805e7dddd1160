#pragma once

#include "handheld/maintenance/ReportAttachments.h"
#include "handheld/scanning/PhotoHandler.h"

namespace handheld::maintenance {

// A camera's new picture into the chosen place of a screen's attachments.
class AttachmentPhotoTarget final : public scanning::PhotoTarget
{
public:
    explicit AttachmentPhotoTarget(ReportAttachments &attachments)
        : m_attachments(attachments)
    {
    }
    void takePhoto(const QString &path) override { m_attachments.takePhoto(path); }

private:
    ReportAttachments &m_attachments;
};

} // namespace handheld::maintenance
