#pragma once

// Controls that make room for their text: a translation may be longer than the English
// that the template's sizes were made for.

#include <QRect>
#include <QWidget>

#include <vector>

namespace zavrilon {

// Grows each control of controls whose text does not fit: wider to the right (buttons also
// to the left) and, for text that wraps, taller downwards, but never over another control,
// out of the group box it stands in, or nearer than margin to the dialog's edges. The
// template's geometry stays wherever the text fits. yielding, when given, is no obstacle:
// it gives up as much as half its width to the controls beside it, and the controls of the
// column beside it that reached its side widen with the column.
void FitTexts(const std::vector<QWidget*>& controls, const QSize& dialog, int margin, int gap,
              QWidget* yielding = nullptr);

} // namespace zavrilon
