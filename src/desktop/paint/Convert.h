/*
 * Turns the engine's colours and rectangles into Qt's, and Qt's points and sizes into the engine's
 * vectors.
 */
#pragma once

#include <QColor>
#include <QRectF>

#include "platform/Geometry.h"

namespace tresk {

inline QColor to_qt(Color color) {
    return {color.red, color.green, color.blue, color.alpha};
}

// A ratio of 1.5 turns a width of 100 into 150.
inline QRectF to_qt(const Rect& rect, double ratio = 1) {
    return {rect.x * ratio, rect.y * ratio, rect.width * ratio, rect.height * ratio};
}

inline Vec2 to_vec(QPointF point) {
    return {static_cast<float>(point.x()), static_cast<float>(point.y())};
}

inline Vec2 to_vec(QSize size) {
    return {static_cast<float>(size.width()), static_cast<float>(size.height())};
}

}  // namespace tresk
