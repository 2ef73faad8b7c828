#pragma once

#include <QCache>
#include <QImage>
#include <QPainter>

#include "platform/Widgets.h"

namespace tresk {

class ShapePainter {
  public:
    // `box` is in the screen's own pixels, and `scale` turns units into them.
    void paint(QPainter& painter, const Shape& shape, const QRect& box, double scale);

  private:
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

    static QImage render(const Shadow& shadow);
    void paint_shadow(QPainter& painter, const QRect& box, int radius, int reach);

    static constexpr qsizetype kShadowBytes = 2 << 20;
    QCache<Shadow, QImage> shadows_{kShadowBytes};
};

}  // namespace tresk
