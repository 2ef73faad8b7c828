#pragma once

#include <QLineEdit>
#include <optional>

#include "platform/Frame.h"

namespace tresk {

// Lies over the field that has the keyboard, and gives it the desktop's own text editing.
class FieldLineEdit final : public QLineEdit {
  public:
    explicit FieldLineEdit(QWidget& window);

    void follow(const std::optional<FieldEditor>& field);
    void put_caret_at(QPoint window_point);

  private:
    void take_look_of(const FieldEditor& field);

    std::optional<FieldEditor> field_;
};

}  // namespace tresk
