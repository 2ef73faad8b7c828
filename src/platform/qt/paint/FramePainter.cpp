#include "platform/qt/paint/FramePainter.h"

#include <algorithm>

#include "platform/qt/paint/Convert.h"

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

}  // namespace

QRegion FramePainter::paint(QPainter& painter, std::span<const DrawItem> items,
                            const QRegion& region, Quality quality) {
    const double ratio = painter.device()->devicePixelRatio();
    painter.fillRect(region.boundingRect().adjusted(-1, -1, 1, 1), to_qt(kBlankWindow));
    QRegion drafted;
    for (const DrawItem& item : items) {
        const QRectF area = extent(item);
        // At a fractional ratio the repainted pixels reach a little beyond the region.
        if (!region.intersects(area.toAlignedRect().adjusted(-1, -1, 1, 1))) continue;
        painter.save();
        painter.scale(1 / ratio, 1 / ratio);
        painter.setClipRect(with_edges_on_pixels({area.topLeft() * ratio, area.size() * ratio}),
                            Qt::IntersectClip);
        painter.setRenderHint(QPainter::Antialiasing, !std::holds_alternative<Image>(item.what));
        painter.setOpacity(item.opacity);
        if (paint_item(painter, item, ratio, quality) == Quality::Draft) {
            drafted += area.toAlignedRect();
        }
        painter.restore();
    }
    return drafted;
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
        shapes_.paint(painter, *shape, with_edges_on_pixels(rect), scale);
    } else if (const auto* text = std::get_if<Text>(&item.what)) {
        texts_.paint(painter, *text, with_size_in_pixels(rect), scale);
    } else {
        const auto& image = std::get<Image>(item.what);
        const QRect box = with_size_in_pixels(rect);
        const Quality reached = images_.paint(painter, image, box, quality);
        if (image.outline.visible()) paint_outline(painter, image, box, scale);
        return reached;
    }
    return Quality::Exact;
}

void FramePainter::paint_outline(QPainter& painter, const Image& image, const QRect& box,
                                 double scale) {
    const int margin = qRound(kOutlineWidth * scale);
    const double corner = box.width() * (image.round ? 1 : kCardCorner);
    // A pixel wider than the margin, so that no background shows between frame and picture.
    const Shape frame{.radius = static_cast<float>(corner + margin),
                      .border = image.outline,
                      .border_width = static_cast<float>(margin + 1)};
    painter.setRenderHint(QPainter::Antialiasing);
    shapes_.paint(painter, frame, box.adjusted(-margin, -margin, margin, margin), 1);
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
