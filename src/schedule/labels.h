#pragma once
class QLabel;

namespace schedule {

// A one-line label whose text the desktop's font draws wider than its box
// grows to the right, so that no caption loses its last letters. Labels never
// take a click: one that grew over its neighbour does not swallow its clicks.
void fitLabel(QLabel* label);

} // namespace schedule
