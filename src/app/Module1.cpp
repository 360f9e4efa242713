/*
 * Shows one modal message through the platform layer, turning the caller's icon number into a
 * platform icon.
 */
#include "app/Module1.h"
#include "platform/platform.h"

namespace Module1 {

void ShowMessageBox(const QString& message, int icon) {
    platform::Message m;
    // 1 gives caution and 3 question; any other number, such as 0 or 7, falls to note.
    m.icon = icon == 2   ? platform::Icon::Stop
             : icon == 1 ? platform::Icon::Caution
             : icon == 3 ? platform::Icon::Question
                         : platform::Icon::Note;
    m.action = QStringLiteral("OK");
    m.text = message;
    platform::current().message(m);
}

} // namespace Module1
