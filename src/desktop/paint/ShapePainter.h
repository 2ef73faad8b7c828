#pragma once

#include <QCache>
#include <QImage>
#include <QPainter>

#include "desktop/paint/PixmapCache.h"
#include "desktop/paint/Quality.h"
#include "platform/Widgets.h"

namespace tresk {

// Paints a shape from a pixmap of its own once it has been wanted exactly, which is several times
// quicker than drawing it; a draft draws it anew, for every step of its growing.
class ShapePainter {
  public:
    // `box` is in the screen's own pixels, and `scale` turns units into them. Returns the quality
    // that was reached.
    Quality paint(QPainter& painter, const Shape& shape, const QRect& box, double scale,
                  Quality wanted);

  private:
    struct Look {
        Shape shape;
        QSize size;
        double scale;

        bool operator==(const Look&) const = default;
        friend std::size_t qHash(const Look& key, std::size_t seed) {
            return qHashMulti(seed, key.size, key.scale, key.shape.radius, key.shape.shadow);
        }
    };

    // The smallest shape with the same corners; its shadow is stretched to the real one.
    struct Shadow {
        QSize core;
        int radius;
        int reach;

        bool operator==(const Shadow&) const = default;
        friend std::size_t qHash(const Shadow& key, std::size_t seed) {
            return qHashMulti(seed, key.core, key.radius, key.reach);
        }
    };

    QPixmap render(const Look& look);
    void draw(QPainter& painter, const Shape& shape, const QRect& box, double scale);
    static QImage render(const Shadow& shadow);
    void paint_shadow(QPainter& painter, const QRect& box, int radius, int reach);

    static constexpr qsizetype kShadowBytes = 2 << 20;
    static constexpr qsizetype kCacheBytes = 10 << 20;
    QCache<Shadow, QImage> shadows_{kShadowBytes};
    PixmapCache<Look> pixmaps_{kCacheBytes};
};

}  // namespace tresk
