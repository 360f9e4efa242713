#pragma once
// The players window's question before it stores payouts that do not add up
// to the prize pool. The window that asks only knows this function, not the
// window that asks it.
#include <functional>

class QWidget;

namespace payouts {

// Opens "Are You Sure?" standing over `over`. Its "OK" runs onOk once, after
// setting the "Don't Ask Again" flag when ticked; "Cancel" and the close box
// run nothing. Asked while the question is already up, the open one stays
// and answers to the newest onOk.
void askNotEqual(QWidget* over, std::function<void()> onOk);

} // namespace payouts
