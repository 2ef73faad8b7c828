#include "desktop/paint/FramePainter.h"

#include <algorithm>
#include <cmath>

#include "desktop/paint/Convert.h"

namespace tresk {
namespace {

constexpr Color kBlankWindow = rgb(0x0B3D2B);
constexpr float kOutlineWidth = 4;
constexpr double kCardCorner = 0.09;   // of a card's width
constexpr float kTextOverhang = 0.3f;  // of its size: tails, accents and slant
constexpr float kRoundingPixels = 2;
// Clipping to many small rectangles costs more than it saves.
constexpr int kMostRectangles = 24;

float overhang(const DrawItem& item) {
    if (const auto* shape = std::get_if<Shape>(&item.what)) return shape->shadow;
    if (const auto* text = std::get_if<Text>(&item.what)) return text->size * kTextOverhang;
    return std::get<Image>(item.what).outline.visible() ? kOutlineWidth : 0;
}

// All that painting the item may touch.
QRectF extent(const DrawItem& item) {
    const double margin = overhang(item) * item.scale + kRoundingPixels;
    return to_qt(item.rect).adjusted(-margin, -margin, margin, margin) & to_qt(item.clip);
}

// Shapes that meet must not leave a seam, and a hairline must not vanish.
QRect with_edges_on_pixels(const QRectF& rect) {
    const QPoint corner = rect.topLeft().toPoint();
    return {corner, QSize(std::max(1, qRound(rect.right()) - corner.x()),
                          std::max(1, qRound(rect.bottom()) - corner.y()))};
}

// What only moves must keep its size, or it would miss the caches.
QRect with_size_in_pixels(const QRectF& rect) {
    return {rect.topLeft().toPoint(), rect.size().toSize().expandedTo({1, 1})};
}

QRect in_screen_pixels(const QRectF& area, double ratio) {
    return with_edges_on_pixels({area.topLeft() * ratio, area.size() * ratio});
}

// The window's pixels that lie wholly inside these pixels of the screen.
QRect window_pixels_inside(const QRect& pixels, double ratio) {
    const QPoint from(static_cast<int>(std::ceil(pixels.left() / ratio)),
                      static_cast<int>(std::ceil(pixels.top() / ratio)));
    const QPoint to(static_cast<int>(std::floor((pixels.right() + 1) / ratio)),
                    static_cast<int>(std::floor((pixels.bottom() + 1) / ratio)));
    return {from, to - QPoint(1, 1)};
}

}  // namespace

QRegion FramePainter::paint(QPainter& painter, std::span<const DrawItem> items,
                            const QRegion& region, Quality quality) {
    const double ratio = painter.device()->devicePixelRatio();
    fill_blank(painter, items, region.boundingRect(), ratio);
    QRegion drafted;
    for (const DrawItem& item : items) {
        const QRectF area = extent(item);
        // At a fractional ratio the repainted pixels reach a little beyond the region.
        if (!region.intersects(area.toAlignedRect().adjusted(-1, -1, 1, 1))) continue;
        painter.save();
        painter.scale(1 / ratio, 1 / ratio);
        painter.setClipRect(in_screen_pixels(area, ratio), Qt::IntersectClip);
        painter.setRenderHint(QPainter::Antialiasing, !std::holds_alternative<Image>(item.what));
        painter.setOpacity(item.opacity);
        if (paint_item(painter, item, ratio, quality) == Quality::Draft) {
            drafted += area.toAlignedRect();
        }
        painter.restore();
    }
    return drafted;
}

// Only where no picture will hide it.
void FramePainter::fill_blank(QPainter& painter, std::span<const DrawItem> items,
                              const QRect& bounds, double ratio) {
    const QRegion blank = QRegion(bounds.adjusted(-1, -1, 1, 1)) - hidden(items, bounds, ratio);
    for (const QRect& rect : blank) painter.fillRect(rect, to_qt(kBlankWindow));
}

// What an opaque picture that covers the bounds hides, as a backdrop does.
QRect FramePainter::hidden(std::span<const DrawItem> items, const QRect& bounds, double ratio) {
    for (const DrawItem& item : items) {
        const auto* image = std::get_if<Image>(&item.what);
        if (!image || item.opacity < 1 || !to_qt(item.rect).contains(bounds)) continue;
        const QRect box = with_size_in_pixels(to_qt(item.rect, ratio));
        if (images_.hides(*image, box.size())) {
            return window_pixels_inside(box & in_screen_pixels(extent(item), ratio), ratio);
        }
    }
    return {};
}

QImage FramePainter::picture_of(std::span<const DrawItem> items, QSize size, double pixel_ratio) {
    QImage picture(size * pixel_ratio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(pixel_ratio);
    QPainter painter(&picture);
    paint(painter, items, QRect({}, size), Quality::Exact);
    return picture;
}

Quality FramePainter::paint_item(QPainter& painter, const DrawItem& item, double ratio,
                                 Quality quality) {
    const QRectF rect = to_qt(item.rect, ratio);
    const double scale = item.scale * ratio;
    if (const auto* shape = std::get_if<Shape>(&item.what)) {
        return shapes_.paint(painter, *shape, with_edges_on_pixels(rect), scale, quality);
    }
    if (const auto* text = std::get_if<Text>(&item.what)) {
        texts_.paint(painter, *text, with_size_in_pixels(rect), scale);
        return Quality::Exact;
    }
    const auto& image = std::get<Image>(item.what);
    const QRect box = with_size_in_pixels(rect);
    const Quality reached = images_.paint(painter, image, box, quality);
    if (!image.outline.visible()) return reached;
    return std::min(reached, paint_outline(painter, image, box, scale, quality));
}

Quality FramePainter::paint_outline(QPainter& painter, const Image& image, const QRect& box,
                                    double scale, Quality quality) {
    const int margin = qRound(kOutlineWidth * scale);
    const double corner = box.width() * (image.round ? 1 : kCardCorner);
    // A pixel wider than the margin, so that no background shows between frame and picture.
    const Shape frame{.radius = static_cast<float>(corner + margin),
                      .border = image.outline,
                      .border_width = static_cast<float>(margin + 1)};
    painter.setRenderHint(QPainter::Antialiasing);
    return shapes_.paint(painter, frame, box.adjusted(-margin, -margin, margin, margin), 1,
                         quality);
}

// What both frames hold, in the same order, needs no painting.
QRegion changed_region(std::span<const DrawItem> before, std::span<const DrawItem> after) {
    QRegion region;
    const auto add = [&](const DrawItem& item) {
        region += extent(item).toAlignedRect();
        if (region.rectCount() > kMostRectangles) region = region.boundingRect();
    };
    auto unmatched = before.begin();
    for (const DrawItem& item : after) {
        const auto match = std::find(unmatched, before.end(), item);
        if (match == before.end()) {
            add(item);
        } else {
            std::for_each(unmatched, match, add);
            unmatched = match + 1;
        }
    }
    std::for_each(unmatched, before.end(), add);
    return region;
}

}  // namespace tresk
