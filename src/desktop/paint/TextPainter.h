#pragma once

#include <QCache>
#include <QFont>
#include <QGlyphRun>
#include <QPainter>

#include "platform/Widgets.h"

namespace tresk {

QFont font_for(FontStyle style, int pixel_size);

// Lays a text out at the largest size, up to its own, at which it fits its box.
class TextPainter {
  public:
    // `box` is in the screen's own pixels, and `scale` turns units into them.
    void paint(QPainter& painter, const Text& text, const QRect& box, double scale);

  private:
    struct Key {
        Text text;  // its size in pixels
        QSize box;

        bool operator==(const Key&) const = default;
        friend std::size_t qHash(const Key& key, std::size_t seed) {
            return qHashMulti(seed, std::hash<std::string>{}(key.text.text), key.box);
        }
    };

    static constexpr qsizetype kLayouts = 500;
    QCache<Key, QList<QGlyphRun>> layouts_{kLayouts};
};

}  // namespace tresk
