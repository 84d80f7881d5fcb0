/*
 * Turns Qt input values into the small integers that form handlers take. The functions hold no
 * state and do not call each other. For a key press, QtPlatform::routeKey asks vbKeyCode for the
 * code and vbShift for the modifiers, then passes both to the form's userKey together with the
 * typed character.
 */
#include "common/qt/keys.h"

namespace qt {

int vbKeyCode(int k) {
    // Qt reports a letter key by its capital whatever Shift is, so a and A both give 65; the typed
    // character carries the case.
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;  // 65..90 on both sides
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return k;  // 48..57
    // Counts from F1 at 112, as Qt numbers these keys consecutively: F4 gives 112 + 3 = 115, F24
    // gives 135.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 112 + (k - Qt::Key_F1);
    switch (k) {
        case Qt::Key_Backspace: return 8;
        // Qt reports Shift+Tab as Backtab; both are one key here, told apart by the Shift bit from
        // vbShift.
        case Qt::Key_Tab: case Qt::Key_Backtab: return 9;
        case Qt::Key_Clear: return 12;
        case Qt::Key_Return: case Qt::Key_Enter: return 13;
        case Qt::Key_Shift: return 16;
        case Qt::Key_Control: return 17;
        case Qt::Key_Alt: return 18;
        case Qt::Key_Pause: return 19;
        case Qt::Key_CapsLock: return 20;
        case Qt::Key_Escape: return 27;
        case Qt::Key_Space: return 32;
        case Qt::Key_PageUp: return 33;
        case Qt::Key_PageDown: return 34;
        case Qt::Key_End: return 35;
        case Qt::Key_Home: return 36;
        case Qt::Key_Left: return 37;
        case Qt::Key_Up: return 38;
        case Qt::Key_Right: return 39;
        case Qt::Key_Down: return 40;
        case Qt::Key_Print: return 42;
        case Qt::Key_Insert: return 45;
        case Qt::Key_Delete: return 46;
        case Qt::Key_Help: return 47;
        case Qt::Key_NumLock: return 144;
        case Qt::Key_ScrollLock: return 145;
        // From here to 222, both symbols of one US-layout key share its code, so Shift does not
        // change it.
        case Qt::Key_Semicolon: case Qt::Key_Colon: return 186;
        case Qt::Key_Equal: case Qt::Key_Plus: return 187;
        case Qt::Key_Comma: case Qt::Key_Less: return 188;
        case Qt::Key_Minus: case Qt::Key_Underscore: return 189;
        case Qt::Key_Period: case Qt::Key_Greater: return 190;
        case Qt::Key_Slash: case Qt::Key_Question: return 191;
        case Qt::Key_QuoteLeft: case Qt::Key_AsciiTilde: return 192;
        case Qt::Key_BracketLeft: case Qt::Key_BraceLeft: return 219;
        case Qt::Key_Backslash: case Qt::Key_Bar: return 220;
        case Qt::Key_BracketRight: case Qt::Key_BraceRight: return 221;
        case Qt::Key_Apostrophe: case Qt::Key_QuoteDbl: return 222;
        // Shifted digits arrive as their symbols; the key is the digit's.
        case Qt::Key_Exclam: return '1';
        // The character literal equals the digit key's code: @ gives 50, as Key_2 does.
        case Qt::Key_At: return '2';
        case Qt::Key_NumberSign: return '3';
        case Qt::Key_Dollar: return '4';
        case Qt::Key_Percent: return '5';
        case Qt::Key_AsciiCircum: return '6';
        case Qt::Key_Ampersand: return '7';
        case Qt::Key_Asterisk: return '8';
        case Qt::Key_ParenLeft: return '9';
        case Qt::Key_ParenRight: return '0';
        // On 0, routeKey falls back to the typed ASCII character in upper case; with none, as for
        // é, the key press is swallowed.
        default: return 0;
    }
}

int vbShift(Qt::KeyboardModifiers m) {
    // The bits add up: Shift+Alt gives 1 + 4 = 5. Other modifiers, such as Meta or the keypad
    // flag, are dropped.
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

int vbButton(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton: return 1;
        case Qt::RightButton: return 2;
        case Qt::MiddleButton: return 4;
        default: return 0;
    }
}

int vbButtons(Qt::MouseButtons b) {
    // Uses vbButton's values as bits, so several held buttons combine: left and middle give 5.
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

}  // namespace qt
