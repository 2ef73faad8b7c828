#pragma once

#include <QImage>
#include <QRegion>
#include <span>

#include "desktop/paint/ImagePainter.h"
#include "desktop/paint/ShapePainter.h"
#include "desktop/paint/TextPainter.h"
#include "platform/Frame.h"

namespace tresk {

// Paints the engine's frames at the pixel density of the painter's device. Regions are in the
// window's pixels, as the frame is.
class FramePainter {
  public:
    explicit FramePainter(ArtSource art) : images_(std::move(art)) {}

    // Returns the part of the region that was only drafted.
    QRegion paint(QPainter& painter, std::span<const DrawItem> items, const QRegion& region,
                  Quality quality);
    QImage picture_of(std::span<const DrawItem> items, QSize size, double pixel_ratio = 1);

  private:
    void fill_blank(QPainter& painter, std::span<const DrawItem> items, const QRect& bounds,
                    double ratio);
    QRect hidden(std::span<const DrawItem> items, const QRect& bounds, double ratio);
    Quality paint_item(QPainter& painter, const DrawItem& item, double ratio, Quality quality);
    Quality paint_outline(QPainter& painter, const Image& image, const QRect& box, double scale,
                          Quality quality);

    ShapePainter shapes_;
    ImagePainter images_;
    TextPainter texts_;
};

// Outside this region the two frames look the same.
QRegion changed_region(std::span<const DrawItem> before, std::span<const DrawItem> after);

}  // namespace tresk
