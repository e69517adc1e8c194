/*
 * Builds the relative address of a host page: two pages have fixed names, and the third carries
 * its argument as an escaped query value.
 */
#include "web/HostPageAddress.h"

#include <cstdio>

namespace web {

namespace {

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~';
}

std::string urlEncoded(const std::string& text) {
    std::string encoded;
    // Reading bytes as unsigned keeps those above 127 positive, so an escape is exactly two hex
    // digits and fits the four-char buffer: the UTF-8 bytes of é become %C3%A9.
    for (const unsigned char c : text) {
        if (isUnreserved(c)) {
            encoded += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            encoded += escaped;
        }
    }
    return encoded;
}

} // namespace

std::string hostPageAddress(platform::HostPage page, const std::string& argument) {
    switch (page) {
    case platform::HostPage::PRIVACY:
        return "privacy.html";
    case platform::HostPage::AGREEMENT:
        return "agreement.html";
    case platform::HostPage::PROMOTION:
        break;
    }
    return "more.html?app=" + urlEncoded(argument);
}

} // namespace web
