// The maker's web site: its address, a setting fixed when the program is built, and the one way
// the windows open it, in the desktop's browser.
#pragma once

#include <string>

#include "common/forms/forms.h"

namespace pickory {

// The address every window opens or shows.
std::string WebAddress();

// Whether the program opens this address: an absolute http or https address with a host name,
// an optional port, and no path beyond a lone "/", no query and no fragment.
bool IsWebAddress(const std::string& address);

// Hands the address to the desktop's URL handler for the owner window, never to a shell. An
// address that is not a web address, or an opening that fails, reports nothing.
void OpenWebAddress(forms::Form& owner, const std::string& address);

// Opens WebAddress, for the owner window.
void OpenWebSite(forms::Form& owner);

}  // namespace pickory
