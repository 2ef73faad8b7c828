#include "desktop/FieldLineEdit.h"

#include "desktop/paint/Convert.h"
#include "desktop/paint/TextPainter.h"
#include "ui/Theme.h"

namespace tresk {
namespace {

// QLineEdit keeps this much clear on either side; the text must not jump when editing starts.
constexpr int kBuiltInMargin = 2;
constexpr int kUnlimitedLength = 32767;
constexpr float kPlaceholderOpacity = 0.45f;

Qt::Alignment alignment_of(const Text& text) {
    if (text.align.x < kCentre.x) return Qt::AlignLeft;
    return text.align.x > kCentre.x ? Qt::AlignRight : Qt::AlignHCenter;
}

}  // namespace

FieldLineEdit::FieldLineEdit(QWidget& window) : QLineEdit(&window) {
    setFrame(false);
    hide();
}

void FieldLineEdit::follow(const std::optional<FieldEditor>& field) {
    if (field == field_) return;
    const bool another = field && (!field_ || field_->id != field->id);
    field_ = field;
    if (!field) {
        parentWidget()->setFocus();
        hide();
        return setText({});
    }
    // Setting the text also forgets the undo history, which may hold another field's password.
    if (another) setText({});
    take_look_of(*field);
    const auto wanted = QString::fromStdString(field->text.text);
    if (text() != wanted) setText(wanted);
    show();
    setFocus();
}

void FieldLineEdit::put_caret_at(QPoint window_point) {
    if (isVisible()) setCursorPosition(cursorPositionAt(mapFromParent(window_point)));
}

void FieldLineEdit::take_look_of(const FieldEditor& field) {
    setGeometry(to_qt(field.rect).toRect().adjusted(-kBuiltInMargin, 0, kBuiltInMargin, 0));
    setFont(font_for(field.text.style, qRound(field.text.size * field.scale)));
    setAlignment(alignment_of(field.text) | Qt::AlignVCenter);
    setEchoMode(field.password ? Password : Normal);
    setPlaceholderText(QString::fromStdString(field.placeholder));
    // It moves the caret to the end, even when nothing changes.
    const int length = field.max_length > 0 ? field.max_length : kUnlimitedLength;
    if (maxLength() != length) setMaxLength(length);

    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::transparent);
    colours.setColor(QPalette::Text, to_qt(field.text.color));
    colours.setColor(QPalette::PlaceholderText, to_qt(field.text.color.faded(kPlaceholderOpacity)));
    colours.setColor(QPalette::Highlight, to_qt(theme::kWaiting));
    colours.setColor(QPalette::HighlightedText, to_qt(theme::kText));
    setPalette(colours);
}

}  // namespace tresk
