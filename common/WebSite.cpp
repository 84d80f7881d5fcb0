/*
 * Checks an address against a narrow pattern before handing it to the platform's URL opener.
 * IsWebAddress strips the scheme, drops a lone trailing slash and splits the host from the port,
 * and the local helpers judge each piece. The built-in address takes the same path, so a build
 * setting that fails the check opens nothing.
 */
#include "common/WebSite.h"

#include <cctype>

namespace pickory {

namespace {

// Only the text is folded to lower case, so the prefix must be given in lower case.
bool startsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t k = 0; k < prefix.size(); ++k) {
        if (std::tolower(static_cast<unsigned char>(text[k])) != prefix[k]) return false;
    }
    return true;
}

// Host names only: labels of letters, digits and inner hyphens, joined by dots. A user part
// ("user@host") is refused, since it lets an address show one host and open another.
bool isHost(const std::string& host) {
    if (host.empty()) return false;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = host.find('.', start);
        const std::string label = host.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        // Empty labels refuse leading, trailing and doubled dots: "a..b" gives "a", then "".
        if (label.empty() || label.front() == '-' || label.back() == '-') return false;
        for (const char c : label) {
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return false;
        }
        if (dot == std::string::npos) return true;
        start = dot + 1;
    }
}

bool isPort(const std::string& port) {
    // Five digits at most keep stol within range; "99999" still converts and then fails the upper
    // bound.
    if (port.empty() || port.size() > 5) return false;
    for (const char c : port) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    const long value = std::stol(port);
    return value >= 1 && value <= 65535;
}

}  // namespace

std::string WebAddress() { return PICKORY_WEB_ADDRESS; }

bool IsWebAddress(const std::string& address) {
    std::string rest;
    if (startsWithNoCase(address, "http://")) {
        rest = address.substr(7);
    } else if (startsWithNoCase(address, "https://")) {
        rest = address.substr(8);
    } else {
        return false;
    }
    const std::size_t slash = rest.find('/');
    // In "host/" the slash is at 4 and the size is 5, so it passes; "host/a" has size 6 and is
    // refused.
    if (slash != std::string::npos && slash != rest.size() - 1) return false;
    const std::string authority = rest.substr(0, slash);
    const std::size_t colon = authority.find(':');
    if (colon == std::string::npos) return isHost(authority);
    // The split is at the first colon, so a second one lands in the port and fails its digit test.
    return isHost(authority.substr(0, colon)) && isPort(authority.substr(colon + 1));
}

void OpenWebAddress(forms::Form& owner, const std::string& address) {
    if (!IsWebAddress(address)) return;
    (void)owner.app().platform().openUrl(address);
}

void OpenWebSite(forms::Form& owner) { OpenWebAddress(owner, WebAddress()); }

}  // namespace pickory
