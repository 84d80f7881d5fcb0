// "Copy to Clipboard" on the real clipboard: the new text goes beside the formats the clipboard
// already offers (a picture, say), since the design never clears it first.
#pragma once

#include <string>

namespace qt {

// Sets the clipboard's text. Other formats held by another program are copied along only within
// a total budget of a quarter of a second, and none above 16 MB; what does not arrive in time is
// dropped. The text is always set. Throws forms::Error when there is no clipboard.
void setClipboardText(const std::string& text);

}  // namespace qt
