#pragma once

#include <QString>
#include <vector>

#include "platform/Device.h"

namespace tresk {

// What choosing this file reports.
std::vector<GalleryEvent> gallery_events_for(const QString& path);

class FileGallery final : public Gallery {
  public:
    void browse_and_crop(std::function<void(GalleryEvent)> on_event) override;
};

}  // namespace tresk
